#include "engine/audio/audio_clip.h"

#include "engine/base/fault.h"

namespace dw {

AudioClipPtr AudioClip::Load(std::string_view path, const AssetSourcePtr& first) {
  static AssetCache<const AudioClip> cache;
  const Asset asset = Asset::Get(std::string(path) + ".wav", first);
  return cache.Get(asset, [&] { return std::make_shared<AudioClip>(asset); });
}

const SoundData& AudioClip::Sound() const {
  if (!sound_) {
    sound_ = SoundData();
    Guarded(asset_.Name(), [this] { sound_ = ReadWav(asset_.Read()); });
    seconds_ = sound_->Seconds();
  }
  return *sound_;
}

double AudioClip::Seconds() const {
  if (seconds_) return *seconds_;
  // Without a sound device the length is all that playing needs.
  const double seconds = Sound().Seconds();
  LetSamplesGo();
  return seconds;
}

void AudioClip::LetSamplesGo() const {
  // A damaged file stays silent, and is one fault.
  if (asset_ && sound_ && !sound_->samples.empty()) sound_.reset();
}

void FieldTraits<AudioClipPtr>::Read(AudioClipPtr& clip, const Json& json, FieldContext& context) {
  clip = json.IsNull() ? nullptr : AudioClip::Load(json.AsString(), context.Assets());
}

}  // namespace dw
