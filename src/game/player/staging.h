// The short words in which the player's states and their helpers direct bodies, camera and sound.
#pragma once

#include "game/characters/body/body_clips.h"
#include "game/core/audio_names.h"
#include "game/core/effects.h"
#include "game/core/play_state.h"
#include "game/data/loadout.h"
#include "game/world/camera/camera_ctrl.h"

namespace dw {

inline PlayState& Play() { return *PlayState::GetInstance(); }
inline MyPlayerRealtimeData& Loadout() { return MyPlayerLoader::GetMyPlayerRealtimeData(); }
inline CameraCtrl& PlayCamera() { return *CameraCtrl::GetInstance(); }

inline void SetCameraSituation(CameraTBOrbitPos situation) { PlayCamera().SetTarget(situation, 1); }
// A cut to a view of the way ahead, after a scene that left the camera looking elsewhere.
void LevelCamera(float yaw);
// Whether the camera swings round behind the horse by itself.
void SetCameraFollowLook(bool follow);

void PlaySound(AudioName sound);
void FlashBlack();
// From the start of that flash until the screen is fully black, and a jump goes unseen.
constexpr float kBlackoutSeconds = 0.2f;
// The puff of a hit.
void ShowHitEffect(Effects effect, Vec3 point);

inline void FadeTo(Player& body, AnimationType clip, float fade = AnimationCtrl::kCrossFadeTime) {
  BodyClips(body).Play(clip, {.fade = fade});
}
inline void CutTo(Player& body, AnimationType clip) { FadeTo(body, clip, 0); }
// Stops whatever plays over the body's movement.
void StopAction(Player& body);

// A jump, after which the body's agent is on.
void Teleport(Player& body, Vec3 position, float yaw);
inline void Teleport(Player& body, const Node& anchor) {
  Teleport(body, anchor.Position(), anchor.Euler().y);
}
// Moves only the model: the body stays where it is.
void HangModel(Player& body, Node& point);

}  // namespace dw
