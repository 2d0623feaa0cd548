// The shipped camera rig and effects, around a cowboy and a horse that are only nodes.
#pragma once

#include "engine/scene/template.h"
#include "game/core/play_state.h"
#include "game/core/regulators.h"
#include "game/world/camera/camera_ctrl.h"
#include "game/world/components.h"
#include "support/mock_services.h"
#include "support/support.h"

namespace dw::test {

class RigTest : public testing::Test {
 protected:
  RigTest() {
    RegisterWorldComponents();
    play.playerNode = cowboy;
    play.horseNode = horse;
    Template::Load("Prefabs/CameraRig").Instantiate();
    Template::Load("Prefabs/Effects").Instantiate();
    rig = CameraCtrl::GetInstance();
    rig->Init(cowboy, Vec3(0));
    rig->SetTarget(CameraTBOrbitPos::RunWithoutHorse);
  }

  // Frames in which game time runs too.
  static void Play(float seconds) {
    for (int frame = 0; frame < RoundToInt(seconds / kFrame); ++frame) {
      GameCtrlData::Advance(kFrame);
      StepFrames();
    }
  }

  testing::NiceMock<MockPlayerControl> playerControl;
  PlayState& play = Node::Create("Game").Add<PlayState>();
  Node& cowboy = Node::Create("Cowboy");
  Node& horse = Node::Create("Horse");
  Ref<CameraCtrl> rig;
};

}  // namespace dw::test
