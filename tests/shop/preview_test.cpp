// The preview stage: what it builds on request, and which clips its characters idle in.
#include "game/shop/preview.h"
#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "game/data/loadout.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

// Checks the shop's preview stage: which idle clip each kind of character gets, and that a
// requested weapon or character arrives alone, well framed and replaced correctly. Models arrive
// some time after the request, so a test steps until Weapon() or NpcModel() gives a node before it
// looks at the stage. Whether a model was kept or rebuilt is judged by comparing node pointers.
TEST(NpcIdle, EachRigFamilyHasItsOwnIdle) {
  using enum AnimalType;
  const std::pair<AnimalType, std::string_view> cases[] = {
      {Horse1, "horseRideIdle01_horse"},
      {Pro01, "idle01_pro01"},
      {Pro02, "idle01_pro02"},
      {Bid01, "idle01_bid"},
      {Bid02, "idle01_bid"},
      {Wolf02, "idle01"},
      {Bear, "idle01"},
      {Sheriff, "Idle_01"},
  };
  for (const auto& [kind, clip] : cases)
    EXPECT_EQ(UI_Shop_Model::GetNpcIdleAnimation(kind), clip) << static_cast<int>(kind);
}

class Stage : public MenuTest {
 protected:
  void SetUp() override { Launch(); }
  static UI_Shop_Model& Model() { return *UI_Shop_Model::GetInstance(); }
  static int WeaponsOnStage() {
    int weapons = 0;
    // Counts only direct children of the two holders, so the parts inside a weapon's own tree do
    // not count as further weapons.
    for (Node* node : Model().GetNode().Subtree())
      weapons += node->Parent() == Model().modelGunParent.Get() ||
                 node->Parent() == Model().modelKnifeParent.Get();
    return weapons;
  }
};

TEST_F(Stage, QuickTapsOnWeaponsLeaveOnlyTheLastOnTheStage) {
  Model().SetModelType(ShopModelType::Weapon);
  // All three are requested before a frame passes, so the earlier ones are still on their way when
  // the last is chosen.
  for (const int knife : {3, 4, 5}) Model().WeaponChangeClicked(WeaponType::Knife, knife);
  ASSERT_TRUE(StepUntil([] { return Model().Weapon(); }));
  // Leaves time for a late arrival of an earlier knife, which the count would then reveal.
  StepSeconds(1);
  EXPECT_EQ(WeaponsOnStage(), 1);
  const Node* shown = Model().Weapon();
  Model().WeaponChangeClicked(WeaponType::Knife, 5);
  EXPECT_EQ(Model().Weapon(), shown);
}

// A long gun or a pair of pistols used to reach past the picture's edges, a pocket pistol to sit
// small in a corner of it.
TEST_F(Stage, EachWeaponIsFramedWhollyAndLargeInThePicture) {
  const Camera& camera = *Model().renderCamera;
  Model().SetModelType(ShopModelType::Weapon);
  for (const auto& [kind, id] : {std::pair{WeaponType::Gun_Short, 0},
                                 {WeaponType::Gun_Long, 121},
                                 {WeaponType::Gun_Long, 165},
                                 {WeaponType::Gun_Short, 231},
                                 {WeaponType::Knife, 5}}) {
    SCOPED_TRACE(id);
    Model().WeaponChangeClicked(kind, id);
    ASSERT_TRUE(StepUntil([] { return Model().Weapon(); }));
    StepFrames();
    Bounds seen;
    for (const Renderer* part : Model().Weapon()->GetAllInSubtree<Renderer>()) {
      const Bounds box = part->WorldBounds();
      // The three bits of the number pick the high or low side on x, y and z; corner 5 is high x,
      // low y, high z. All eight are needed, as any of them may lie outermost once projected.
      for (int corner = 0; corner < 8; ++corner) {
        seen.Include(camera.WorldToViewport({corner & 1 ? box.high.x : box.low.x,
                                             corner & 2 ? box.high.y : box.low.y,
                                             corner & 4 ? box.high.z : box.low.z}));
      }
    }
    EXPECT_GE(seen.low.x, 0);
    EXPECT_GE(seen.low.y, 0);
    EXPECT_LE(seen.high.x, 1);
    EXPECT_LE(seen.high.y, 1);
    // The picture spans 0 to 1 each way. Only the longer side has to fill over 0.8 of it, because
    // a long gun is bound to be thin the other way.
    EXPECT_GT(std::max(seen.Size().x, seen.Size().y), 0.8f);
  }
}

TEST_F(Stage, TheSameCharacterIsShownAgainAndAnotherReplacesItAtOnce) {
  Model().SetModelType(ShopModelType::NPCman);
  Model().NpcChanged(AnimalType::Sheriff);
  ASSERT_TRUE(StepUntil([] { return Model().NpcModel(); }));
  const Node* sheriff = Model().NpcModel();
  Model().NpcChanged(AnimalType::Sheriff);
  EXPECT_EQ(Model().NpcModel(), sheriff);
  Model().NpcChanged(AnimalType::Groom);
  // The old character goes within the call, before the new one has arrived, so the stage is empty
  // in between.
  EXPECT_EQ(Model().NpcModel(), nullptr);
  ASSERT_TRUE(StepUntil([] { return Model().NpcModel(); }));
  EXPECT_NE(Model().NpcModel(), sheriff);
}

}  // namespace
}  // namespace dw::test
