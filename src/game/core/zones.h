// What a trigger zone tells the player's body, and the HUD's action button, about its place.
#pragma once

#include <optional>

#include "engine/scene/node.h"
#include "game/core/mission_kinds.h"

namespace dw {

// NearAnimal and NearNpc have no zone: they only give the action button its face.
NAMED_ENUM(ColliderType, Null, MissionMainSender, MissionBranchSender, ShootingPractice, QuickDraw,
           HorseRide, Dart, TwentyOne, DestinationArrive, SceneInOut_Bar, SceneInOut_Cell,
           SceneInOut_Canyon, SceneInOut_Cemetery, SceneInOut_Forest, SceneInOut_Mine,
           SceneInOut_NoviceVillage, NearAnimal, DropItem, NearNpc);

struct ColliderMissionParam {
  MissionUnlockType missionType;
  int missionID;
};

struct ColliderParam {
  ColliderType collideType = ColliderType::Null;
  std::optional<ColliderMissionParam> extraCollider;  // at a giver's post
  Ref<Node> followPoint;  // what the action button hangs over; for a drop, the drop itself
};

}  // namespace dw
