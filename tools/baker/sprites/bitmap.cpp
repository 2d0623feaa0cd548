/*
 * Draws SVG text into an RGBA bitmap by running rsvg-convert, and pads, copies and encodes such
 * bitmaps. The rasteriser's errors come down the same pipe as its PNG, so FromSvg tells the two
 * apart by whether the bytes decode.
 */
#include "baker/sprites/bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace dw::baker {
namespace {

constexpr int kChannels = 4;

// What the rasteriser prints: a PNG file, or else its complaint.
std::string RunRasteriser(std::string_view svg, float zoom) {
  // With the process number it keeps the file names apart when several threads or processes draw
  // at once.
  static std::atomic<int> serial = 0;
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     fmt::format("dustwater-{}-{}.svg", getpid(), serial++);
  WriteFile(file, svg);
  const std::string command = fmt::format("rsvg-convert -z {} <'{}' 2>&1", zoom, file.string());
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "re")) {
    char buffer[1 << 14];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) {
      // Appended by count, as a PNG holds zero bytes.
      output.append(buffer, count);
    }
    pclose(pipe);
  }
  std::filesystem::remove(file);
  return output;
}

}  // namespace

SpriteBitmap SpriteBitmap::FromSvg(std::string_view svg, float pixelsPerUnit) {
  const std::string png = RunRasteriser(svg, pixelsPerUnit);
  IVec2 size;
  // Asking for kChannels makes stb expand any picture to four bytes a pixel, which the copy below
  // counts on.
  stbi_uc* decoded =
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                            static_cast<int>(png.size()), &size.x, &size.y, nullptr, kChannels);
  if (!decoded) throw Error("cannot be drawn: {}", png.substr(0, png.find('\n')));
  SpriteBitmap bitmap(size);
  std::memcpy(&bitmap.pixels[0].r, decoded, bitmap.pixels.size() * kChannels);
  stbi_image_free(decoded);
  return bitmap;
}

// Clamping finds the pixel to repeat: with a margin of 2, columns -2 and -1 both read column 0. At
// checks no bounds, so the target needs `margin` free pixels on every side, and the source must
// not be empty.
void SpriteBitmap::Paste(const SpriteBitmap& source, IVec2 corner, int margin) {
  for (int y = -margin; y < source.size.y + margin; ++y) {
    for (int x = -margin; x < source.size.x + margin; ++x) {
      At(corner + IVec2(x, y)) = source.At(glm::clamp(IVec2(x, y), IVec2(0), source.size - 1));
    }
  }
}

std::string SpriteBitmap::ToPng() const {
  std::string png;
  const auto append = [](void* target, void* bytes, int count) {
    static_cast<std::string*>(target)->append(static_cast<char*>(bytes), count);
  };
  stbi_write_png_to_func(append, &png, size.x, size.y, kChannels, pixels.data(), 0);
  return png;
}

}  // namespace dw::baker
