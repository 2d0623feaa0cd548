/*
 * Turns SVG and PNG drawings into sprite pages with an index, and bakes the fonts in a job of
 * their own. BakeSprites draws the pictures in parallel, Pack sorts them and gives each a place on
 * a page of its folder, and Compose then fills the pages in parallel while the index records where
 * everything lies. Pages hold pointers into the vector of drawings, so it must not be sorted or
 * grown once packing has begun to place them.
 */
#include "baker/sprites/sprites.h"

#include <algorithm>
#include <filesystem>

#include "baker/pipeline/png.h"
#include "baker/sprites/font_subset.h"
#include "baker/sprites/svg.h"
#include "engine/base/fields.h"
#include "engine/base/text.h"

namespace dw::baker {
namespace {

constexpr const char* kFolder = "content/sprites";
constexpr const char* kWeaponIcons = "cast/weapon-icons";
constexpr float kPixelsPerUnit = 3;
constexpr IVec2 kLargestPage{2560, 2048};  // a strip across the whole screen fits
// Around every sprite, and the grid that sprites lie on: three halvings mix no neighbours.
constexpr int kMargin = 8;
constexpr int kHalvings = 3;  // those that the margin keeps clean
// The most that a channel of the middle may change, of 255, for a coarser level to look the same.
constexpr int kPlainChange = 6;

struct FontFile {
  const char* name;
  const char* file;
  // When set, only the letters of this text are kept, besides ASCII and Latin-1.
  const char* lettersOf = nullptr;
};
constexpr FontFile kFonts[] = {
    {"Title", "/usr/share/fonts/truetype/vollkorn/Vollkorn-Black.ttf"},
    {"Text", "/usr/share/fonts/opentype/roboto/slab/RobotoSlab-Bold.otf"},
    // For the ad debug panel, some of whose lines are in Chinese: five megabytes whole.
    {"Debug", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "src/adlib/ad_debug_overlay.cpp"}};

// One picture on its way to a page. Drawing it fills every field but the corner, which Page::Place
// sets; a PNG keeps the defaults for borders and tile.
struct Drawing {
  // The image with a margin on either side, rounded up to the grid: a width of 100 needs 116, and
  // (100 + 24 - 1) / 8 * 8 makes that 120.
  IVec2 Footprint() const { return (image.Size() + 3 * kMargin - 1) / kMargin * kMargin; }

  std::filesystem::path path;
  Image image;
  // In interface units, while the image's own size is in texels.
  Vec2 size{0};
  Vec4 borders{0};  // left, bottom, right, top
  // The length after which the pattern repeats, or 0 when it does not.
  float tile = 0;
  int plainHalvings = 0;
  bool atOneScale = false;
  // Of the image itself on its page, inside the margin.
  IVec2 corner{0};
};

// A sheet filled in shelves, rows that grow to the right. Each entry of shelfEnds is the corner
// where the next footprint on that shelf would begin.
struct Page {
  // Puts it on the first shelf with room. Drawings come tallest first.
  bool Place(Drawing& drawing) {
    const IVec2 footprint = drawing.Footprint();
    // Only the width is tested. A shelf is as high as the drawing that opened it, and with the
    // tallest first no later one can stick out into the shelf below.
    auto shelf = std::ranges::find_if(
        shelfEnds, [&](IVec2 end) { return end.x + footprint.x <= kLargestPage.x; });
    if (shelf == shelfEnds.end()) {
      // Refused before anything is changed, so the caller may go on to another page.
      if (footprint.x > kLargestPage.x || size.y + footprint.y > kLargestPage.y) return false;
      // A new shelf opens under everything placed so far.
      shelf = shelfEnds.insert(shelf, {0, size.y});
    }
    // Shelf ends and the margin are multiples of 8, so the corner is one too. That keeps each
    // texel of the third halving within the footprint of a single drawing.
    drawing.corner = *shelf + kMargin;
    size = glm::max(size, *shelf + footprint);
    shelf->x += footprint.x;
    drawings.push_back(&drawing);
    return true;
  }

  std::string File() const { return fmt::format("Resources/{}.png", name); }
  // One drawing that is shown at several scales is enough to keep the smaller copies for the whole
  // page.
  bool HasMipmaps() const { return !std::ranges::all_of(drawings, &Drawing::atOneScale); }

