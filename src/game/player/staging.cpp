/*
 * Wraps the calls for camera, sound, effects and bodies that the player's states share. Most pass
 * straight through; Teleport and HangModel carry rules of their own, one about the agent and one
 * about the model's pose.
 */
#include "game/player/staging.h"

#include "game/device/audio_controller.h"
#include "game/overlay/ui_common.h"
#include "game/world/effects/effect_pool.h"

namespace dw {
namespace {

constexpr float kHitEffectSeconds = 1;

}  // namespace

void LevelCamera(float yaw) {
  constexpr float kPitch = 8;
  PlayCamera().SetRotation(FromEuler({kPitch, yaw, 0}));
}

void SetCameraFollowLook(bool follow) {
  PlayCamera().cameraTBOrbit->enableFollowPlayerLook = follow;
}

void PlaySound(AudioName sound) { AudioController::GetInstance()->PlaySound(sound, 1); }

void FlashBlack() { Overlay().uiScreenEffect->ShowScreenEffect(ScreenColorEffect::Black); }

void ShowHitEffect(Effects effect, Vec3 point) {
  GunParticalEffectsCtrl::GetInstance()->PlayEffect(effect,
                                                    {.pos = point, .duration = kHitEffectSeconds});
}

void StopAction(Player& body) {
  // A body without an animation controller is passed over.
  if (body.animationCtrl) body.animationCtrl->StopAnimationLayer1();
}

void Teleport(Player& body, Vec3 position, float yaw) {
  // The agent is off during the jump so that it takes no part in it. It is on afterwards even if
  // it was off before.
  body.SetNavMesEnable(false);
  body.SetPosition(position);
  body.SetRotation(yaw);
  body.SetNavMesEnable(true);
}

void HangModel(Player& body, Node& point) {
  body.Root->SetParent(&point, Keep::LocalPose);
  // The old offset would otherwise carry over to the new parent, so the model is set exactly on
  // the point at full size.
  body.Root->SetLocalPose(Vec3(0), kNoRotation, Vec3(1));
}

}  // namespace dw
