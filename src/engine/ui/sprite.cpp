/*
 * Draws an atlas sprite as a grid of columns and rows, so that borders keep their size while the
 * middle stretches or repeats. Paint picks the sprite, holds its page, then draws shadow, body and
 * shine in that order; each goes through PaintSlices, with fills and the band of light made by
 * cuts set on the painter first. PreparePages slices in the same way to learn how fine each page
 * must be. Sprites that may hide the world stand in one shared list from OnEnable to OnDisable.
 */
#include "engine/ui/sprite.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "engine/render/graphics.h"
#include "engine/ui/painter.h"
#include "engine/ui/panel.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

constexpr Colour kShadow{0, 0, 0, 0.4f};
constexpr Colour kShine{1, 0.95f, 0.8f, 0.75f};
constexpr float kShineWidth = 0.12f;  // of the way that it travels
// Of nearly unit length (its square is 0.9985), so distances along it count as plain units.
constexpr Vec2 kShineDirection{0.92f, -0.39f};

// A stretch of a sprite along one axis: where it is shown, and what share of the sprite it is.
struct Slice {
  float from, to;
  float sourceFrom, sourceTo;

  // True only with a border on both sides: an axis without borders is one slice from 0 to 1, which
  // is no middle.
  bool IsMiddle() const { return sourceFrom > 0 && sourceTo < 1; }
};

// Borders and tile are in the units of `native`, which must be above 0; `scale` takes them to
// those of the area. A tile of 0 stretches the middle.
struct SliceRule {
  float native, lowBorder, highBorder, tile, scale;
};

// With a native 100, borders of 20 and a scale of 1, an area from 0 to 200 gives 0 to 20 showing 0
// to 0.2, 20 to 180 showing 0.2 to 0.8, and 180 to 200 showing 0.8 to 1.
void CutIntoSlices(float from, float to, const SliceRule& rule, std::vector<Slice>& slices) {
  slices.clear();
  const float start = from + rule.lowBorder * rule.scale;
  const float length = to - rule.highBorder * rule.scale - start;
  const float sourceStart = rule.lowBorder / rule.native;
  const float sourceLength = rule.native - rule.lowBorder - rule.highBorder;
  if (rule.lowBorder > 0) slices.push_back({from, start, 0, sourceStart});

  if (rule.tile > 0 && length > 0) {
    // A whole number of patterns, stretched a little, in runs as long as the sprite's own.
    const int patterns = std::max(1, RoundToInt(length / rule.scale / rule.tile));
    // At least 1, or the loop would not advance. A middle of 60 with a tile of 20 holds runs of 3;
    // a length of 148 takes 7 patterns, drawn as 3, 3 and 1, the last showing only a third of the
    // middle.
    const int run = std::max(1, static_cast<int>(sourceLength / rule.tile));
    for (int first = 0; first < patterns; first += run) {
      const int end = std::min(first + run, patterns);
      // Both ends are worked out from the pattern's number, so neighbouring runs meet at the same
      // coordinate and no gap builds up.
      slices.push_back({start + length * first / patterns, start + length * end / patterns,
                        sourceStart, sourceStart + (end - first) * rule.tile / rule.native});
    }
  } else if (length > 0) {
    slices.push_back({start, start + length, sourceStart, 1 - rule.highBorder / rule.native});
  }
  if (rule.highBorder > 0) {
    slices.push_back({start + length, to, 1 - rule.highBorder / rule.native, 1});
  }
}

// False when nothing of it shows.
bool CutIntoSlices(const SpriteInfo& sprite, Rect area, float borderScale,
                   std::vector<Slice>& columns, std::vector<Slice>& rows) {
  // Borders that would meet shrink, all four alike.
  const Vec4 borders = sprite.borders;
  // How far the borders could grow before they met. An area 30 wide with borders of 20 and 20
  // gives 0.75, so each is drawn 15 wide. The small floor keeps an axis without borders from
  // dividing by zero.
  const Vec2 room =
      area.Size() / glm::max(Vec2(borders.x + borders.z, borders.y + borders.w), 1e-3f);
  const float scale = std::min({borderScale, room.x, room.y});
  if (scale <= 0) return false;
  CutIntoSlices(area.low.x, area.high.x, {sprite.size.x, borders.x, borders.z, sprite.tile, scale},
                columns);
  CutIntoSlices(area.low.y, area.high.y, {sprite.size.y, borders.y, borders.w, sprite.tile, scale},
                rows);
  return true;
}

