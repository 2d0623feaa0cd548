/*
 * Reduces a picture to a small colour table by median cut and writes it as an indexed PNG. The
 * distinct colours start in one box, which is split until there are enough boxes or none can be
 * split; the mean of each box becomes a table entry. Each pixel is then replaced by the index of
 * its nearest entry, so the table must be written in the palette's order.
 */
#include "baker/posters/indexed_png.h"

#include <algorithm>
#include <array>
#include <map>
#include <numeric>

#include "baker/pipeline/png.h"
#include "engine/base/error.h"

namespace dw::baker {
namespace {

using Rgb = std::array<uint8_t, 3>;

// A box of the colour space and the distinct colours in it, each with the number of its pixels.
struct Box {
  std::vector<std::pair<Rgb, int>> colours;

  int Pixels() const {
    return std::accumulate(colours.begin(), colours.end(), 0,
                           [](int sum, const auto& colour) { return sum + colour.second; });
  }
  // The channel along which the colours spread most, and how far.
  std::pair<int, int> Widest() const {
    // Starting below zero lets the first channel win even without any spread. The box must not be
    // empty.
    std::pair<int, int> widest{0, -1};
    for (int channel = 0; channel < 3; ++channel) {
      const auto [low, high] = std::ranges::minmax(
          colours, {}, [&](const auto& colour) { return colour.first[channel]; });
      const int spread = high.first[channel] - low.first[channel];
      if (spread > widest.second) widest = {channel, spread};
    }
    return widest;
  }
  // Weighted by pixels and rounded: three pixels of 10 and one of 20 give 12.5, stored as 13.
  Rgb Mean() const {
    std::array<double, 3> sum{};
    for (const auto& [rgb, count] : colours) {
      for (int channel = 0; channel < 3; ++channel) sum[channel] += double(rgb[channel]) * count;
    }
    const double pixels = std::max(1, Pixels());
    return {uint8_t(sum[0] / pixels + .5), uint8_t(sum[1] / pixels + .5),
            uint8_t(sum[2] / pixels + .5)};
  }
};

// Splits, each time, the box whose pixels weigh most by its spread, at its median pixel.
std::vector<Rgb> ChoosePalette(const Image& image, int colours) {
  std::map<Rgb, int> counts;
  for (const Pixel& pixel : image.Pixels()) ++counts[{pixel.r, pixel.g, pixel.b}];
  std::vector<Box> boxes(1);
  boxes[0].colours.assign(counts.begin(), counts.end());
  while (std::ssize(boxes) < colours) {
    const auto weight = [](const Box& box) {
      // A single colour cannot be split. Once only such boxes remain the loop ends, and the
      // palette is shorter than asked.
      return box.colours.size() < 2 ? -1. : double(box.Pixels()) * box.Widest().second;
    };
    const auto heaviest = std::ranges::max_element(boxes, {}, weight);
    if (weight(*heaviest) <= 0) break;
    const int channel = heaviest->Widest().first;
    std::vector<std::pair<Rgb, int>>& list = heaviest->colours;
    std::ranges::sort(list, {}, [&](const auto& colour) { return colour.first[channel]; });
    const int half = heaviest->Pixels() / 2;
    // At least one colour stays on either side. With pixel counts 1, 2, 3 and 4, half is 5 and the
    // sum runs 1, 3, 6, so the cut falls before the last colour.
    size_t cut = 1;
    for (int below = list[0].second; cut + 1 < list.size() && below < half; ++cut) {
      below += list[cut].second;
    }
    Box upper{{list.begin() + std::ptrdiff_t(cut), list.end()}};
    list.resize(cut);
    // This may move the boxes in memory, so neither the list nor the heaviest box may be used
    // after it.
    boxes.push_back(std::move(upper));
  }
  std::vector<Rgb> palette;
  for (const Box& box : boxes) palette.push_back(box.Mean());
  return palette;
}

int Nearest(const std::vector<Rgb>& palette, Rgb colour) {
  const auto distance = [&](const Rgb& entry) {
    const int r = entry[0] - colour[0], g = entry[1] - colour[1], b = entry[2] - colour[2];
    // Green differences count most and blue least; on a tie the earlier entry wins.
    return 3 * r * r + 4 * g * g + 2 * b * b;
  };
  return int(std::ranges::min_element(palette, {}, distance) - palette.begin());
}

}  // namespace

std::string ToIndexedPng(const Image& image, int colours) {
  const IVec2 size = image.Size();
  if (size.x <= 0 || size.y <= 0 || colours < 2 || colours > 256) {
    throw Error("{} colours for a picture of {} by {} pixels", colours, size.x, size.y);
  }
  const std::vector<Rgb> palette = ChoosePalette(image, colours);

  // Each row starts with its filter, none: for a colour table that packs best.
  std::string rows;
  rows.reserve(size_t(size.x + 1) * size.y);
  // Remembers the entry of each colour, so the palette is searched once per distinct colour.
  std::map<Rgb, uint8_t> chosen;
  for (int y = 0; y < size.y; ++y) {
    rows += '\0';
    for (int x = 0; x < size.x; ++x) {
      const Pixel pixel = image.At(x, y);
      const Rgb rgb{pixel.r, pixel.g, pixel.b};
      auto found = chosen.find(rgb);
      if (found == chosen.end()) found = chosen.emplace(rgb, uint8_t(Nearest(palette, rgb))).first;
      rows += char(found->second);
    }
  }
  std::string table;
  for (const Rgb& entry : palette) table.append(entry.begin(), entry.end());
  return PngFile(size, PngPixels::Indexed, rows, table);
}

}  // namespace dw::baker
