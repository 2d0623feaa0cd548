/*
 * Checks how the nodes of a scene decide where the player and the camera start, where a mission's
 * marker hangs and what a named position resolves to. Enter builds a bare scene and sets the
 * current one, and each test then asks the controllers. Since anchors differ in x, a position
 * tells which exit was chosen.
 */
#include "app/wiring.h"
#include "engine/scene/template.h"
#include "game/core/scene_status.h"
#include "game/data/save/game_data_save.h"
#include "game/world/exits.h"
#include "game/world/posts.h"
#include "support/support.h"

namespace dw {
namespace {

using enum GameScenes;
using test::Near;

// Each anchor stands at its own x, with its camera 1 m above.
class Anchors : public testing::Test {
 protected:
  Anchors() { WireGame({}); }

  // Clears the scene before, so references from an earlier call must not be used after it. The
  // controller is added last, when its anchors already exist.
  static SceneInOutPosCtrl& Enter(GameScenes scene, std::initializer_list<const char*> exits) {
    Scene::Clear();
    SceneStatus::currentScene = scene;
    Node& holder = Node::Create("Exits");
    for (const char* name : exits) {
      Node& anchor = Node::Create(name, &holder);
      // The count already includes this anchor, so the first stands at x = 1 and the second at 2.
      anchor.SetPosition({holder.ChildCount(), 0, 0});
      Node::Create("CameraInitPos", &anchor).SetLocalPosition(kUp);
      Node::Create("TransmitEffect", &anchor);
    }
    // Far from the exits at x = 50, so that a start here cannot be taken for one of them.
    Template::FromText(
        R"({"position": [50, 0, 0], "components": {"ModelInitPos": {}, "ScenePosCtrl": {}, "MissionPosCtrl": {}},
        "children": [{"name": "Canyon_MissionEnemyA"}, {"name": "Forest_MissionEnemyA"}]})")
        .Instantiate();
    return holder.Add<SceneInOutPosCtrl>();
  }
};

TEST_F(Anchors, ThePlayerAndTheCameraStartByTheWayThePlayerCame) {
  // Put in before each call, so that -1 in the result shows that the call left its argument alone.
  constexpr Vec3 kSaved{7, 8, 9}, kUntouched{-1};
  struct Case {
    GameScenes from;
    bool hasSavedPose;
    Vec3 player, camera;
  };
  // Coming from Canyon itself gives the saved position even without the flag. From Null the flag
  // decides between that and the post at x = 50. Cell has no anchor here, so nothing is written.
  const Case cases[] = {
      {Cemetery, true, {1, 0, 0}, {1, 1, 0}}, {Forest, true, {2, 0, 0}, {2, 0, 0}},
      {Canyon, false, kSaved, kSaved},        {Null, true, kSaved, kSaved},
      {Null, false, {50, 0, 0}, kUntouched},  {Cell, true, kUntouched, kUntouched},
  };
  const SceneInOutPosCtrl& exits = Enter(Canyon, {"ToCemetery", "ToForest"});
  GameDataSave::CurrentPlayerPosition = kSaved;
  for (const Case& c : cases) {
    SceneStatus::lastFightingScene = c.from;
    GameDataSave::PlayerHasBurn = c.hasSavedPose;
    Vec3 player = kUntouched, camera = kUntouched;
    Quat rotation;
    exits.GetSceneInOutPlayerPos(player, rotation);
    exits.GetSceneInOutCameraPos(camera, rotation);
    EXPECT_TRUE(Near(player, c.player)) << EnumName(c.from);
    EXPECT_TRUE(Near(camera, c.camera)) << EnumName(c.from);
  }
}

TEST_F(Anchors, TheMissionMarkerHangsOverTheExitOfTheFirstHop) {
  SceneInOutPosCtrl& bar = Enter(Bar, {"ToNoviceVillage"});
  bar.CreateMissionHints(Mine, MissionUnlockType::Main);
  const Ref<Node> marker = Scene::Find("MissionMainEffect");
  EXPECT_TRUE(Near(marker->Position(), {1, 1.5f, 0.1f}));
  // The mission is now in the scene where the player already is, so no exit leads to it and the
  // marker is hidden.
  bar.CreateMissionHints(Bar, MissionUnlockType::Main);
  EXPECT_FALSE(marker->IsActive());

  // Mine is reached by way of Forest, the second anchor, hence x = 2.
  Enter(Canyon, {"ToCell", "ToForest"}).CreateMissionHints(Mine, MissionUnlockType::Branch);
  EXPECT_TRUE(Near(Scene::Find("MissionSideEffect")->Position(), {2, 2, 0.1f}));
  EXPECT_TRUE(Near(Scene::Find("MissionSideEffect")->LocalScale(), Vec3(2)));
}

TEST_F(Anchors, NamedPositionsResolveToExitsAndPostsButNotToSpawnAreas) {
  Enter(Canyon, {"ToNoviceVillage", "ToForest"});
  const ScenePosCtrl& positions = *ScenePosCtrl::GetInstance();
  // Bar lies beyond NoviceVillage, so the exit to the village is the answer.
  EXPECT_EQ(positions.GetSceneJumpPos(Canyon, Bar), Scene::Find("ToNoviceVillage"));
  EXPECT_EQ(positions.GetSceneJumpPos(Canyon, Mine), Scene::Find("ToForest"));
  EXPECT_EQ(positions.GetSceneJumpPos(Canyon, Canyon), nullptr);
  EXPECT_EQ(positions.GetSceneJumpPos(Canyon, Cell), nullptr);
  EXPECT_EQ(positions.GetScenePos(ScenePosType::Canyon_MissionEnemyA),
            Scene::Find("Canyon_MissionEnemyA"));
  // The template does hold a node of this name, so null means that it was passed over, not that it
  // was missing.
  EXPECT_EQ(positions.GetScenePos(ScenePosType::Forest_MissionEnemyA), nullptr);
}

}  // namespace
}  // namespace dw
