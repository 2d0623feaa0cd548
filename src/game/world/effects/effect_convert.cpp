#include "game/world/effects/effect_convert.h"

namespace dw::EffectConvert {
namespace {

using Look = EffectType;
using Zone = ColliderType;
using enum Effects;

struct Row {
  Effects effect;
  Look look;
  Zone zone;
};

constexpr Row kRows[] = {
    {GunHitWood, Look::GunHitWood, Zone::Null},
    {GunHitBlood, Look::GunHitBlood, Zone::Null},
    {MissionMainEffect, Look::MissionReceiveEffect, Zone::MissionMainSender},
    {MissionBranchEffect, Look::MissionReceiveEffect, Zone::MissionBranchSender},
    {ShootPracticeEffect, Look::MiniGameEffect, Zone::ShootingPractice},
    {QuickDrawEffect, Look::MiniGameEffect, Zone::QuickDraw},
    {HorseRideEffect, Look::MiniGameEffect, Zone::HorseRide},
    {DartEffect, Look::MiniGameEffect, Zone::Dart},
    {TwentyOneEffect, Look::MiniGameEffect, Zone::TwentyOne},
    {DestinationEffect, Look::DestinationEffect, Zone::DestinationArrive},
    {Gunshoot_Pistol, Look::Gunshoot_Pistol, Zone::Null},
    {Gunshoot_Rifle, Look::Gunshoot_Rifle, Zone::Null},
    {Gunshoot_Shotgun, Look::Gunshoot_Shotgun, Zone::Null},
    {SceneInOut_Cell_Transmit, Look::SceneTransmit, Zone::SceneInOut_Cell},
    {SceneInOut_Canyon_Transmit, Look::SceneTransmit, Zone::SceneInOut_Canyon},
    {SceneInOut_Bar_Door, Look::SceneOpenDoor, Zone::SceneInOut_Bar},
    {SceneInOut_Cemetery_Transmit, Look::SceneTransmit, Zone::SceneInOut_Cemetery},
    {SceneInOut_Forest_Transmit, Look::SceneTransmit, Zone::SceneInOut_Forest},
    {SceneInOut_Forest_Door, Look::SceneOpenDoor, Zone::SceneInOut_Forest},
    {SceneInOut_Mine_Door, Look::SceneOpenDoor, Zone::SceneInOut_Mine},
    {SceneInOut_NoviceVillage_Transmit, Look::SceneTransmit, Zone::SceneInOut_NoviceVillage},
    {SceneInOut_NoviceVillage_Door, Look::SceneOpenDoor, Zone::SceneInOut_NoviceVillage},
};

Row RowOf(Effects effect) {
  for (const Row& row : kRows) {
    if (row.effect == effect) return row;
  }
  return {};
}

}  // namespace

EffectType ToEffectType(Effects effect) { return RowOf(effect).look; }
ColliderType ToColliderType(Effects effect) { return RowOf(effect).zone; }

}  // namespace dw::EffectConvert
