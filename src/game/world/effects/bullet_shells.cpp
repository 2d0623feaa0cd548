/*
 * Throws spent shells out sideways and moves them by hand until their time is up. The factory
 * picks a prefab by bullet type, looks for an idle shell of the same kind and launches it;
 * SetRunningDir then gives it a fresh flight. From there the shell moves itself each frame and
 * finally hands itself back to the factory's pool.
 */
#include "game/world/effects/bullet_shells.h"

namespace dw {
namespace {

constexpr float kShellSeconds = 3;
constexpr float kGravity = 9.8f;
constexpr float kLeastRise = 0.2f, kMostRise = 0.4f;  // for each metre sideways

}  // namespace

void BulletShellCtrl::Describe(Fields& fields) {
  fields("bulletShellType", bulletShellType)("horDcc", horDcc)("rotateSpeed", rotateSpeed);
  fields("HorMinSpeed", HorMinSpeed)("HorMaxSpeed", HorMaxSpeed);
}

void BulletShellCtrl::SetRunningDir(Vec3 startPos, Vec3 direction, BulletShellFactory& factory) {
  Random& random = factory.random;
  bulletFactory = factory;
  timeRegulator.ResetPeriodTime(kShellSeconds);
  GetNode().SetPosition(startPos);
  HorSpeed = random.Range(HorMinSpeed, HorMaxSpeed);
  HorDir = Normalised(Vec3(direction.x, random.Range(kLeastRise, kMostRise), direction.z));
  // A reused shell still has the fall speed of its last flight, about 29 m/s after three seconds,
  // so it must start again from zero.
  VerSpeed = 0;
  rotateEuler = Normalised(Vec3{random.Range(-1, 1), random.Range(-1, 1), random.Range(-1, 1)});
}

void BulletShellCtrl::OnUpdate() {
  const float seconds = Time::Delta();
  Node& node = GetNode();
  node.SetPosition(node.Position() + (HorDir * HorSpeed - kUp * VerSpeed) * seconds);
  node.SetRotation(
      glm::normalize(node.Rotation() * FromEuler(rotateEuler * rotateSpeed * seconds)));
  // The floor stops drag from turning the shell back: at the default 0.5, one thrown at 1 m/s has
  // stopped after two seconds of its three.
  HorSpeed = std::max(HorSpeed - horDcc * seconds, 0.f);
  VerSpeed += kGravity * seconds;
  if (timeRegulator.IsTimeEnd()) bulletFactory->Recycle(*this);
}

void BulletShellFactory::Describe(Fields& fields) {
  fields.Required("BulletShellPistolPrefab", BulletShellPistolPrefab);
  fields.Required("BulletShellShotgunPrefab", BulletShellShotgunPrefab);
}

void BulletShellFactory::GenerateBulletShell(BulletType bulletType, Vec3 startPos, Vec3 heading) {
  const BulletShellCtrl& pattern =
      bulletType == BulletType::Shotgun ? *BulletShellShotgunPrefab : *BulletShellPistolPrefab;
  // Both kinds of shell share one pool, so an idle one fits only if its type matches the prefab's.
  const auto fitting = std::ranges::find_if(shells.Unused(), [&](const auto& shell) {
    return shell->bulletShellType == pattern.bulletShellType;
  });
  BulletShellCtrl* idle = fitting != shells.Unused().end() ? fitting->Get() : nullptr;
  BulletShellCtrl& shell = shells.Launch(idle, pattern, GetNode());
  shell.SetRunningDir(startPos, GetBulletShellDir(heading), *this);
}

}  // namespace dw
