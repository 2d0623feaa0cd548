#include "game/world/camera/camera_orbit.h"

#include <functional>
#include <optional>
#include <span>

#include "engine/base/clock.h"
#include "engine/physics/physics.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/services/player_control.h"
#include "game/world/camera/camera_ctrl.h"

namespace dw {
namespace {

constexpr float kClearance = CameraTBOrbit::kClearance;
using Room = CameraTBOrbit::Room;
// Where there is room, it keeps this far from everything beside its line of sight too.
constexpr float kBerth = 0.35f;
// On foot, the cowboy's middle lies this far below the look point, and in the saddle his chest.
constexpr float kBodyBelowLookPoint = 1.05f;
// The horse's neck and head, which stand above its collider, in its own space: from where the neck
// leaves the chest, over its shoulders, to the nose 1.2 m ahead, and up to the tips of the ears.
constexpr Vec3 kHeadCentre{0, 1.8f, 0.52f}, kHeadSize{0.45f, 1, 1.35f};
// A face that looks down more steeply than this hangs over the camera; a less steep one is a wall.
constexpr float kFacingDown = 0.5f;  // the cosine from straight down
// Turning the orbit lower lifts the hat in the picture. It stays within this tangent above the
// middle, halfway to the top of the view.
constexpr float kHatAboveMiddle = 0.29f;
// Close before rock, the orbit turns lower until the cowboy's middle is within this tangent below
// the middle of the view, two thirds of the way to its bottom.
constexpr float kBodyBelowMiddle = 0.4f;
// Nearer than this to the centre, the camera sees too little of him to keep its berth.
constexpr float kCramped = 1.5f;
// With less room than this behind him the camera rises, to where it has this much, but never to
// look down more steeply than kSteepest.
constexpr float kRoomToRiseFor = 1.2f;
constexpr float kSteepest = 60, kRiseStep = 5;  // degrees
// A centre that has come this near where it is going rests there, on the berth that it was given.
constexpr float kSettled = 1e-3f;
// The balls that find walls, widest first, and the one that finds bars, which the camera may pass
// close beside.
constexpr float kWallBalls[] = {kBerth, kClearance}, kBarBalls[] = {kClearance};
// Seconds that a bar may stand in the line of sight before the camera comes in front of it.
constexpr float kBarredLongEnough = 0.3f;
// Within this of the lens, a post that the line of sight passes within the berth of stands large at
// the edge of the picture.
constexpr float kNearLens = 0.6f;
// Such a post hides nothing of the player, and walking along a fence each one stands there for a
// moment: it brings the camera in front only once it has stood there this many seconds.
constexpr float kBesideLongEnough = 1.5f;
// A horse called up from behind the cowboy walks into the line of sight for up to 0.7 s, and the
// screen is black 0.2 s after it halts.
constexpr float kHorsePassing = 1;

// How far a ball of a radius, 0 for the bare ray, goes along the line before it meets something.
using Sweep = std::function<std::optional<float>(float radius)>;

// A ball finds the wall that the view only grazes, and the wide one keeps a post or a hanging sign
// from filling a side of the picture. One that is stuck from the start tells nothing, and would
// leave the camera in the player's hat; then a narrower one, and last the bare ray, decide. A ball
// that stops the camera cuts the orbit's distance to where it stands, so that once the view swings
// clear of a bough or a post the camera glides out from there instead of jumping the ball's width.
Room RoomAlong(const Sweep& sweep, float length, std::span<const float> balls = kWallBalls) {
  for (const float radius : balls) {
    const auto ball = sweep(radius);
    if (!ball) return {length, kClearance};
    if (*ball > radius / 10) return {*ball, 0};
  }
  if (const auto hit = sweep(0)) return {std::max(*hit - kClearance, 0.f), kClearance};
  return {length, kClearance};
}

Room RoomAlong(Ray line, float length, LayerMask layers,
               std::span<const float> balls = kWallBalls) {
  if (layers.bits == 0) return {length, kClearance};
  return RoomAlong(
      [&](float radius) -> std::optional<float> {
        const auto hit = radius > 0
                             ? Physics::SphereCast(line, radius, length, layers, Triggers::Ignore)
                             : Physics::Raycast(line, length, layers, Triggers::Ignore);
        if (!hit) return std::nullopt;
        return hit->distance;
      },
      length, balls);
}

// In a tunnel the rock beside the line of sight would hold the camera within a stride of his hat,
// from where it sees nothing of him below it. There the berth gives way: out to where it is no
// longer cramped the camera keeps only its clearance, and beyond that its berth again, so that the
// room grows and shrinks smoothly as the view swings.
Room RoomBesideRock(Ray line, float length, LayerMask layers) {
  const Room wide = RoomAlong(line, length, layers);
  if (wide.distance >= std::min(kCramped, length)) return wide;
  const Room narrow = RoomAlong(line, length, layers, kBarBalls);
  if (narrow.distance <= wide.distance) return wide;
  return narrow.distance > kCramped ? Room{kCramped, 0} : narrow;
}

// Where the camera, standing `lens` along the line, must stand to have behind it every post within
// its berth of the line close to the lens. The ball sets out from farther than that, since one that
// starts beside a post passes through it. A post that close beside the player himself, as a
// banister that he stands against, is no reason to come in so far that he is lost from the picture:
// in front of it the camera would find the next post close before the lens, and the next, until it
// stood in his hat.
float BeforePostsBeside(Ray backward, float lens, LayerMask layers) {
  const float from = std::max(lens - kNearLens - kBerth, 0.f);
  const Ray near{backward.At(from), backward.direction};
  const auto hit = Physics::SphereCast(near, kBerth, lens - from, layers, Triggers::Ignore);
  if (!hit) return lens;
  const float post = glm::dot(hit->point - backward.origin, backward.direction);
  return Clamp(post - kClearance, std::min(kCramped, lens), lens);
}

// Where a line at least `radius` wide enters and leaves the neck and head, which are a box in the
// horse's own space.
std::optional<std::pair<float, float>> CrossesHead(Ray line, float length, float radius,
                                                   const Node& horse) {
  const Vec3 from = horse.ToLocal(line.origin);
  const Vec3 way = glm::inverse(horse.Rotation()) * line.direction;
  const Vec3 half = kHeadSize / 2.f + radius;
  float enter = 0, leave = length;
  for (int axis = 0; axis < 3; ++axis) {
    const float low = kHeadCentre[axis] - half[axis] - from[axis];
    const float high = kHeadCentre[axis] + half[axis] - from[axis];
    if (std::abs(way[axis]) < 1e-6f) {
      if (low > 0 || high < 0) return std::nullopt;
      continue;
    }
    const float a = low / way[axis], b = high / way[axis];
    enter = std::max(enter, std::min(a, b));
    leave = std::min(leave, std::max(a, b));
    if (enter > leave) return std::nullopt;
  }
  return std::pair(enter, leave);
}

// A ball that starts inside the neck and head has met them at once, and the bare ray that starts
// inside misses them.
Room RoomBeforeHead(Ray line, float length, const Node& horse) {
  return RoomAlong(
      [&](float radius) -> std::optional<float> {
        const auto crossing = CrossesHead(line, length, radius, horse);
        if (!crossing || (radius == 0 && crossing->first == 0)) return std::nullopt;
        return crossing->first;
      },
      length);
}

// Whether the camera, standing `lens` along the line, would be within its clearance of the horse.
// The body is a box, so a point is in it when balls sent along the line from either side both
// reach it.
bool InsideHorse(Ray backward, float lens, LayerMask layers, const Node* horse) {
  if (horse && CrossesHead({backward.At(lens), backward.direction}, 0, kClearance, *horse))
    return true;
  constexpr float kPastTheHorse = 10;
  const Ray in{backward.At(lens + kPastTheHorse), -backward.direction};
  return Physics::SphereCast(backward, kClearance, lens, layers, Triggers::Ignore) &&
         Physics::SphereCast(in, kClearance, kPastTheHorse, layers, Triggers::Ignore);
}

}  // namespace

float CameraTBOrbit::Range180(float angle) { return MathfVec::ChangeAngleIn180(angle); }

float CameraTBOrbit::ClampAngle(float angle, float min, float max) {
  const float middle = (min + max) / 2;
  return Clamp(middle + Range180(angle - middle), min, max);
}

void CameraTBOrbit::Describe(Fields& fields) {
  fields.Required("cameraCtrl", cameraCtrl)("collisionLayerMask", collisionLayerMask);
  fields("sightLayerMask", sightLayerMask)("horseLayerMask", horseLayerMask);
  fields("initialDistance", initialDistance)("XRotSpeed", XRotSpeed)("YRotSpeed", YRotSpeed);
  fields("clampYAngleRange", clampYAngleRange);
  fields("smoothZoomSpeed", smoothZoomSpeed)("smoothOrbitSpeed", smoothOrbitSpeed);
  fields("FollowEnemySmooth", FollowEnemySmooth)("FollowPlayerLookSpeed", FollowPlayerLookSpeed);
}

void CameraTBOrbit::Init() {
  const Vec3 angles = GetNode().Euler();
  yaw = angles.y;
  pitch = Range180(angles.x);
  SetDestAngleXY(angles.x, angles.y);
  distance = initialDistance;
  SetIdealDistance(initialDistance);
  Apply();
}

void CameraTBOrbit::OnDrag(Vec2 delta) {
  if (!cameraCtrl->LookTarget) return;
  const Vec2 centimetres = MathfVec::ScreenPosCM(delta);
  SetIdealYaw(idealYaw + centimetres.x * XRotSpeed);
  // Held short of a half turn, or a wild drag would come round at the opposite limit.
  SetIdealPitch(Clamp(idealPitch - centimetres.y * YRotSpeed, -180.f, 180.f));
}

void CameraTBOrbit::SetDis(float min, float max) {
  minDistance = min;
  maxDistance = max;
}

void CameraTBOrbit::SetXAngleRange(bool clampX, float minX, float maxX) {
  clampXAngleRange = clampX;
  minXAngle = minX;
  maxXAngle = maxX;
  SetIdealYaw(idealYaw);
}

void CameraTBOrbit::SetYAngleRange(float minY, float maxY) {
  minYAngle = minY;
  maxYAngle = maxY;
  SetIdealPitch(idealPitch);
}

void CameraTBOrbit::SetXAngle(float angle) {
  SetIdealYaw(angle);
  yaw = idealYaw;
}

void CameraTBOrbit::SetYAngle(float angle) {
  SetIdealPitch(angle);
  pitch = idealPitch;
}

void CameraTBOrbit::SetDestAngleXY(float xAngle, float yAngle) {
  SetDestAngleX(xAngle);
  SetDestAngleY(yAngle);
}

void CameraTBOrbit::SetIdealYaw(float angle) {
  idealYaw = clampXAngleRange ? ClampAngle(angle, minXAngle, maxXAngle) : angle;
}

void CameraTBOrbit::SetIdealPitch(float angle) {
  idealPitch = clampYAngleRange ? Clamp(Range180(angle), minYAngle, maxYAngle) : angle;
}

// After a cut nothing is passing by: the camera comes in front of bars at once.
void CameraTBOrbit::EnforceDistance() {
  UpdateIdealDistance(pitch);
  distance = idealDistance;
  barredFor = barsCloseFor = kBesideLongEnough;
  horseFor = kHorsePassing;
}

// Looking up from below brings the camera closer, which keeps it off the ground.
void CameraTBOrbit::UpdateIdealDistance(float forPitch) {
  const float closeness = forPitch < 0 ? -forPitch / (maxYAngle - minYAngle) : 0;
  SetIdealDistance(Lerp(maxDistance, minDistance, closeness));
}

void CameraTBOrbit::Apply() {
  const Node* lookPoint = cameraCtrl->LookTarget;
  if (!IsEnabled() || !lookPoint) return;

  panOffset = idealPanOffset;
  const Vec3 centre = lookPoint->Position() + panOffset;
  const float overHat = Overhead(centre);
  if (seeksRoom && !isPressing) SwingToRoom(centre - kUp * sunk);
  // Judged from the centre as it is before the cramp sinks it, which rising undoes.
  if (!isPressing)
    lift = Lerp(lift, RiseOutOfCramp(centre - kUp * overHat), smoothZoomSpeed * Time::Delta());

  Turn(*lookPoint, centre - kUp * sunk);
  UpdateIdealDistance(pitch);
  distance = Lerp(distance, idealDistance, smoothZoomSpeed * Time::Delta());

  // Under something low over the hat the centre sinks at once, and rises again as gently as the
  // camera backs out, so that riding past the end of a porch does not make it jump. For what hangs
  // over the camera's own way out it sinks as gently, since the camera is kept out of it meanwhile.
  const Vec3 back = -(FromEuler({pitch + lift, yaw, 0}) * kForward);
  const Ray unsunk{centre - kUp * overHat, back};
  const float goal =
      std::min(overHat + std::max(Overhang(unsunk), CloseBefore(unsunk)), kBodyBelowLookPoint);
  sunk = std::max(overHat, Lerp(sunk, goal, smoothZoomSpeed * Time::Delta()));
  if (std::abs(sunk - goal) < kSettled) sunk = goal;
  const Ray backward{centre - kUp * sunk, back};
  GetNode().SetPosition(backward.At(PullIn(backward)));
  if (aiming) {
    const Quat view = LookRotation(AimTargetPlayer->Position() - GetNode().Position());
    GetNode().SetEuler(TurnByItself(GetNode().Rotation(), view, FollowEnemySmooth));
  }
}

Vec3 CameraTBOrbit::Centre() const {
  const Vec3 lookPoint = cameraCtrl->LookTarget->Position();
  return IsEnabled() ? lookPoint + panOffset - kUp * sunk : lookPoint;
}

// A man shot down often lies against the cover that he fought from, where the camera would look
// at his hat from a hand's width. It swings to the nearest side with room for the orbit's distance,
// or failing that to the roomiest, if that is worth the turn.
void CameraTBOrbit::SwingToRoom(Vec3 centre) {
  constexpr float kStep = 15;            // degrees
  constexpr float kWorthTurning = 0.5f;  // metres more room
  const auto roomAt = [&](float yaw) {
    const Vec3 back = -(FromEuler({idealPitch, yaw, 0}) * kForward);
    return RoomAlong({centre, back}, idealDistance, collisionLayerMask).distance;
  };
  const float here = roomAt(idealYaw);
  if (here >= idealDistance) return;
  float best = idealYaw, most = here + kWorthTurning;
  for (float turn = kStep; turn <= 180; turn += kStep) {
    for (const float yaw : {idealYaw + turn, idealYaw - turn}) {
      const float room = roomAt(yaw);
      if (room >= idealDistance) return SetIdealYaw(yaw);
      if (room > most) {
        best = yaw;
        most = room;
      }
    }
  }
  SetIdealYaw(best);
}

// With his back to a wall or a rock face, or against a banister, the camera would stand within a
// stride of his hat and show nothing of where he is going. It rises instead, as little as gives it
// room, and looks down over his shoulder; where no rise gives it room, as under a tunnel's roof,
// it stays as it was rather than look at the ground. It never swings round by itself, since the
// player walks where it looks: rising leaves his way as he set it. While he holds it the rise stays
// as it is, so that it never takes back what his hand does.
float CameraTBOrbit::RiseOutOfCramp(Vec3 centre) {
  const float enough = std::min(kRoomToRiseFor, idealDistance);
  const auto lineAt = [&](float rise) {
    return Ray{centre, -(FromEuler({pitch + rise, yaw, 0}) * kForward)};
  };
  const auto barsAt = [&](float rise) {
    return RoomAlong(lineAt(rise), enough, sightLayerMask, kBarBalls).distance;
  };
  // A post that crosses his line for a moment is looked past, as ever, but one that stays there
  // would bring the camera in front of it, into his hat.
  barsCloseFor = barsAt(0) < enough ? barsCloseFor + Time::Delta() : 0;
  const bool barsCount = barsCloseFor >= kBarredLongEnough;
  const auto roomAt = [&](float rise) {
    const float walls = RoomBesideRock(lineAt(rise), idealDistance, collisionLayerMask).distance;
    return barsCount ? std::min(walls, barsAt(rise)) : walls;
  };
  float below = 0, roomBelow = roomAt(0);
  if (roomBelow >= enough) return 0;
  for (float rise = kRiseStep; pitch + rise <= kSteepest; rise += kRiseStep) {
    const float room = roomAt(rise);
    // Between two steps the rise is in proportion, so that it grows smoothly as the room shrinks.
    if (room >= enough) return below + kRiseStep * (enough - roomBelow) / (room - roomBelow);
    below = rise;
    roomBelow = room;
  }
  return 0;
}

// A rider's hat can be up against a porch roof or under a balcony, where a camera that turned
// about it would stand inside the boards or see nothing but their underside. The centre goes down
// toward the body until it has its berth. It never goes through the ground: the look point of a
// man lying there is a hand's width above it, and a camera sunk below would see only the sky.
float CameraTBOrbit::Overhead(Vec3 centre) const {
  const auto floor =
      Physics::Raycast({centre, -kUp}, kBodyBelowLookPoint, collisionLayerMask, Triggers::Ignore);
  const float body = floor ? std::max(floor->distance - kClearance, 0.f) : kBodyBelowLookPoint;
  const Ray up{centre - kUp * body, kUp};
  return body - RoomAlong(up, body, collisionLayerMask).distance;
}

// Boughs that spread wide over a rider leave his hat room, but a camera that looks down swings up
// behind him and meets their underside just behind the hat. What it meets is taken for a level
// ceiling, under which each metre that the centre goes down gives the camera 1 / rise metres more,
// until it has the orbit's full distance; but no lower than keeps the hat in the picture.
float CameraTBOrbit::Overhang(Ray backward) const {
  const float rise = backward.direction.y, run = std::sqrt(1 - rise * rise);
  if (rise <= 0) return 0;
  const auto hit =
      Physics::SphereCast(backward, kBerth, idealDistance, collisionLayerMask, Triggers::Ignore);
  if (!hit || -hit->normal.y < kFacingDown) return 0;
  const float full = (idealDistance - hit->distance) * rise;
  // Sunk by s, the hat stands s * run above the middle of the view and, under that ceiling,
  // hit->distance + s * run * run / rise in front of the camera.
  const float steepness = rise - kHatAboveMiddle * run;
  if (steepness <= 0) return full;
  return std::min(full, kHatAboveMiddle * hit->distance * rise / (run * steepness));
}

// Held close before rock, as in a tunnel or with his back to a wall, a camera that looked at the
// hat would have the rest of him hang below the picture, and looking down from higher up would show
// only the crown of the hat. The orbit turns lower instead, toward his middle, as far as keeps the
// hat in the picture.
float CameraTBOrbit::CloseBefore(Ray backward) const {
  const float room = RoomBesideRock(backward, idealDistance, collisionLayerMask).distance;
  const float rise = backward.direction.y, run = std::sqrt(1 - rise * rise);
  // Sunk by s, the middle stands kBodyBelowLookPoint - s below the middle of the view, and the hat
  // s above it. What the orbit's own distance leaves below the picture, as when it looks up from
  // low down, is as it always was; only what the rock takes away is made good.
  const auto toMiddle = [&](float away) {
    return kBodyBelowLookPoint -
           kBodyBelowMiddle * away / std::max(run - kBodyBelowMiddle * rise, 1e-3f);
  };
  const float hatInView = kHatAboveMiddle * room / (run + kHatAboveMiddle * rise);
  return Clamp(toMiddle(room) - std::max(toMiddle(idealDistance), 0.f), 0.f, hatInView);
}

// Turned to an aim target, the orbit turns to the line from the centre to him, and the view to
// the line from the lens: the same line, unless the camera has risen out of a cramp, when it looks
// down at him from above.
void CameraTBOrbit::Turn(const Node& lookPoint, Vec3 centre) {
  AimTargetPlayer = services::PlayerControl().GetAimTargetForCamera();
  aiming = !isPressing && AimTargetPlayer && AimTargetPlayer->IsLive();
  if (aiming) {
    const Vec3 target = AimTargetPlayer->Position();
    const Quat orbit = FromEuler({pitch, yaw, 0});
    const Vec3 angles = TurnByItself(orbit, LookRotation(target - centre), FollowEnemySmooth);
    SetXAngle(angles.y);
    SetYAngle(angles.x);
  } else if (!isPressing && enableFollowPlayerLook) {
    lift = 0;
    const Vec3 facing = lookPoint.Euler();
    const Vec3 angles = TurnByItself(
        GetNode().Rotation(), FromEuler({idealPitch, facing.y, facing.z}), FollowPlayerLookSpeed);
    GetNode().SetEuler(angles);
    SetXAngle(angles.y);
    SetYAngle(angles.x);
  } else {
    const float fraction = smoothOrbitSpeed * Time::Delta();
    yaw = LerpAngle(yaw, idealYaw, fraction);
    pitch = LerpAngle(pitch, idealPitch, fraction);
    GetNode().SetEuler({pitch + lift, yaw, 0});
  }
}

Vec3 CameraTBOrbit::TurnByItself(Quat from, Quat goal, float rate) {
  const Vec3 angles = ToEuler(Slerp(from, goal, rate * Time::Delta()));
  // The shortest arc between two level views is not level, and would tip the horizon.
  return {angles.x, angles.y, 0};
}

float CameraTBOrbit::PullIn(Ray backward) {
  Room room = RoomBesideRock(backward, distance, collisionLayerMask);
  if (horseInTheWay) room = BeforeHorse(backward, room);
  const auto bars = BeforeBars(backward, room.distance);
  if (bars && *bars < room.distance) room = {*bars, 0};
  distance = std::min(distance, room.distance + room.standoff);
  return standing = room.distance;
}

// The horse's body stands lower than the look point over the cowboy's hat, so the line of sight
// passes over its back while the body fills the picture: it is kept out of the line to his middle.
// Its neck and head are kept out of the line of sight itself. A horse that walks into the view, as
// one called up from behind him does until he swings into the saddle, is looked past meanwhile as
// bars are, with the camera backing out no further; but the camera never stands inside it.
CameraTBOrbit::Room CameraTBOrbit::BeforeHorse(Ray backward, Room room) {
  const auto play = PlayState::GetInstance();
  const Node* horse = play ? play->horseNode.Get() : nullptr;
  if (horse && !horse->IsLive()) horse = nullptr;
  const Ray toBody{backward.origin - kUp * kBodyBelowLookPoint, backward.direction};
  Room before = RoomAlong(toBody, distance, horseLayerMask);
  if (horse) {
    const Room beforeHead = RoomBeforeHead(backward, distance, *horse);
    if (beforeHead.distance < before.distance) before = beforeHead;
  }
  if (before.distance >= room.distance) {
    horseFor = 0;
    return room;
  }
  horseFor += Time::Delta();
  const float hold = std::min(standing, room.distance);
  if (horseFor < kHorsePassing && !InsideHorse(backward, hold, horseLayerMask, horse))
    return {hold, 0};
  return before;
}

// Bars, rails and posts are thin. The camera keeps only its clearance from them, save from those
// close beside the lens, and looks past one that crosses its line of sight for a moment, as when
// the player runs past a post, rather than jump in front of it and glide back out. Meanwhile it
// backs out no further. One that stands in the line for longer brings it in front, and it never
// backs out past one.
std::optional<float> CameraTBOrbit::BeforeBars(Ray backward, float reach) {
  const float line = RoomAlong(backward, reach, sightLayerMask, kBarBalls).distance;
  const float room = sightLayerMask.bits ? BeforePostsBeside(backward, line, sightLayerMask) : line;
  if (room >= reach) {
    barredFor = 0;
    return std::nullopt;
  }
  barredFor += Time::Delta();
  const float longEnough = line < reach ? kBarredLongEnough : kBesideLongEnough;
  return barredFor >= longEnough ? room : std::min(standing, reach);
}

}  // namespace dw
