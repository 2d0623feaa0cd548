// Finding the places that missions name, and marking them on the minimap.
#pragma once

#include <optional>

#include "engine/base/maths.h"
#include "game/core/scenes.h"

namespace dw {

class Node;

// Both log a place that this scene lacks. The mission then shows no way, but can be given up.
std::optional<Vec3> FindPost(ScenePosType post);
std::optional<Vec3> FindExitToward(GameScenes scene);

void ShowArrivalIcon(Vec3 position);
// Those at fixed positions; one that follows a node goes by that node.
void RemoveArrivalIcons();
void RemoveArrivalIcon(Node* followed);
void ClearRoute();
// The route and the fixed arrival icons.
void ClearGuidance();

}  // namespace dw