// How many texels of the sprite's width (or height) `texels` fall on a pixel of the slice, or none
// when it is drawn no wider than a line.
std::optional<float> TexelsPerPixel(const Slice& slice, float texels, float pixelsPerUnit) {
  const float pixels = std::abs(slice.to - slice.from) * pixelsPerUnit;
  if (pixels <= 0) return std::nullopt;
  return std::abs(slice.sourceTo - slice.sourceFrom) * texels / pixels;
}

bool IsCentre(const Slice& row, const Slice& column) { return row.IsMiddle() && column.IsMiddle(); }

// Those of a centre stretched to fill the room between the borders, rather than one that repeats a
// pattern at the sprite's own scale.
int PlainHalvings(const SpriteInfo& sprite, const Slice& row, const Slice& column) {
  return sprite.tile <= 0 && IsCentre(row, column) ? sprite.plainHalvings : 0;
}

std::vector<const Sprite*>& WorldHiders() {
  static std::vector<const Sprite*> hiders;
  return hiders;
}

bool LiesOnAPanel(const Node& node) {
  return std::ranges::any_of(Panel::AllRunning(),
                             [&](const Panel* panel) { return node.IsWithin(panel->GetNode()); });
}

}  // namespace

void Sprite::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("sprite", sprite_)("fill", fill)("fillAmount", fillAmount_)("flipX", flipX);
  fields("flipY", flipY)("fit", fit)("borderScale", borderScale)("shadowOffset", shadowOffset);
  fields("hollow", hollow)("shine", shine)("material", material);
  fields("dropsPageWhenHidden", dropsPageWhenHidden)("hidesWorld", hidesWorld);
}

bool Sprite::AnyHidesTheWorld() {
  return std::ranges::any_of(WorldHiders(), &Sprite::HidesTheWorld);
}

bool Sprite::HidesTheWorld() const {
  if (!sprite_ || fillAmount_ < 1 || hollow || material || GetColour().a < 1) return false;
  const Node& node = GetNode();
  // A sprite outside every running panel does not count, whatever its size.
  if (!LiesOnAPanel(node)) return false;
  const Placement placement = PlacementOf(node);
  if (placement.inWorld || placement.face || placement.alpha < 1 || placement.tint.a < 1) {
    return false;
  }
  return Painter().CoversTheScreen(node, placement, LocalRect());
}

Vec2 Sprite::Size() const {
  const Vec2 size = SizeFrom(NativeSize());
  if (!fit || !sprite_) return size;
  // A sprite of 200 by 100 in a size of 100 by 100 has room for 0.5 and 1; the smaller wins and it
  // shows at 100 by 50.
  const Vec2 room = size / sprite_->size;
  return sprite_->size * std::min(room.x, room.y);
}

const std::string& Sprite::SpriteName() const {
  static const std::string none;
  return sprite_ ? sprite_->name : none;
}

void Sprite::SetSprite(std::string_view name) {
  // The held page stays as it is until HoldPage next compares it with the new sprite's.
  sprite_ = name.empty() ? nullptr : &SpriteInfo::Named(name);
}

