/*
 * Bakes the SVG bills of one folder into indexed PNG files. Each bill gets the shared pictures
 * inserted, is rasterised at its own density, checked against the shape in its file name and then
 * reduced to a few colours. The helpers throw errors that do not name the bill; BakePosters
 * catches them and adds the path.
 */
#include "baker/posters/posters.h"

#include <cmath>
#include <filesystem>

#include "baker/posters/indexed_png.h"
#include "baker/sprites/svg.h"
#include "engine/base/error.h"
#include "engine/base/text.h"

namespace dw::baker {
namespace {

constexpr const char* kFolder = "tools/baker/posters/bills";
constexpr const char* kShared = "pictures.defs";
constexpr int kLongSide = 1000;
// Paper, its stains, two inks and the blends of their edges.
constexpr int kColours = 32;

// "16x5" as 16 by 5.
IVec2 ShapeOf(std::string_view name) {
  const std::vector<std::string_view> sides = Split(name, 'x');
  const std::optional<int> width = sides.size() == 2 ? ParseNumber<int>(sides[0]) : std::nullopt;
  const std::optional<int> height = sides.size() == 2 ? ParseNumber<int>(sides[1]) : std::nullopt;
  // Exactly two positive whole numbers pass, so "16x5x2" and "0x5" are refused.
  if (!width || !height || *width <= 0 || *height <= 0) {
    throw Error("is not named for its shape, as 16x5.svg is");
  }
  return {*width, *height};
}

// A bill that is drawn large, as the interstitial's are, notes "<!-- Pixels per unit: 2. -->".
float PixelsPerUnit(std::string_view bill) {
  constexpr std::string_view kNote = "Pixels per unit:";
  const size_t at = bill.find(kNote);
  if (at == std::string_view::npos) return 1;
  const std::string_view rest = bill.substr(at + kNote.size());
  // The number ends at a point followed by a space, so a decimal point survives: "2.5. -->" gives
  // 2.5.
  const std::optional<float> density = ParseNumber<float>(Trim(rest.substr(0, rest.find(". "))));
  if (!density || *density <= 0 || *density > 4) {
    throw Error("expected from above 0 to 4 pixels per unit");
  }
  return *density;
}

// The shared pictures go in ahead of the bill's own drawing.
std::string WithShared(std::string_view bill, std::string_view shared) {
  // Searching from the svg tag skips the brackets of any prolog or comment before it. The
  // definitions go right behind that tag's end.
  const size_t open = bill.find("<svg");
  const size_t body = open == std::string_view::npos ? open : bill.find('>', open);
  if (body == std::string_view::npos) throw Error("is no SVG drawing");
  return fmt::format("{}<defs>{}</defs>{}", bill.substr(0, body + 1), shared,
                     bill.substr(body + 1));
}

std::string Bake(std::string_view name, std::string_view bill, std::string_view shared) {
  const IVec2 shape = ShapeOf(name);
  const float density = PixelsPerUnit(bill);
  const Image image = RasteriseSvg(WithShared(bill, shared), density);
  const IVec2 size = image.Size();
  const int longSide = int(std::lround(kLongSide * density));
  // The long side is fixed and the short one follows by integer division: 16x5 at density 1 asks
  // for 1000 by 312, at density 2 for 2000 by 625.
  const IVec2 expected = shape.x >= shape.y
                             ? IVec2(longSide, int(std::lround(longSide * shape.y / shape.x)))
                             : IVec2(int(std::lround(longSide * shape.x / shape.y)), longSide);
  // One pixel of difference either way is allowed for rounding.
  if (glm::any(glm::greaterThan(glm::abs(size - expected), IVec2(1)))) {
    throw Error("is drawn {} by {}, where its shape asks for {} by {}", size.x, size.y, expected.x,
                expected.y);
  }
  return ToIndexedPng(image, kColours);
}

}  // namespace

Files BakePosters(const Files& bills) {
  const auto shared = bills.find(kShared);
  if (shared == bills.end()) throw Error("{}/{} is missing", kFolder, kShared);
  // The views point into the bills, which outlive this call's work.
  std::vector<std::pair<std::string, std::string_view>> drawings;
  for (const auto& [file, svg] : bills) {
    if (file.ends_with(".svg")) drawings.emplace_back(file, svg);
  }
  std::vector<std::string> pngs(drawings.size());
  // Each task writes only its own slot, so no lock is needed; the map is filled afterwards on one
  // thread.
  ParallelFor(std::ssize(drawings), [&](int i) {
    const auto& [file, svg] = drawings[i];
    try {
      pngs[i] = Bake(std::filesystem::path(file).stem().string(), svg, shared->second);
    } catch (const Error& error) {
      throw Error("{}/{}: {}", kFolder, file, error.what());
    }
  });
  Files files;
  for (size_t i = 0; i < drawings.size(); ++i) {
    const std::string stem = std::filesystem::path(drawings[i].first).stem().string();
    files[fmt::format("Resources/AdPosters/{}.png", stem)] = std::move(pngs[i]);
  }
  return files;
}

void AddPosterJob(Jobs& jobs) {
  jobs.push_back(
      {.name = "posters",
       .run = [](const JobInputs& inputs) { return BakePosters(inputs.Sources(kFolder)); },
       .sources = {kFolder}});
}

}  // namespace dw::baker
