// What several kinds of step do alike.
#pragma once

#include <any>
#include <optional>

#include "game/core/windows.h"
#include "game/core/zones.h"
#include "game/data/mission_steps.h"
#include "game/missions/mission_entity.h"

namespace dw {

// A missing body hears nothing.
void Tell(const MissionEntity& entity, const Player* body, FSMMessageType message,
          std::any extraInfo = {});
void TellPlayer(const MissionEntity& entity, FSMMessageType message);
void OpenMissionPage(MissionRelateWindows page);

// The step's post, or the exit that leads toward its scene.
std::optional<Vec3> WayTo(const MissionPlaceOriData& step);
// Marks the goal on the minimap, and has the route drawn from the next refresh on.
void GuideTo(MissionEntity& entity, std::optional<Vec3> goal);
void BeginRoute(MissionEntity& entity);
// Call every frame; it redraws twice a second.
void RefreshRoute(MissionEntity& entity);

// In the ground plane. A missing body is infinitely far away.
Vec3 OffsetToPlayer(const Player& body);
float SquaredDistanceToPlayer(const Player* body);

// Keeps the action button over the step's target while the player is near. True as it appears.
bool UpdatePrompt(MissionEntity& entity, bool isNear, ColliderType face);
void HidePrompt(MissionEntity& entity);

// The victim that the telegram reports, now counted and off the list; null if it was no enemy of
// the step.
PlayerBase* TakeKill(MissionEntity& entity, const Telegram& telegram);
// Anything but a horse or an animal.
bool IsPerson(const Player& body);

}  // namespace dw
