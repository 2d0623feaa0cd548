/*
 * Turns the features of a place into named markers. Each function builds a path and passes a pose
 * to the layout; Ahead finds places relative to a stance, MarkCameraBehind adds the views of the
 * player, and NextPath numbers what may occur repeatedly. Spawn areas and shoot positions are only
 * queued as fields for the bake to spread. Markers that are stood on also keep scattering away, so
 * these calls belong before Scatter.
 */
#include "baker/places/markers.h"

#include <algorithm>

#include "engine/base/error.h"

namespace dw::baker::markers {
namespace {

// The follow camera at rest, looking down a rise of kCameraRise in kCameraBack. A cut to a marked
// view keeps only its direction, and the rig then backs off to its full distance from the look
// point, which the bake reads from the rig itself.
constexpr float kLookHeight = 2.05f, kCameraRise = .35f, kCameraBack = 3;
// The start marks stand 2.5 + 2.5 = 5 from the centre, so the cleared ground reaches 2 beyond
// them.
constexpr float kDuelRadius = 2.5f, kDuelWalk = 2.5f, kDuelGround = 7;
constexpr float kCourseHalfWidth = 3;

// Negative metres step back. A ground spot stays one, so its height is found anew where it ends
// up.
Spot Ahead(Spot spot, float yaw, float metres) {
  spot.position += Raised(Heading(yaw) * metres, 0);
  return spot;
}

void MarkCameraBehind(Layout& layout, std::string path, Stance player, float scale = 1) {
  // The marker sits at the look point, not at the camera. `scale` raises only this point, to 3.075
  // for 1.5, and leaves the slope of the view alone.
  const Vec3 look = layout.Resolve(player.spot) + kY * kLookHeight * scale;
  const Vec3 away = Raised(Heading(player.yaw) * -kCameraBack, kCameraRise);
  layout.Mark(std::move(path), look, ToEuler(LookRotation(-away))).followed = true;
}

// The first of "<stem>0", "<stem>1" and so on that is not yet marked.
std::string NextPath(const Layout& layout, std::string_view stem) {
  // Sees only markers that exist already, so a path must be marked before the next number is asked
  // for.
  for (int i = 0;; ++i) {
    const std::string path = fmt::format("{}{}", stem, i);
    if (!std::ranges::count(layout.Markers(), path, &Marker::path)) return path;
  }
}

}  // namespace

void ModelInitPos(Layout& layout, Spot spot) { layout.MarkStand("ModelInitPos", spot); }

void Exit(Layout& layout, SceneInOutType type, Stance arrival, float portalBehind) {
  const std::string path = fmt::format("Exits/{}", EnumName(type));
  layout.MarkStand(path, arrival.spot, arrival.yaw);
  MarkCameraBehind(layout, path + "/CameraInitPos", arrival);
  layout.MarkStand(path + "/TransmitEffect", Ahead(arrival.spot, arrival.yaw, -portalBehind),
                   arrival.yaw);
}

Marker& Post(Layout& layout, ScenePosType type, Stance stance, float approach) {
  const std::string path = fmt::format("Posts/{}", EnumName(type));
  // Turned by 180 to face the post, which puts the camera on the player's far side, looking past
  // the player at the post.
  const Stance player{Ahead(stance.spot, stance.yaw, approach), stance.yaw + 180};
  // This reference outlives the marks added below, because the layout keeps its markers in a
  // deque.
  Marker& post = layout.MarkStand(path, stance.spot, stance.yaw);
  layout.MarkStand(path + "/PlayerTrans", player.spot, player.yaw);
  MarkCameraBehind(layout, path + "/CamereTrans", player);
  return post;
}

void SpawnArea(Layout& layout, ScenePosType type, Spot centre, float radius, int count) {
  // The centre is resolved now, so the terrain or floor must already be set.
  layout.markerFields.push_back({MarkerField::Kind::Spawn,
                                 fmt::format("SpawnAreas/{}", EnumName(type)),
                                 layout.Resolve(centre), radius, count});
}

void ShootPositions(Layout& layout, Spot centre, float radius, int count) {
  layout.markerFields.push_back(
      {MarkerField::Kind::Shoot, "ShootPositions", layout.Resolve(centre), radius, count});
}

void Activity(Layout& layout, ActivityKind kind, const std::vector<Stance>& targets) {
  // Indexed by ActivityKind, so the order must match the enum.
  constexpr const char* kNames[] = {"WanderLine", "Disapear", "CrowdOfOnlook", "Sitting"};
  const std::string path = NextPath(layout, fmt::format("Activities/{}", kNames[int(kind)]));
  if (targets.size() < (kind == ActivityKind::WanderLine ? 2 : 1))
    throw Error("{} has too few targets", path);
  // Claims the number: without this parent marker, a second wander line would find WanderLine0
  // still free.
  layout.Mark(path, targets.front().spot);
  for (const Stance& target : targets) {
    // A seat is taken off the navigation mesh, but MarkStand has already kept scattering clear of
    // it.
    layout.MarkStand(NextPath(layout, path + "/Targets/"), target.spot, target.yaw).stands =
        kind != ActivityKind::Sitting;
  }
}

void Eagles(Layout& layout, Rect area, float y) {
  // `y` is a height in the world, not above the ground.
  layout.Mark("Eagles/leftDown", Raised(area.low, y));
  layout.Mark("Eagles/rightTop", Raised(area.high, y));
}

void Duel(Layout& layout, Stance post, Stance centre) {
  layout.MarkStand("QuickDraw/MissionReceivePos", post.spot, post.yaw);
  layout.MarkStand("QuickDraw/DrawCenterPos", centre.spot, centre.yaw);
  layout.KeepClear(Plan(centre.spot.position), kDuelGround);
  // Each steps back from the centre along their own yaw, and the yaws are opposite, so the two end
  // up on either side, facing each other.
  for (const auto& [who, yaw] : {std::pair("Player", centre.yaw), {"Enemy", centre.yaw + 180}}) {
    layout.MarkStand(fmt::format("QuickDraw/{}DrawPos", who), Ahead(centre.spot, yaw, -kDuelRadius),
                     yaw);
    layout.MarkStand(fmt::format("QuickDraw/{}StartPos", who),
                     Ahead(centre.spot, yaw, -kDuelRadius - kDuelWalk), yaw);
  }
}

void Race(Layout& layout, Stance post, const Path& course, float checkpointSpacing) {
  const Stance start{course.At(0), course.YawAt(0)};
  layout.MarkStand("HorseRide/MissionReceivePos", post.spot, post.yaw);
  layout.MarkStand("HorseRide/PlayerPos", start.spot, start.yaw);
  MarkCameraBehind(layout, "HorseRide/CamPos", start, 1.5f);
  // A course of 100 with a spacing of 22 gets round(4.55) = 5 checkpoints, 20 apart. Counting from
  // i + 1 leaves the start free and puts the last at the end. A course shorter than half the
  // spacing gets none.
  const int count = std::round(course.Length() / checkpointSpacing);
  for (int i = 0; i < count; ++i) {
    const float along = course.Length() * (i + 1) / count;
    layout.MarkStand(fmt::format("HorseRide/Checkpoints/{}", i), course.At(along),
                     course.YawAt(along));
  }
  // Clearings rather than a road, so nothing is painted on the soil, and scattering with `onRoads`
  // may still land here.
  for (const Vec2& point : course.Points(kCourseHalfWidth))
    layout.KeepClear(point, kCourseHalfWidth);
}

void AdBoard(Layout& layout, Vec3 centre, float yaw, float side) {
  // The marker's scale carries the side of the board, and the centre is used as given, without
  // being set on the ground.
  layout.Mark(NextPath(layout, "AdBoards/"), centre, {0, yaw, 0}).scale = Vec3(side);
}

void View(Layout& layout, std::string_view name, Vec3 eye, Vec3 target) {
  layout.MarkEye(fmt::format("Views/{}", name), eye, target);
}

}  // namespace dw::baker::markers
