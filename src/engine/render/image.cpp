#include "engine/render/image.h"

#include <stb_image.h>
#include <stb_image_resize.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>

#include "engine/base/error.h"
#include "engine/io/files.h"
#include "engine/render/png.h"

namespace dw {
namespace {

constexpr int kChannels = 4;
constexpr int kAlphaChannel = 3;
constexpr int kBandPixels = 256 * 1024;

void CheckSize(IVec2 size) {
  if (size.x < 0 || size.y < 0 || size.x > Image::kLargestSide || size.y > Image::kLargestSide) {
    throw Error("a picture cannot be {} by {} pixels", size.x, size.y);
  }
}

// `whole`, of `size`, halved `halvings` times as `Shrink` halves it (premultiplied first when
// `premultiply` says so), a band of rows at a time so that little is held beside the two pictures.
Image Shrunk(std::span<const Pixel> whole, IVec2 size, bool premultiply, int halvings) {
  Image image(size >> halvings);
  if (halvings == 0) {
    std::ranges::copy(whole, image.Pixels().begin());
    return image;
  }
  const int step = 1 << halvings;
  const int bandRows = std::max(1, kBandPixels / std::max(size.x, 1) / step) * step;
  std::vector<Pixel> band;
  auto to = image.Pixels().begin();
  for (int first = 0; first < size.y; first += bandRows) {
    const int rows = std::min(bandRows, size.y - first);
    Shrink(whole.subspan(size_t(first) * size.x, size_t(rows) * size.x), size.x, premultiply,
           halvings, band);
    to = std::ranges::copy(band, to).out;
  }
  return image;
}

// The library decoder, for the rare sound pictures that our own reader leaves to it. It needs twice
// the picture while it works: the picture is made only once it is done.
Image FromPngByLibrary(std::string_view bytes, IVec2 size, const std::function<int()>& halvings) {
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                            static_cast<int>(bytes.size()), &size.x, &size.y, nullptr, kChannels),
      stbi_image_free);
  if (!decoded) throw Error("the PNG picture is damaged");
  const std::span whole(reinterpret_cast<const Pixel*>(decoded.get()), size_t(size.x) * size.y);
  return Shrunk(whole, size, true, halvings());
}

}  // namespace

Pixel ToPixel(Colour colour) { return Pixel(glm::clamp(colour, 0.f, 1.f) * 255.f + 0.5f); }

Image::Image(IVec2 size, Pixel fill) : size_(size) {
  CheckSize(size);
  pixels_.assign(size.x * size.y, fill);
}

IVec2 Image::PngSize(std::string_view bytes) {
  const IVec2 size = PngHeaderSize(bytes);
  CheckSize(size);
  CheckPngChunks(bytes);
  return size;
}

Image Image::FromPng(std::string_view bytes) {
  return FromPng(bytes, [] { return 0; });
}

Image Image::FromPng(std::string_view bytes, const std::function<int()>& halvings) {
  const IVec2 size = PngSize(bytes);
  int times = halvings();
  std::optional<Image> image = DecodePng(bytes, times);
  if (!image) return FromPngByLibrary(bytes, size, halvings);
  // The answer may have changed while the picture was read: the caller keeps the last one.
  for (int now = halvings(); now != times; now = halvings()) {
    if (now > times) return Shrunk(image->pixels_, image->size_, times == 0, now - times);
    // A finer picture is wanted than the one made, which cannot be had from it.
    image.reset();
    image = DecodePng(bytes, times = now);
  }
  return std::move(*image);
}

Image Image::Load(const Asset& asset) { return Load(asset, 0); }

Image Image::Load(const Asset& asset, int halvings) {
  const std::string bytes = asset.Read();
  try {
    return FromPng(bytes, [&] { return halvings; });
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

void Premultiply(std::span<Pixel> pixels) {
  for (Pixel& pixel : pixels) {
    if (pixel.a < 255)
      pixel = Pixel((glm::uvec3(pixel) * unsigned{pixel.a} + 127u) / 255u, pixel.a);
  }
}

void Shrink(std::span<const Pixel> rows, int width, bool premultiply, int halvings,
            std::vector<Pixel>& into) {
  into.assign(rows.begin(), rows.end());
  if (premultiply) Premultiply(into);
  for (int i = 0; i < halvings; ++i) {
    if (width < 2) {
      into.clear();  // no column is left
      return;
    }
    const size_t pairs = into.size() / width / 2;
    HalveRows(into, width, into);
    width /= 2;
    into.resize(pairs * width);
  }
}

void HalveRows(std::span<const Pixel> rows, int width, std::span<Pixel> into) {
  // Each pixel written lies at or before the first of the four read for it.
  const int half = width / 2;
  const size_t pairs = rows.size() / width / 2;
  for (size_t y = 0; y < pairs; ++y) {
    for (int x = 0; x < half; ++x) {
      const Pixel* above = &rows[(2 * y) * width + 2 * x];
      const Pixel* below = above + width;
      const glm::uvec4 sum =
          glm::uvec4(above[0]) + glm::uvec4(above[1]) + glm::uvec4(below[0]) + glm::uvec4(below[1]);
      into[y * half + x] = Pixel((sum + 2u) / 4u);
    }
  }
}

}  // namespace dw
