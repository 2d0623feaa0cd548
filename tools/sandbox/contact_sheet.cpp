/*
 * Gathers pictures and lays them out row by row in one image on a dark ground. Add writes the
 * label into the picture's own top left corner before storing it, so Compose only has to paste
 * finished cells. Save composes afresh on each call and leaves the cells as they were.
 */
#include "sandbox/contact_sheet.h"

#include <stb_easy_font.h>

namespace dw::sandbox {
namespace {

constexpr int kGap = 2;
constexpr Pixel kInk{26, 13, 6, 255};
constexpr Pixel kCream{255, 243, 214, 255};
constexpr IVec2 kLabelMargin{3, 2};
constexpr int kLabelHeight = 12;
constexpr int kMostStrokesALetter = 16;

// The font draws each stroke as a rectangle.
struct Stroke {
  // Must match what stb_easy_font_print writes: four vertices of 16 bytes, each three floats and a
  // colour.
  struct {
    float x, y, z;
    uint32_t colour;
  } corners[4];
};

void Write(Image& picture, std::string text) {
  const int width = stb_easy_font_width(text.data()) + 2 * kLabelMargin.x;
  // Doubled only where the doubled bar still fits: a bar 150 wide is doubled in a picture of 300
  // or more.
  const int scale = 2 * width <= picture.Size().x ? 2 : 1;
  std::vector<Stroke> strokes(text.size() * kMostStrokesALetter);
  // The buffer is sized generously first, then cut to the number of rectangles the font reports.
  strokes.resize(stb_easy_font_print(kLabelMargin.x, kLabelMargin.y, text.data(), nullptr,
                                     strokes.data(), strokes.size() * sizeof(Stroke)));
  picture.Paste(Image(IVec2(width, kLabelHeight) * scale, kInk), {0, 0});
  for (const Stroke& stroke : strokes) {
    // Corners 0 and 2 lie diagonally opposite, so they give the whole rectangle.
    const IVec2 low(stroke.corners[0].x, stroke.corners[0].y);
    const IVec2 high(stroke.corners[2].x, stroke.corners[2].y);
    picture.Paste(Image((high - low) * scale, kCream), low * scale);
  }
}

}  // namespace

void ContactSheet::Add(Image picture, const std::string& label) {
  if (!label.empty()) Write(picture, label);
  cells_.push_back(std::move(picture));
}

Image ContactSheet::Compose() const {
  const int count = static_cast<int>(cells_.size());
  if (count == 0) throw Error("there is nothing to show");
  IVec2 pitch(0);
  for (const Image& cell : cells_) pitch = glm::max(pitch, cell.Size() + kGap);
  const int columns = Clamp(columns_, 1, count);
  // The last gap is taken off: five 400x300 pictures in four columns have a pitch of 402x302 and
  // make a sheet of 1606x602.
  Image sheet(pitch * IVec2(columns, (count + columns - 1) / columns) - kGap, kInk);
  for (int i = 0; i < count; ++i) sheet.Paste(cells_[i], pitch * IVec2(i % columns, i / columns));
  return sheet;
}

void ContactSheet::Save(const Arguments& arguments) const {
  Compose().Save(std::filesystem::absolute(arguments.Text("--out", "sandbox.png")));
}

}  // namespace dw::sandbox
