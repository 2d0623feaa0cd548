/*
 * Turns named clip events into sounds. Footsteps and hooves sound only when the listener's node is
 * the one that the play state holds as the player or his horse, so the same clips on other bodies
 * stay silent. The hammer may come from any body.
 */
#include "game/characters/animation/animation_events_listener.h"

#include "game/core/play_state.h"
#include "game/device/audio_controller.h"

namespace dw {
namespace {

constexpr float kHammerRange = 15;    // metres
constexpr float kHammerStart = 0.4f;  // seconds into the sound

}  // namespace

void AnimationEventsListener::OnClipEvent(std::string_view name) {
  const PlayState* play = PlayState::GetInstance();
  AudioController* audio = AudioController::GetInstance();
  if (!play || !audio || !player) return;

  if (name == kLeftFoot && player == play->playerNode) {
    audio->PlaySound(AudioName::player_go_left, 1);
  } else if (name == kRightFoot && player == play->playerNode) {
    audio->PlaySound(AudioName::player_go_right, 1);
  } else if (name == kHorseTurn && player == play->horseNode) {
    audio->PlaySound(AudioName::horse_go, 1);
  } else if (name == kHammer && play->playerNode) {
    const float distance = glm::distance(play->ControlledNode().Position(), player->Position());
    // At 6 metres the last argument below is 1 - 6 / 15 = 0.6; returning from 15 metres on keeps
    // it above zero.
    if (distance >= kHammerRange) return;
    audio->PlaySoundStart(AudioName::npc_smith, kHammerStart, 1 - distance / kHammerRange);
  }
}

}  // namespace dw
