// The nodes by which the game finds things in a place. Every place has "ModelInitPos", an exit, a
// spawn area, shoot positions and three views. Numbered children count from 0.
#pragma once

#include "baker/places/layout.h"
#include "game/core/scenes.h"

namespace dw::baker::markers {

struct Stance {
  Spot spot;
  float yaw = 0;
};

// "ModelInitPos", where new bodies wait: choose somewhere out of sight.
void ModelInitPos(Layout& layout, Spot spot);

// "Exits/<type>" is the pose of arrival, which faces into the place, with "CameraInitPos" behind
// it. Its "TransmitEffect" is the portal, `portalBehind` metres back and facing the same way. The
// first exit is the entrance, from which everything must be reachable.
void Exit(Layout& layout, SceneInOutType type, Stance arrival, float portalBehind = 5);

// "Posts/<type>", with "PlayerTrans" `approach` metres before it and facing it, and "CamereTrans"
// behind that. Returns the post, whose `stands` is to be cleared behind a counter.
Marker& Post(Layout& layout, ScenePosType type, Stance stance, float approach = 2.5f);

// "SpawnAreas/<type>/<n>": points at least 1.5 m apart.
void SpawnArea(Layout& layout, ScenePosType type, Spot centre, float radius, int count);
// "ShootPositions/Cover<n>" behind what hides a crouching gunman from the centre, "Wall<n>" behind
// what hides a standing one, and "Open<n>".
void ShootPositions(Layout& layout, Spot centre, float radius, int count);

// "Activities/<kind><n>/Targets/<n>", where townsfolk go and first appear. A wander line has two
// or more targets, a door is faced, and a seat is the only kind that is off the navigation mesh.
enum class ActivityKind { WanderLine, Disapear, CrowdOfOnlook, Sitting };
void Activity(Layout& layout, ActivityKind kind, const std::vector<Stance>& targets);

// "Eagles/leftDown" and "rightTop".
void Eagles(Layout& layout, Rect area, float y);

// "QuickDraw/": "MissionReceivePos", "DrawCenterPos", and "PlayerDrawPos", "PlayerStartPos",
// "EnemyDrawPos" and "EnemyStartPos". The player looks along the centre's yaw. It needs level,
// empty ground for 6 m around.
void Duel(Layout& layout, Stance post, Stance centre);

// "HorseRide/": "MissionReceivePos", "PlayerPos" and "CamPos" at the start of the course, and
// "Checkpoints/<n>" along it, each facing onward. The last is the finish.
void Race(Layout& layout, Stance post, const Path& course, float checkpointSpacing = 22);

// "AdBoards/<n>": a square of this side that faces its -Z, just off a wall. The boards go into the
// scene's ad template rather than the scene.
void AdBoard(Layout& layout, Vec3 centre, float yaw, float side);

// "Views/<name>", for pictures of the place: three from about 2.2 m up, and one called "above".
void View(Layout& layout, std::string_view name, Vec3 eye, Vec3 target);

}  // namespace dw::baker::markers