  std::filesystem::path folder;
  std::string name;
  IVec2 size{0};
  std::vector<IVec2> shelfEnds;
  std::vector<const Drawing*> drawings;
};

// The words that follow `heading`, up to the end of its sentence.
std::vector<std::string_view> Note(std::string_view svg, std::string_view heading) {
  const size_t start = svg.find(heading);
  if (start == std::string_view::npos) return {};
  const std::string_view rest = svg.substr(start + heading.size());
  // Whichever end comes first counts, and one that is not found is npos, which min passes over. A
  // full stop ends the note only with a space after it, so the point in "2.5" does no harm.
  return Split(Trim(rest.substr(0, std::min(rest.find(". "), rest.find("-->")))), ' ');
}

// A note that is absent gives `otherwise`, but one without a positive number is an error, so a
// slip in a drawing does not quietly become the default.
float NotedNumber(std::string_view svg, std::string_view heading, float otherwise) {
  const std::vector<std::string_view> words = Note(svg, heading);
  if (words.empty()) return otherwise;
  const std::optional<float> number = ParseNumber<float>(words[0]);
  if (!number || *number <= 0) throw Error("expected a positive number after '{}'", heading);
  return *number;
}

// A width holds for all the sides named after it, until the next width. "26 left and right, 18 top
// and bottom" gives {26, 18, 26, 18} in the order of kSides, and a side that is not named stays 0.
Vec4 NotedBorders(std::string_view svg) {
  constexpr std::string_view kSides[] = {"left", "bottom", "right", "top"};
  Vec4 borders{0};
  float width = 0;
  for (std::string_view word : Note(svg, "Nine-slice borders:")) {
    if (word.ends_with(',')) word.remove_suffix(1);
    if (const std::optional<float> number = ParseNumber<float>(word)) {
      width = *number;
    } else if (const auto side = std::ranges::find(kSides, word); side != std::end(kSides)) {
      borders[static_cast<int>(side - kSides)] = width;
    } else if (word != "and") {
      throw Error("'{}' is neither a width nor a side of the nine-slice borders", word);
    }
  }
  return borders;
}

// The rasteriser reads no other files, so each that is used is written out in a group.
std::string WithUsedFiles(const std::filesystem::path& path, const Files& sources) {
  constexpr std::string_view kUse = "<use href=\"";
  std::string svg = sources.at(path);
  for (size_t at = 0; (at = svg.find(kUse, at)) != std::string::npos; ++at) {
    const size_t name = at + kUse.size(), quote = svg.find('"', name), end = svg.find("/>", quote);
    // A reference to "#..." points within the same drawing, and is left for the rasteriser to
    // follow.
    if (end == std::string::npos || svg[name] == '#') continue;
    // Normalised because the sources are looked up by plain paths, without "..".
    const auto used = (path.parent_path() / svg.substr(name, quote - name)).lexically_normal();
    if (!sources.contains(used)) throw Error("there is no {}", used.string());
    // What follows the path, such as a transform, moves to the group and so still applies to the
    // whole of the used file.
    const std::string group =
        fmt::format("<g{}>{}</g>", svg.substr(quote + 1, end - quote - 1), sources.at(used));
    svg.replace(at, end + 2 - at, group);
    // Steps over what was put in, so a <use> inside a used file is not replaced in its turn, and a
    // file that names itself cannot go round for ever.
    at += group.size() - 1;
  }
  return svg;
}

// A PNG has no comments to read, so its density is the usual 3 pixels per unit.
void TakePicture(Drawing& drawing, std::string_view png) {
  drawing.image = Image::FromPng(png);
  drawing.size = Vec2(drawing.image.Size()) / kPixelsPerUnit;
}

void Draw(Drawing& drawing, std::string_view svg) {
  const float density = NotedNumber(svg, "Pixels per unit:", kPixelsPerUnit);
  drawing.image = RasteriseSvg(svg, density);
  drawing.size = Vec2(drawing.image.Size()) / density;
  drawing.tile = NotedNumber(svg, "repeats every", 0);
  drawing.atOneScale = svg.find("<!-- Drawn at one scale. -->") != std::string_view::npos;
  const Vec4 borders = drawing.borders = NotedBorders(svg);
  // Left and right are x and z, bottom and top are y and w. Borders that just meet are refused
  // too, since they leave nothing to stretch.
  if (borders.x + borders.z >= drawing.size.x || borders.y + borders.w >= drawing.size.y) {
    throw Error("its nine-slice borders leave no middle");
  }
}

// The drawing and its repeated edges on the grid of the page, halved as the driver halves it.
Image Halved(const Image& image, int halvings) {
  // Rounded up as the page rounds it: an image 20 wide fills 24, and three halvings leave 3. The
  // grid can start at the image's first pixel because corners on a page are multiples of 8 as
  // well.
  const IVec2 size = (image.Size() + kMargin - 1) / kMargin * kMargin;
  std::vector<Pixel> grid(size_t(size.x) * size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      grid[size_t(y) * size.x + x] =
          image.At(std::min(x, image.Size().x - 1), std::min(y, image.Size().y - 1));
    }
  }
  std::vector<Pixel> pixels;
  Shrink(grid, size.x, true, halvings, pixels);
  // The shift loses nothing, as the size is a multiple of 8 and there are at most three halvings.
  Image halved(size >> halvings);
  std::ranges::copy(pixels, halved.Pixels().begin());
  return halved;
}

// Blends the four nearest texels, whose centres lie at whole numbers: 2.25 takes three quarters of
// texel 2 and one quarter of texel 3. Beyond the edge the outermost texel is repeated.
Vec4 Sampled(const Image& image, Vec2 texel) {
  const IVec2 base(glm::floor(texel));
  const Vec2 share = texel - Vec2(base);
  const auto at = [&](int x, int y) {
    const IVec2 last = image.Size() - 1;
    return Vec4(image.At(Clamp(x, 0, last.x), Clamp(y, 0, last.y)));
  };
  return glm::mix(glm::mix(at(base.x, base.y), at(base.x + 1, base.y), share.x),
                  glm::mix(at(base.x, base.y + 1), at(base.x + 1, base.y + 1), share.x), share.y);
}

// How many times a nine-sliced drawing may be halved with its stretched middle looking the same,
// drawn from that level, border texels and all, as at the drawing's own scale.
int PlainHalvings(const Drawing& drawing) {
  const Vec4 borders = drawing.borders;
  // A repeating pattern, or a side without a border, rules the drawing out before anything is
  // compared.
  if (drawing.tile > 0 || glm::any(glm::equal(borders, Vec4(0)))) return 0;
  Image own = drawing.image;
  // Multiplied by alpha, so that a colour hidden under a clear pixel does not count as a change.
  Premultiply(own.Pixels());
  const Vec2 density = Vec2(own.Size()) / drawing.size;
  // Rows run from the top, so the low corner takes the left and top borders and the high one the
  // right and bottom. Rounding up keeps pixels that a border covers in part out of the middle.
  const IVec2 low(glm::ceil(Vec2(borders.x, borders.w) * density));
  const IVec2 high = own.Size() - IVec2(glm::ceil(Vec2(borders.z, borders.y) * density));
  for (int halvings = 1; halvings <= kHalvings; ++halvings) {
    const Image level = Halved(drawing.image, halvings);
    const float scale = float(1 << halvings);
    for (int y = low.y; y < high.y; ++y) {
      for (int x = low.x; x < high.x; ++x) {
        // Finds where the centre of a pixel falls among the texels of the level: at a scale of 2,
        // pixel 5 falls at 5.5 / 2 - 0.5 = 2.25.
        const Vec4 change =
            glm::abs(Sampled(level, (Vec2(x, y) + 0.5f) / scale - 0.5f) - Vec4(own.At(x, y)));
        // The first level that differs ends the search, and the one before it is the answer;
        // coarser levels are not tried.
        if (std::max({change.x, change.y, change.z, change.w}) > kPlainChange) return halvings - 1;
      }
    }
  }
  return kHalvings;
}

std::vector<Page> Pack(std::vector<Drawing>& drawings) {
  // The shelves rely on this order. Being stable, the sort leaves drawings of one height in the
  // order they came in.
  std::ranges::stable_sort(drawings, std::greater(),
                           [](const Drawing& drawing) { return drawing.image.Size().y; });
  std::vector<Page> pages;
  for (Drawing& drawing : drawings) {
    const std::filesystem::path folder = drawing.path.parent_path();
    const auto takesIt = [&](Page& page) { return page.folder == folder && page.Place(drawing); };
    // The test itself places the drawing, and any_of stops at the first page that accepts, so it
    // lands on one page only.
    if (std::ranges::any_of(pages, takesIt)) continue;
    // Counts the pages that the folder has so far, so its first page ends in 0 and its second in
    // 1.
    const auto number = std::ranges::count(pages, folder, &Page::folder);
    pages.push_back({folder, fmt::format("Sprites/{}{}", folder.string(), number)});
    // An empty page refuses only a drawing whose footprint, margins included, exceeds
    // kLargestPage.
    if (!pages.back().Place(drawing)) {
      throw Error("{}: too large for a page; note fewer pixels per unit", drawing.path.string());
    }
  }
  return pages;
}

// A drawing's outermost pixels are repeated through its margin.
Image Compose(const Page& page) {
  Image sheet(page.size);
  for (const Drawing* drawing : page.drawings) {
    const IVec2 last = drawing->image.Size() - 1;
    for (int y = -kMargin; y <= last.y + kMargin; ++y) {
      for (int x = -kMargin; x <= last.x + kMargin; ++x) {
        sheet.At(drawing->corner.x + x, drawing->corner.y + y) =
            drawing->image.At(Clamp(x, 0, last.x), Clamp(y, 0, last.y));
      }
    }
  }
  return sheet;
}

Json IndexOf(const std::vector<Page>& pages) {
  Json index = Json::Object();
  for (const Page& page : pages) {
    for (const Drawing* drawing : page.drawings) {
      // The key is the file's name without folder or extension, so names must be unique across all
      // folders, and between SVG and PNG files too. A key not met before starts out null.
      Json& entry = index[drawing->path.stem().string()];
      if (!entry.IsNull()) throw Error("{}: another sprite has this name", drawing->path.string());
      // Corners are fractions of the page and leave the margin out.
      const Vec2 topLeft = Vec2(drawing->corner) / Vec2(page.size);
      const Vec2 bottomRight = Vec2(drawing->corner + drawing->image.Size()) / Vec2(page.size);
      entry = Json::Object{{"page", page.name},
                           {"topLeft", WriteField(topLeft)},
                           {"bottomRight", WriteField(bottomRight)},
                           {"size", WriteField(drawing->size)},
                           {"texels", WriteField(drawing->image.Size())},
                           {"borders", WriteField(drawing->borders)},
                           {"tile", drawing->tile}};
      // Written only when the page does without them, just as plainHalvings is written only above
      // 0.
      if (!page.HasMipmaps()) entry["mipmaps"] = false;
      if (drawing->plainHalvings > 0) entry["plainHalvings"] = drawing->plainHalvings;
    }
  }
  return index;
}

Files CopyFonts(const JobInputs& inputs) {
  Files files;
  for (const FontFile& font : kFonts) {
    const Files found = inputs.Sources(font.file);
    if (found.empty()) throw Error("{} is not installed", font.file);
    // The baked name ends in .otf whatever the source was, a .ttf or a .ttc included.
    std::string& baked = files[fmt::format("Resources/Fonts/{}.otf", font.name)];
    baked = found.begin()->second;
    if (!font.lettersOf) continue;
    const Files text = inputs.Sources(font.lettersOf);
    if (text.empty()) throw Error("there is no {}", font.lettersOf);
    // SubsetFont returns a string of its own, so the one it reads may be overwritten with the
    // result.
    baked = SubsetFont(baked, LettersBeyondAscii(text.begin()->second));
  }
  return files;
}

}  // namespace

