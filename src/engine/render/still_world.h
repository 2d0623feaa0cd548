// While play stands still, the world that the screen's cameras draw looks the same from one frame
// to the next, so that its picture need be drawn only once and can be shown again.
//
// The rule: the world stands still while the time scale is 0, which stops all that moves on game
// time, and no camera that draws to the screen blends its frames into each other. Its look is then
// a fingerprint of everything that drawing it reads:
//   - the screen's size and samples;
//   - the cameras in their order, each with its pose, projection, mask, cull distances and clear;
//   - the current environment, its version and all of its atmosphere;
//   - every running renderer on a layer that one of the cameras draws: its pose and matrices, mesh,
//     material and its version, its textures and their versions, and what else it draws from
//     (the particles of a system, the points of a ribbon), through Renderer::AddLook;
//   - the triangles of the cameras' overlays, such as signs in the world.
// So whatever moves on real time while play is frozen (particles stepped on it, a model turned by
// hand, a board that is given another picture, a sign in the world that fades) changes the look in
// the frame in which it moves, and that frame is drawn live. A texture that a camera draws into is
// never still, and keeps the world live wherever a renderer shows it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/render/camera.h"

namespace dw {

// Empty while the world may be moving.
std::optional<uint64_t> StillWorldLook(std::span<Camera* const> screenCameras,
                                       std::span<const DrawList> overlays, int samples);

}  // namespace dw
