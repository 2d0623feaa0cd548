#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/audio/wav.h"
#include "engine/base/fields.h"
#include "engine/io/assets.h"

namespace dw {

class AudioClip;
using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A sound file. It is read when first needed, so naming many clips costs nothing at launch.
class AudioClip {
 public:
  // By resource path without ".wav". Throws an Error when there is no such file.
  static AudioClipPtr Load(std::string_view path, const AssetSourcePtr& first = nullptr);

  explicit AudioClip(Asset asset) : asset_(std::move(asset)) {}
  explicit AudioClip(SoundData sound) : sound_(std::move(sound)) {}

  // A damaged file is one fault, and is silent from then on. Read again if they were let go.
  const SoundData& Sound() const;
  // Reads the file once if need be, but keeps none of its samples.
  double Seconds() const;

  // Once the sound device holds them, a clip from a file lets its samples go: it can read them
  // again. One made in memory keeps them.
  void LetSamplesGo() const;

 private:
  Asset asset_;
  mutable std::optional<SoundData> sound_;
  mutable std::optional<double> seconds_;
};

// A resource path without ".wav", or null.
template <>
struct FieldTraits<AudioClipPtr> {
  static void Read(AudioClipPtr& clip, const Json& json, FieldContext& context);
};

}  // namespace dw