Files BakeSprites(const Files& sources) {
  std::vector<Drawing> drawings;
  for (const auto& [path, svg] : sources) {
    // Other files, such as shared paints, get no sprite, but stay in the sources for WithUsedFiles
    // to find.
    if (path.ends_with(".svg") || path.ends_with(".png")) drawings.push_back({.path = path});
  }
  // The vector has its full length by now and each call touches only its own element, so no lock
  // is needed.
  ParallelFor(std::ssize(drawings), [&](int i) {
    try {
      Drawing& drawing = drawings[i];
      if (drawing.path.extension() == ".png") return TakePicture(drawing, sources.at(drawing.path));
      Draw(drawing, WithUsedFiles(drawing.path, sources));
      drawing.plainHalvings = PlainHalvings(drawing);
    } catch (const Error& error) {
      // The helpers do not know which file they are working on, so the path is put in front here.
      throw Error("{}: {}", drawings[i].path.string(), error.what());
    }
  });

  const std::vector<Page> pages = Pack(drawings);
  Files files{{"Resources/Sprites/index.json", IndexOf(pages).Dump()}};
  // Makes all the entries before the threads start. They then only fill values that exist, and do
  // not alter the map while others search it.
  for (const Page& page : pages) files[page.File()];
  ParallelFor(std::ssize(pages),
              [&](int i) { files.at(pages[i].File()) = EncodePng(Compose(pages[i])); });
  return files;
}

void AddSpriteJobs(Jobs& jobs) {
  const auto bake = [](const JobInputs& inputs) {
    Files sources = inputs.Sources(kFolder);
    sources.merge(inputs.OutputOf(kWeaponIcons));
    return BakeSprites(sources);
  };
  // The icons must be listed as a need, because the bake reads the output of that job.
  jobs.push_back({.name = "sprites", .run = bake, .sources = {kFolder}, .needs = {kWeaponIcons}});
  Job fonts{.name = "fonts", .run = CopyFonts};
  // Lists the same files that CopyFonts asks for, so a font added to kFonts needs no change here.
  for (const FontFile& font : kFonts) {
    fonts.sources.push_back(font.file);
    if (font.lettersOf) fonts.sources.push_back(font.lettersOf);
  }
  jobs.push_back(std::move(fonts));
}

}  // namespace dw::baker
