#pragma once

#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/maths.h"
#include "engine/io/assets.h"

namespace dw {

using Pixel = glm::u8vec4;  // display space, straight alpha

Pixel ToPixel(Colour colour);
inline Colour ToColour(Pixel pixel) { return Colour(pixel) / 255.f; }

// A picture in memory. Its rows run from the top.
class Image {
 public:
  static constexpr int kLargestSide = 8192;

  Image() = default;
  explicit Image(IVec2 size, Pixel fill = {0, 0, 0, 0});

  // These throw an Error for anything but a sound PNG of a sensible size.
  static Image FromPng(std::string_view bytes);
  // Reads no more than the header, so a damaged picture may still pass.
  static IVec2 PngSize(std::string_view bytes);
  static Image Load(const Asset& asset);
  // Premultiplied and halved as often as `halvings` says. It is asked once the header is read, so
  // that the rows are halved as they are read and the picture at full size is never held, and again
  // at the end, when the last answer stands: a larger one halves the picture further, a smaller one
  // has it read again.
  static Image FromPng(std::string_view bytes, const std::function<int()>& halvings);
  static Image Load(const Asset& asset, int halvings);
  std::string ToPng() const;
  void Save(const std::filesystem::path& file) const;

  IVec2 Size() const { return size_; }
  Pixel& At(int x, int y) { return pixels_[y * size_.x + x]; }
  Pixel At(int x, int y) const { return pixels_[y * size_.x + x]; }
  std::span<Pixel> Pixels() { return pixels_; }
  std::span<const Pixel> Pixels() const { return pixels_; }

  // Replaces pixels; what would fall outside is left out.
  void Paste(const Image& other, IVec2 topLeft);
  Image Resized(IVec2 size) const;

 private:
  IVec2 size_{0};
  std::vector<Pixel> pixels_;
};

void Premultiply(std::span<Pixel> pixels);

// Rows of `width` pixels halved once, each pixel of `into` the mean of the four it stands for; an
// odd last column or row is left out. `into` may be where `rows` are, for halving in place.
void HalveRows(std::span<const Pixel> rows, int width, std::span<Pixel> into);

// Rows of `width` pixels, premultiplied unless they are already, then halved `halvings` times,
// each pixel the mean of the four it stands for, as the graphics driver makes its mipmap levels;
// `into` is replaced. The rows are a whole number of halvings, or the picture's last.
void Shrink(std::span<const Pixel> rows, int width, bool premultiply, int halvings,
            std::vector<Pixel>& into);

}  // namespace dw
