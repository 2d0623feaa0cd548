// A fighting scene in miniature: a user, a camera, and bodies whose every clip lasts a second.
#pragma once

#include "game/characters/body/player.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/core/play_state.h"
#include "game/device/audio_controller.h"
#include "support/mock_services.h"
#include "support/support.h"

namespace dw::test {

class BodyTest : public testing::Test {
 protected:
  BodyTest();

  // With the bones of a man, or of a horse, whatever its kind.
  static Player& MakeBody(AnimalType kind, Vec3 position = Vec3(0),
                          PlayerBaseType type = PlayerBaseType::EnemyNPC);
  // Makes whichever nodes of the path are missing.
  static Node& Grow(Node& from, std::string_view path);
  static Node& Arm(Player& body, GunType type);
  static AudioSource& Sound(AudioName name);

  // Whole frames, each beginning with the game's step.
  void Step(int frames = 1);
  void StepFor(float seconds) { Step(RoundToInt(seconds / kFrame)); }

  testing::NiceMock<MockHud> hud;
  testing::NiceMock<MockBloodBars> bloodBars;
  testing::NiceMock<MockMapIcons> mapIcons;
  testing::NiceMock<MockPlayerControl> playerControl;

  PlayState& play = Node::Create("Game").Add<PlayState>();
  EnemyFactory& others = play.GetNode().Add<EnemyFactory>();
  Node& camera = Node::Create("Camera");
  Player& user = MakeBody(AnimalType::Cowboy, Vec3(0), PlayerBaseType::Cowboy);
};

inline AnimationType Movement(const Player& body) {
  return body.animationCtrl->GetCurrentAnimationType();
}

inline AnimationType Action(const Player& body) {
  return body.animationCtrl->GetCurrentAnimationTypeLayer1();
}

}  // namespace dw::test
