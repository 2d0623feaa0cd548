// The activity points and the waiter's round of the places where townsfolk live, entered as the
// game enters them.
#include "app/app.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "game/characters/body/player.h"
#include "game/core/scene_status.h"
#include "game/data/population.h"
#include "game/device/scene_ctrl.h"
#include "game/world/activity_points.h"
#include "game/world/posts.h"
#include "support/support.h"

namespace dw::test {
namespace {

using PointType = NonPermanentNpcPointType;

class Home : public testing::TestWithParam<GameScenes> {
 protected:
  void SetUp() override {
    ASSERT_TRUE(StepUntil([] { return Scene::Name() == "NoviceVillage"; }));
    GameSceneCtrl::LoadingScene(GetParam(), SceneState::ForFighting);
    StepFrames();
    ASSERT_TRUE(StepUntil([] { return Scene::Name() == SceneStatus::SceneName(GetParam()); }));
    root = ScenePosCtrl::GetInstance()->GetNode();
    for (const Node* activity : root->Find("Activities")->Children()) {
      points.push_back(activity->Get<NonPermanentNpcPos>());
    }
  }

  // A walker from the entrance gets within arrival distance of it.
  static bool CanBeWalkedTo(const Node& target, Vec3 from) {
    const NavPath path = NavSurface::Current().FindPath(from, target.Position());
    return path.complete && glm::length(Flattened(target.Position() - path.corners.back())) <=
                                Player::kArrivalDistance;
  }

  // The most townsfolk that the place's groups can bring.
  static int Crowd(GameScenes place) {
    int most = 0;
    for (const int ID : NonTaskNonPermanentNpcLoader::GetNPCenemyKindIDs()) {
      const auto& group = NonTaskNonPermanentNpcLoader::GetNPCenemyOriData(ID);
      if (group.appearScene != place) continue;
      const int must = group.npc_must_IDs.at(0) < 0 ? 0 : std::ssize(group.npc_must_IDs);
      most += must + group.max_num;
    }
    return most;
  }

  const App app{{.dataDir = Folder()}};
  Ref<Node> root;
  std::vector<NonPermanentNpcPos*> points;
};

TEST_P(Home, HasRoomForAllItsTownsfolkAndEveryTargetCanBeReached) {
  const bool isBar = GetParam() == GameScenes::Bar;
  const Vec3 entrance = root->Find("Exits")->Child(0).Position();
  ASSERT_GT(std::ssize(points), Crowd(GetParam()));
  int others = 0;
  for (const NonPermanentNpcPos* point : points) {
    ASSERT_TRUE(point);
    SCOPED_TRACE(point->GetNode().Path());
    EXPECT_NE(point->pointType, PointType::Null);
    // A seated body cannot be shot, and a step that wants everybody dead would wait for it.
    EXPECT_EQ(point->pointType == PointType::Sitting, isBar);
    ASSERT_GE(point->GetTargetTransformCount(), point->pointType == PointType::WanderLine ? 2 : 1);
    others += point->pointType != PointType::WanderLine;
    if (point->pointType == PointType::Sitting) {
      EXPECT_EQ(point->GetTargetTransformCount(), 1) << "a seat for one";
      continue;
    }
    for (const Ref<Node>& target : point->tragetTransform)
      EXPECT_TRUE(CanBeWalkedTo(*target, entrance)) << target->Path();
    if (point->pointType == PointType::Disapear) {
      const Node& door = *point->GetCommonTargetTransform();
      EXPECT_TRUE(Physics::Raycast({door.Position() + kUp, door.Forward()}, 1.5f))
          << "faces no door";
    }
  }
  EXPECT_GT(others, 0);

  if (!isBar) return;
  // The waiter's: where he pauses long enough to be seen waiting.
  const PermanentNpcPosCtrl* round = PermanentNpcLineCtrl::GetInstance()->GetPermanentNpcPosLine(0);
  ASSERT_TRUE(round);
  EXPECT_GE(round->Count(), 3);
  for (int i = 0; i < round->Count(); ++i) EXPECT_GT(round->GetWaitingTime(i), 3);
}

INSTANTIATE_TEST_SUITE_P(Each, Home, testing::Values(GameScenes::NoviceVillage, GameScenes::Bar),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
}  // namespace dw::test
