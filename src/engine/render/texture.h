// Texture coordinates run from (0, 0) at the top left of the picture to (1, 1) at its bottom right,
// in render textures too. Shaders see colours premultiplied by alpha, so edges never fringe.
#pragma once

#include <memory>
#include <string_view>

#include "engine/base/fields.h"
#include "engine/render/gpu_copy.h"
#include "engine/render/image.h"

namespace dw {

struct Sampling {
  bool smooth = true;
  bool repeats = false;
  bool mipmaps = false;
  int mostHalvings = 16;  // an atlas stops before its pictures run into each other

  auto operator<=>(const Sampling&) const = default;
};

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  explicit Texture(Image image, Sampling sampling = {});
  virtual ~Texture() = default;

  // By resource path without ".png"; `first` is searched before the resources. Those who load one
  // file with the same sampling share it.
  static TexturePtr Load(std::string_view path, const AssetSourcePtr& first = nullptr,
                         Sampling sampling = {});
  static const TexturePtr& White();

  IVec2 Size() const { return size_; }
  const Sampling& GetSampling() const { return sampling_; }
  // Empty for a render texture.
  const Image& GetImage() const { return image_; }

  void SetImage(Image image);
  // Changes a part, as when a glyph joins an atlas.
  void Paste(const Image& part, IVec2 topLeft);

  // --- For the graphics driver

  struct Rows {
    int first = 0;
    int end = 0;
  };
  Rows TakeChangedRows() const;
  GpuSlot& Gpu() const { return gpu_; }

 protected:
  explicit Texture(IVec2 size) : size_(size) {}

 private:
  IVec2 size_;
  Image image_;
  Sampling sampling_;
  mutable Rows changed_;
  mutable GpuSlot gpu_;
};

// A texture that a camera draws into. It is transparent until then.
class RenderTexture final : public Texture {
 public:
  // More than one sample a pixel smooths the edges of triangles.
  explicit RenderTexture(IVec2 size, int samples = 1)
      : Texture(glm::clamp(size, 1, Image::kLargestSide)), samples_(samples) {}

  int Samples() const { return samples_; }

 private:
  int samples_;
};
using RenderTexturePtr = std::shared_ptr<RenderTexture>;

// Null, a path, or {"path": ..., "smooth": true, "repeats": false, "mipmaps": false}.
template <>
struct FieldTraits<TexturePtr> {
  static void Read(TexturePtr& texture, const Json& json, FieldContext& context);
};

}  // namespace dw
