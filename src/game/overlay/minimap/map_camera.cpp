/*
 * Paints a square of the map plane into the interface. MapView builds a MapLens from its camera's
 * position and size, then has each running layer draw through it; MapSheet draws the picture and
 * PathLine the route. Layers work in map units and leave it to the lens to convert to the view's.
 */
#include "game/overlay/minimap/map_camera.h"

#include "engine/ui/painter.h"

namespace dw {

void MapSheet::Describe(Fields& fields) {
  fields("picture", picture_)("leftDown", leftDown_)("rightTop", rightTop_)("surround", surround_);
}

bool MapSheet::IsPictureReady() {
  // The load starts on the first call; later calls only ask whether decoding is done.
  if (!texture_) {
    texture_ = Texture::Load(picture_, nullptr, {.mipmaps = true, .compressible = true});
    Texture::Prepare(texture_);
  }
  return texture_->IsDecoded();
}

void MapSheet::Draw(Painter& painter, const MapLens& lens) {
  const Rect sheet{OnMap(leftDown_->Position()), OnMap(rightTop_->Position())};
  // The overlap of sheet and view. If they do not meet, a side comes out zero or negative, and
  // nothing of the picture is drawn.
  const Rect part{glm::max(sheet.low, lens.seen.low), glm::min(sheet.high, lens.seen.high)};
  const auto inView = [&](const Rect& area) {
    return Rect{lens.ToView(area.low), lens.ToView(area.high)};
  };
  // The readiness test comes last, so a sheet out of view does not start loading.
  const bool shown =
      !picture_.empty() && part.Size().x > 0 && part.Size().y > 0 && IsPictureReady();
  if (part != lens.seen || !shown) {
    painter.Use({.mask = lens.mask});
    painter.Quad(inView(lens.seen), {}, surround_);
  }
  if (!shown) return;

  const auto uvOf = [&](Vec2 point) {
    const Vec2 share = (point - sheet.low) / sheet.Size();
    // Map y runs north but texture rows run down, so v is flipped: a quarter of the way up the
    // sheet gives 0.75.
    return Vec2(share.x, 1 - share.y);
  };
  painter.Use({.texture = texture_, .mask = lens.mask});
  painter.Quad(inView(part), {uvOf(part.low), uvOf(part.high)}, kWhite);
}

void PathLine::CreateEdge(std::span<const Vec3> points) {
  ClearEdge();
  // Fewer than two points leave the route empty. With a width of 2, a step from (0, 0) to (10, 0)
  // gets corners at y = 1 and y = -1.
  for (size_t i = 1; i < points.size(); ++i) {
    const Vec2 start = OnMap(points[i - 1]), end = OnMap(points[i]);
    const Vec2 along = Normalised(end - start);
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    segments_.push_back({start + side, end + side, end - side, start - side});
  }
}

void PathLine::Draw(Painter& painter, const MapLens& lens) {
  painter.Use({.mask = lens.mask});
  // Taken by value, so the stored corners stay in map units for the next view.
  for (Segment corners : segments_) {
    for (Vec2& corner : corners) corner = lens.ToView(corner);
    painter.Quad(corners, colour_);
  }
}

void MapCamera::Describe(Fields& fields) {
  fields("orthographicSize", orthographicSize)("layers", layers);
}

void MapView::Describe(Fields& fields) {
  Widget::Describe(fields);
  fields("round", round_);
}

void MapView::Paint(Painter& painter) {
  if (!camera) return;
  const float half = Size().x / 2;
  const Vec2 centre = OnMap(camera->GetNode().Position());
  // A half width of 100 over an orthographicSize of 50 gives 2 units per map unit. Only the width
  // is read, so the node is taken to be square.
  MapLens lens{.seen = {centre - camera->orthographicSize, centre + camera->orthographicSize},
               .unitsPerMapUnit = half / camera->orthographicSize};
  if (round_) lens.mask = CircleMask{painter.ToPixels({}), half * painter.PixelScale().x};
  // Four cuts, one per side, clip the layers to the square.
  painter.SetCuts({Cut::Through(Vec2(-half), {1, 0}), Cut::Through(Vec2(-half), {0, 1}),
                   Cut::Through(Vec2(half), {-1, 0}), Cut::Through(Vec2(half), {0, -1})});
  for (MapLayer* layer : camera->layers) {
    if (layer->IsRunning()) layer->Draw(painter, lens);
  }
}

}  // namespace dw
