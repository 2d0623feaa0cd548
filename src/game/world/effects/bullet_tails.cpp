/*
 * Draws the streaks of enemy shots with pooled trails that fly in a straight line. The factory
 * first works out a flight, to a part of the body for a hit or to a point beside the chest for a
 * miss, and then launches a tail along it. The tail moves itself each frame until its timer ends,
 * and recycles itself.
 */
#include "game/world/effects/bullet_tails.h"

namespace dw {
namespace {

constexpr float kMissSeconds = 3;
constexpr float kPointBlank = 2;  // metres over the ground

}  // namespace

void BulletTailCtrl::Describe(Fields& fields) {
  fields.Required("trailRenderer", trailRenderer);
  fields("hitSpeed", hitSpeed)("notHitSpeed", notHitSpeed)("time", time);
}

void BulletTailCtrl::SetBulletTail(Vec3 from, Vec3 to, BulletTailFactory& factory, bool isHit) {
  bulletFactory = factory;
  velocity = Normalised(to - from) * (isHit ? hitSpeed : notHitSpeed);
  // A hit lasts just as long as the way takes, so 35 m at 70 m/s gives half a second. For a miss,
  // `to` sets only the direction.
  m_TimeRegulator.ResetPeriodTime(isHit ? glm::distance(from, to) / hitSpeed : kMissSeconds);
  GetNode().SetPosition(from);
  trailRenderer->time = time;
  // Cleared after the move, so that no streak is drawn from the end of the last flight to the new
  // start.
  trailRenderer->Clear();
}

void BulletTailCtrl::PoolRecycle() {
  m_TimeRegulator.DisableRegulator();
  bulletFactory->Recycle(*this);
}

void BulletTailCtrl::OnUpdate() {
  GetNode().SetPosition(GetNode().Position() + velocity * Time::Delta());
  if (m_TimeRegulator.IsTimeEnd()) PoolRecycle();
}

void BulletTailFactory::GenerateEnemyBulletTail(Vec3 startPos, const BodyBones& player,
                                                bool isHit) {
  BulletTailCtrl* idle = tails.Unused().empty() ? nullptr : tails.Unused().back().Get();
  const Flight flight = GetBulletTail(startPos, player, isHit);
  BulletTailCtrl& tail = tails.Launch(idle, *BulletTailPrefab, GetNode());
  tail.SetBulletTail(flight.start, flight.to, *this, isHit);
}

BulletTailFactory::Flight BulletTailFactory::GetBulletTail(Vec3 startPos, const BodyBones& player,
                                                           bool isHit) {
  if (!player.UpperArm) return {};  // between two models
  const Vec3 chest = player.UpperArm->Position();
  // Height is left out, so a shooter 6 m above but 1.5 m away over the ground still counts as
  // point-blank.
  if (SquaredLength(Flattened(chest - startPos)) <= kPointBlank * kPointBlank) return {};
  return {startPos, isHit ? WoundPoint(player) : NearMissPoint(startPos, chest)};
}

Vec3 BulletTailFactory::WoundPoint(const BodyBones& player) {
  // The bounds are cumulative: 0.2 for the head, 0.2 for the neck, 0.4 for the upper arm and 0.1
  // for each leg. A missing part passes its share to the next one present, and past the last to
  // the upper arm, which GetBulletTail has already checked.
  const std::pair<float, const Node*> partsByDraw[] = {{0.2f, player.Head},
                                                       {0.4f, player.Neck},
                                                       {0.8f, player.UpperArm},
                                                       {0.9f, player.LLeg},
                                                       {kInfinity, player.RLeg}};
  const float draw = random.Value();
  for (const auto& [below, part] : partsByDraw) {
    if (draw < below && part) return part->Position();
  }
  return player.UpperArm->Position();
}

Vec3 BulletTailFactory::NearMissPoint(Vec3 startPos, Vec3 chest) {
  constexpr float kChestHeight = 1.3f;
  const float height = random.Range(0.5f, 2.5f);
  const float side = random.Value() < 0.5f ? 1 : -1;
  const float wide = random.Range(0.5f, 1);
  const Vec3 line = chest - startPos;
  // The sideways step is level and square to the shot. With the chest height taken off, the point
  // lies from 0.8 m below the chest to 1.2 m above it.
  return chest + Normalised(Vec3(-line.z, 0, line.x)) * side * wide + kUp * (height - kChestHeight);
}

}  // namespace dw
