/*
 * Turns a picture into the bytes of a PNG file. EncodePng passes over the pixels once to gather
 * the colours and see whether all are opaque, then takes one of two paths: a colour table with
 * rows of indices, or whole pixels that AppendFiltered prepares row by row. Both end in PngFile,
 * which packs the rows with zlib and puts the chunks in the order the format asks for. Rows get
 * their filter byte as they are built, so PngFile takes them as they are.
 */
#include "baker/pipeline/png.h"

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>
#include <vector>

#include "engine/base/error.h"

namespace dw::baker {
namespace {

// An index takes one byte, so a table can hold no more.
constexpr int kMostColours = 256;

void AppendBigEndian(std::string& bytes, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) bytes += char(value >> shift);
}

void AppendChunk(std::string& png, std::string_view type, std::string_view data) {
  AppendBigEndian(png, uint32_t(data.size()));
  // The checksum covers the type and the data but not the length, so the start is taken after the
  // length is written.
  const size_t start = png.size();
  png.append(type).append(data);
  const auto* checked = reinterpret_cast<const Bytef*>(png.data() + start);
  AppendBigEndian(png, uint32_t(crc32(0, checked, uInt(png.size() - start))));
}

uint8_t Paeth(int left, int up, int upLeft) {
  const int estimate = left + up - upLeft;
  const int toLeft = std::abs(estimate - left), toUp = std::abs(estimate - up),
            toUpLeft = std::abs(estimate - upLeft);
  // Ties go to left, then up. Readers undo the filter with the same order, so changing it would
  // spoil the picture.
  if (toLeft <= toUp && toLeft <= toUpLeft) return uint8_t(left);
  return uint8_t(toUp <= toUpLeft ? up : upLeft);
}

// Appends each row with the one of PNG's five filters whose output strays least from zero, the
// usual sign of what deflate packs best.
void AppendFiltered(std::string& rows, const std::vector<uint8_t>& raw, int width, int height,
                    int channels) {
  const size_t stride = size_t(width) * channels;
  const std::vector<uint8_t> none(stride, 0);
  std::string best, trial;
  for (int y = 0; y < height; ++y) {
    const uint8_t* row = raw.data() + y * stride;
    const uint8_t* above = y > 0 ? row - stride : none.data();
    long bestCost = -1;
    for (char filter = 0; filter < 5; ++filter) {
      trial.assign(1, filter);
      long cost = 0;
      for (size_t i = 0; i < stride; ++i) {
        const int left = i >= size_t(channels) ? row[i - channels] : 0;
        const int upLeft = i >= size_t(channels) ? above[i - channels] : 0;
        const int predicted = filter == 0   ? 0
                              : filter == 1 ? left
                              : filter == 2 ? above[i]
                              : filter == 3 ? (left + above[i]) / 2
                                            : Paeth(left, above[i], upLeft);
        const auto out = uint8_t(row[i] - predicted);
        trial += char(out);
        // The byte counts as a signed step: 255 is -1 and costs 1, not 255.
        cost += std::abs(int(int8_t(out)));
      }
      // A cost of -1 means that nothing has been tried yet. On equal cost the earlier filter
      // stays, which keeps the choice the same on each run.
      if (bestCost < 0 || cost < bestCost) {
        bestCost = cost;
        best.swap(trial);
      }
    }
    rows += best;
  }
}

std::string Deflated(std::string_view bytes) {
  uLongf size = compressBound(uLong(bytes.size()));
  std::string packed(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size,
                reinterpret_cast<const Bytef*>(bytes.data()), uLong(bytes.size()),
                Z_BEST_COMPRESSION) != Z_OK) {
    throw Error("{} bytes of pixels cannot be packed", bytes.size());
  }
  // compressBound gives room for the worst case; compress2 has put the true length in size, and
  // the rest must be cut off.
  packed.resize(size);
  return packed;
}

}  // namespace

std::string PngFile(IVec2 size, PngPixels pixels, std::string_view rows, std::string_view palette,
                    std::string_view opacities) {
  std::string header;
  AppendBigEndian(header, uint32_t(size.x));
  AppendBigEndian(header, uint32_t(size.y));
  header += std::string{8, char(pixels), 0, 0, 0};  // 8 bits a sample, no interlace
  std::string png = "\x89PNG\r\n\x1a\n";
  AppendChunk(png, "IHDR", header);
  if (!palette.empty()) AppendChunk(png, "PLTE", palette);
  if (!opacities.empty()) AppendChunk(png, "tRNS", opacities);
  AppendChunk(png, "IDAT", Deflated(rows));
  AppendChunk(png, "IEND", "");
  return png;
}

std::string EncodePng(const Image& image) {
  const IVec2 size = image.Size();
  if (size.x <= 0 || size.y <= 0) {
    throw Error("a picture of {} by {} pixels cannot be encoded", size.x, size.y);
  }
  // The colours, translucent ones first so that the table of opacities stays short.
  const auto key = [](Pixel pixel) {
    return std::tuple(pixel.a == 255, pixel.r, pixel.g, pixel.b, pixel.a);
  };
  std::map<std::tuple<bool, uint8_t, uint8_t, uint8_t, uint8_t>, int> colours;
  bool opaque = true;
  for (const Pixel& pixel : image.Pixels()) {
    opaque = opaque && pixel.a == 255;
    // Stops at 257 entries, enough to rule out a table, while the pass goes on for the sake of
    // opaque.
    if (colours.size() <= kMostColours) colours.emplace(key(pixel), 0);
  }

  std::string rows;
  if (colours.size() <= kMostColours) {
    std::string palette, opacities;
    int index = 0;
    for (auto& [colour, entry] : colours) {
      const auto [isOpaque, r, g, b, a] = colour;
      palette += {char(r), char(g), char(b)};
      // Entries past the end of this table count as opaque, so it can stop where the opaque
      // colours begin.
      if (!isOpaque) opacities += char(a);
      entry = index++;
    }
    // A row of indices packs best unfiltered.
    rows.reserve(size_t(size.x + 1) * size.y);
    for (int y = 0; y < size.y; ++y) {
      rows += '\0';
      for (int x = 0; x < size.x; ++x) rows += char(colours.at(key(image.At(x, y))));
    }
    return PngFile(size, PngPixels::Indexed, rows, palette, opacities);
  }

  const int channels = opaque ? 3 : 4;
  std::vector<uint8_t> raw;
  raw.reserve(size_t(size.x) * size.y * channels);
  for (const Pixel& pixel : image.Pixels()) {
    // Takes the pixel's channels as neighbours in memory; with three, alpha is left out.
    raw.insert(raw.end(), &pixel.x, &pixel.x + channels);
  }
  rows.reserve((size_t(size.x) * channels + 1) * size.y);
  AppendFiltered(rows, raw, size.x, size.y, channels);
  return PngFile(size, opaque ? PngPixels::Rgb : PngPixels::Rgba, rows);
}

}  // namespace dw::baker