void Sprite::Paint(Painter& painter) {
  const SpriteInfo* face = painter.GetPlacement().face;
  // The placement may bring a face to show instead. Only the Sprite that the node itself returns
  // wears it; another on the same node keeps its own picture.
  const SpriteInfo* sprite = face && GetNode().Get<Sprite>() == this ? face : sprite_;
  if (!sprite || fillAmount_ <= 0) return;
  const Rect area = LocalRect();
  if (!painter.IsInView(area)) return;

  const TexturePtr& page = HoldPage(*sprite);
  painter.Use({page, material});
  if (shadowOffset != Vec2(0)) {
    PaintFilled(painter, *sprite, {area.low + shadowOffset, area.high + shadowOffset},
                kShadow * GetColour());
  }
  PaintFilled(painter, *sprite, area, GetColour());
  if (shine > 0 && shine < 1) PaintShine(painter, *sprite, page, area);
}

void Sprite::OnEnable() {
  if (hidesWorld) WorldHiders().push_back(this);
}

void Sprite::OnDisable() {
  // Done whatever `hidesWorld` says by now, since it may have changed after OnEnable and the list
  // holds bare pointers.
  std::erase(WorldHiders(), this);
  if (dropsPageWhenHidden) page_ = nullptr;
}

const TexturePtr& Sprite::HoldPage(const SpriteInfo& sprite, std::optional<int> finestLevel) {
  // The null test comes first because an expired `loadedPage` also locks to null: the two would
  // compare equal and no page would be read. A new sprite on the same page keeps what is held.
  if (!page_ || page_ != sprite.loadedPage.lock()) {
    page_ = sprite.Page(finestLevel);
  } else if (finestLevel) {
    page_->NeedLevel(*finestLevel);
  }
  return page_;
}

void Sprite::PaintFilled(Painter& painter, const SpriteInfo& sprite, Rect area,
                         Colour colour) const {
  const auto paintWithin = [&](std::initializer_list<Cut> cuts) {
    painter.SetCuts(cuts);
    PaintSlices(painter, sprite, area, colour);
  };
  if (fillAmount_ >= 1) return paintWithin({});

  const Vec2 centre = area.Centre();
  if (fill < FillDirection::Clockwise) {
    constexpr Vec2 kGrowth[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    // The table follows the order of FillDirection, whose four straight ways must stay ahead of
    // the round ones.
    const Vec2 growth = kGrowth[static_cast<int>(fill)];
    // A cut keeps the side to which its direction points. Growing right to 0.25 over a width of
    // 100, it stands 25 left of the centre and faces left, which leaves the first quarter.
    return paintWithin(
        {Cut::Through(centre + growth * area.Size() * (fillAmount_ - 0.5f), -growth)});
  }

  // Each half of the turn is a convex wedge.
  const float side = fill == FillDirection::Clockwise ? 1 : -1;
  const float angle = fillAmount_ * kTau;
  // Clockwise at 0.25 the hand's cut faces up, and with the right half leaves the top right
  // quarter. Cuts only narrow each other, so beyond a half turn the first half is drawn whole and
  // the rest apart: at 0.75 the second pass leaves the bottom left quarter.
  const Cut hand = Cut::Through(centre, {-side * std::cos(angle), std::sin(angle)});
  const Cut firstHalf = Cut::Through(centre, {side, 0});
  if (fillAmount_ <= 0.5f) return paintWithin({firstHalf, hand});
  paintWithin({firstHalf});
  paintWithin({Cut::Through(centre, {-side, 0}), hand});
}

void Sprite::PaintSlices(Painter& painter, const SpriteInfo& sprite, Rect area,
                         Colour colour) const {
  // Shared by all sprites and refilled on each call, which saves allocations but ties painting to
  // one thread at a time.
  static std::vector<Slice> columns, rows;
  if (!CutIntoSlices(sprite, area, borderScale, columns, rows)) return;

  const auto shown = [&](float x, float y) {
    // Only the place is mirrored, not the source: from 0 to 20 in an area of 100 becomes 100 to
    // 80, and the reversed quad turns the picture round. Cuts are not mirrored, so a flipped
    // sprite still fills from the same side.
    return Vec2(flipX ? area.low.x + area.high.x - x : x, flipY ? area.low.y + area.high.y - y : y);
  };
  const auto source = [&](float x, float y) {
    // Rows count upwards but the page runs from its top left downwards, hence the turned y.
    return glm::mix(sprite.topLeft, sprite.bottomRight, Vec2(x, 1 - y));
  };
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      if (hollow && IsCentre(row, column)) continue;
      const Rect area{shown(column.from, row.from), shown(column.to, row.to)};
      const Rect uv{source(column.sourceFrom, row.sourceFrom),
                    source(column.sourceTo, row.sourceTo)};
      painter.Quad(area, uv, colour, PlainHalvings(sprite, row, column));
    }
  }
}

