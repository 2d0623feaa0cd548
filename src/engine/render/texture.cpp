#include "engine/render/texture.h"

#include <algorithm>
#include <map>
#include <utility>

namespace dw {
namespace {

struct TextureReference {
  std::string path;
  Sampling sampling;

  void Describe(Fields& fields) {
    fields.Required("path", path);
    fields("smooth", sampling.smooth)("repeats", sampling.repeats)("mipmaps", sampling.mipmaps);
  }
};

}  // namespace

Texture::Texture(Image image, Sampling sampling) : sampling_(sampling) {
  SetImage(std::move(image));
}

TexturePtr Texture::Load(std::string_view path, const AssetSourcePtr& first, Sampling sampling) {
  static std::map<Sampling, AssetCache<Texture>> caches;
  const Asset asset = Asset::Get(fmt::format("{}.png", path), first);
  return caches[sampling].Get(
      asset, [&] { return std::make_shared<Texture>(Image::Load(asset), sampling); });
}

const TexturePtr& Texture::White() {
  static const TexturePtr white = std::make_shared<Texture>(Image({1, 1}, ToPixel(kWhite)));
  return white;
}

void Texture::SetImage(Image image) {
  if (image.Pixels().empty()) throw Error("a texture needs at least one pixel");
  if (image.Size() != size_) gpu_.reset();
  image_ = std::move(image);
  size_ = image_.Size();
  changed_ = {0, size_.y};
}

void Texture::Paste(const Image& part, IVec2 topLeft) {
  image_.Paste(part, topLeft);
  const int height = image_.Size().y;
  const Rows rows{Clamp(topLeft.y, 0, height), Clamp(topLeft.y + part.Size().y, 0, height)};
  changed_ = changed_.first == changed_.end
                 ? rows
                 : Rows{std::min(changed_.first, rows.first), std::max(changed_.end, rows.end)};
}

Texture::Rows Texture::TakeChangedRows() const { return std::exchange(changed_, {}); }

void FieldTraits<TexturePtr>::Read(TexturePtr& texture, const Json& json, FieldContext& context) {
  texture = nullptr;
  if (json.IsNull()) return;
  TextureReference reference;
  if (json.IsString()) {
    reference.path = json.AsString();
  } else {
    ReadJsonStrictly(reference, json);
  }
  texture = Texture::Load(reference.path, context.Assets(), reference.sampling);
}

}  // namespace dw
