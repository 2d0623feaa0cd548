#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace dw {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr std::string_view kPngSignature = "\x89PNG";

void CheckSize(IVec2 size) {
  if (size.x < 0 || size.y < 0 || size.x > Image::kLargestSide || size.y > Image::kLargestSide) {
    throw Error("a picture cannot be {} by {} pixels", size.x, size.y);
  }
}

}  // namespace

Pixel ToPixel(Colour colour) { return Pixel(glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f); }

Image::Image(IVec2 size, Pixel fill) : size_(size) {
  CheckSize(size);
  pixels_.assign(size.x * size.y, fill);
}

IVec2 Image::PngSize(std::string_view bytes) {
  IVec2 size;
  if (!bytes.starts_with(kPngSignature) ||
      !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                             static_cast<int>(bytes.size()), &size.x, &size.y, nullptr)) {
    throw Error("not a PNG picture");
  }
  CheckSize(size);
  // Each chunk is its length, its type, its data and a checksum; the last is "IEND".
  constexpr size_t kSignatureLength = 8;
  constexpr size_t kChunkFrame = 12;
  size_t at = kSignatureLength;
  std::string_view type;
  while (type != "IEND") {
    if (bytes.size() - at < kChunkFrame) throw Error("the PNG picture is damaged");
    const auto* length = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    const size_t dataLength = size_t{length[0]} << 24 | size_t{length[1]} << 16 |
                              size_t{length[2]} << 8 | size_t{length[3]};
    if (dataLength > bytes.size() - at - kChunkFrame) throw Error("the PNG picture is damaged");
    type = bytes.substr(at + 4, 4);
    at += kChunkFrame + dataLength;
  }
  return size;
}

Image Image::FromPng(std::string_view bytes) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(bytes.size());
  IVec2 size = PngSize(bytes);
  // The decoder needs twice the picture while it works: the picture is made only once it is done.
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(data, length, &size.x, &size.y, nullptr, kChannels), stbi_image_free);
  if (!decoded) throw Error("the PNG picture is damaged");
  Image image(size);
  std::memcpy(&image.pixels_[0].x, decoded.get(), image.Pixels().size_bytes());
  return image;
}

Image Image::Load(const Asset& asset) {
  const std::string bytes = asset.Read();
  try {
    return FromPng(bytes);
  } catch (const Error& error) {
    throw Error("{}: {}", asset.Name(), error.what());
  }
}

std::string Image::ToPng() const {
  std::string bytes;
  const auto append = [](void* to, void* data, int size) {
    static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
  };
  if (pixels_.empty() ||
      !stbi_write_png_to_func(append, &bytes, size_.x, size_.y, kChannels, pixels_.data(), 0)) {
    throw Error("a picture of {} by {} pixels cannot be encoded", size_.x, size_.y);
  }
  return bytes;
}

void Image::Save(const std::filesystem::path& file) const { WriteFile(file, ToPng()); }

void Image::Paste(const Image& other, IVec2 topLeft) {
  const IVec2 low = glm::max(topLeft, 0);
  const IVec2 high = glm::min(topLeft + other.size_, size_);
  for (int y = low.y; y < high.y; ++y) {
    for (int x = low.x; x < high.x; ++x) At(x, y) = other.At(x - topLeft.x, y - topLeft.y);
  }
}

Image Image::Resized(IVec2 size) const {
  if (size == size_) return *this;
  Image resized(size);
  if (pixels_.empty() || resized.pixels_.empty()) return resized;
  stbir_resize_uint8_generic(&pixels_[0].x, size_.x, size_.y, 0, &resized.pixels_[0].x, size.x,
                             size.y, 0, kChannels, kAlphaChannel, 0, STBIR_EDGE_CLAMP,
                             STBIR_FILTER_DEFAULT, STBIR_COLORSPACE_LINEAR, nullptr);
  return resized;
}

}  // namespace dw