void Sprite::PaintShine(Painter& painter, const SpriteInfo& sprite, const TexturePtr& page,
                        Rect area) const {
  const float way = glm::dot(area.Size(), glm::abs(kShineDirection));
  const float width = way * kShineWidth;
  // The band is two widths across and travels its own breadth beyond the sprite's extent. For 100
  // by 100 the way is 131 and the width 15.72, so at 0 the middle is 81.22 before the centre and
  // the leading edge, at 65.5, just touches the corner.
  const Vec2 middle = area.Centre() + kShineDirection * (way + 2 * width) * (shine - 0.5f);
  static const MaterialPtr additive = Material::Load("SpriteAdditive");
  painter.Use({page, additive});
  painter.SetCuts({Cut::Through(middle - kShineDirection * width, kShineDirection, width),
                   Cut::Through(middle + kShineDirection * width, -kShineDirection, width)});
  PaintSlices(painter, sprite, area, kShine);
}

// As the painter would find it, though without the turns and zooms that come only with drawing.
int Sprite::FinestLevelAtItsSize() const {
  std::vector<Slice> columns, rows;
  // The coarsest answer, which leaves the choice to other sprites of the page. `sprite_` must not
  // be null here; PreparePages drops those without one.
  if (!CutIntoSlices(*sprite_, LocalRect(), borderScale, columns, rows)) return Image::kLargestSide;
  const Vec2 texels(sprite_->texels);
  // The lengths of its two columns are the pixels to a unit along x and y, with the scales of the
  // parents in them and turns left out.
  const glm::mat2 axes = glm::mat2(GetNode().WorldMatrix()) * Ui::PixelsPerUnit();
  int finest = Image::kLargestSide;
  for (const Slice& row : rows) {
    for (const Slice& column : columns) {
      if (hollow && IsCentre(row, column)) continue;
      const auto across = TexelsPerPixel(column, texels.x, glm::length(axes[0]));
      const auto up = TexelsPerPixel(row, texels.y, glm::length(axes[1]));
      if (!across || !up) continue;
      const int level = Texture::LevelFor(std::max(*across, *up));
      finest = std::min(finest, level + PlainHalvings(*sprite_, row, column));
    }
  }
  return finest;
}

void PreparePages(Node& root) {
  if (!Graphics::Exists()) return;
  std::vector<Sprite*> sprites = root.GetAllInSubtree<Sprite>();
  std::erase_if(sprites, [](const Sprite* sprite) { return !sprite->sprite_; });
  // Each page is decoded and goes up at the finest level that any of its sprites needs, which is
  // known before the first of them reads it.
  std::map<std::string_view, int> finest;
  for (const Sprite* sprite : sprites) {
    const auto [page, _] = finest.try_emplace(sprite->sprite_->page, Image::kLargestSide);
    // A lower level is finer, so the most demanding sprite decides for the page.
    page->second = std::min(page->second, sprite->FinestLevelAtItsSize());
  }
  std::set<const Texture*> seen;
  std::vector<TexturePtr> pages;
  for (Sprite* sprite : sprites) {
    const SpriteInfo& info = *sprite->sprite_;
    // Every sprite takes hold of its page, even one seen before, so that the page stays loaded
    // until it is shown.
    const TexturePtr& page = sprite->HoldPage(info, finest.at(info.page));
    if (seen.insert(page.get()).second) pages.push_back(page);
  }
  for (TexturePtr& page : pages) Texture::Prepare(std::move(page));
}

}  // namespace dw
