// The preview stage: what it builds on request, and which clips its characters idle in.
#include "game/shop/preview.h"
#include "engine/base/clock.h"
#include "game/data/loadout.h"

#include "menus/menu_test.h"

namespace dw::test {
namespace {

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
    for (Node* node : Model().GetNode().Subtree())
      weapons += node->Parent() == Model().modelGunParent.Get() ||
                 node->Parent() == Model().modelKnifeParent.Get();
    return weapons;
  }
};

TEST_F(Stage, QuickTapsOnWeaponsLeaveOnlyTheLastOnTheStage) {
  Model().SetModelType(ShopModelType::Weapon);
  for (const int knife : {3, 4, 5}) Model().WeaponChangeClicked(WeaponType::Knife, knife);
  ASSERT_TRUE(StepUntil([] { return Model().Weapon(); }));
  StepSeconds(1);
  EXPECT_EQ(WeaponsOnStage(), 1);
  const Node* shown = Model().Weapon();
  Model().WeaponChangeClicked(WeaponType::Knife, 5);
  EXPECT_EQ(Model().Weapon(), shown);
}

TEST_F(Stage, TheSameCharacterIsShownAgainAndAnotherReplacesItAtOnce) {
  Model().SetModelType(ShopModelType::NPCman);
  Model().NpcChanged(AnimalType::Sheriff);
  ASSERT_TRUE(StepUntil([] { return Model().NpcModel(); }));
  const Node* sheriff = Model().NpcModel();
  Model().NpcChanged(AnimalType::Sheriff);
  EXPECT_EQ(Model().NpcModel(), sheriff);
  Model().NpcChanged(AnimalType::Groom);
  EXPECT_EQ(Model().NpcModel(), nullptr);
  ASSERT_TRUE(StepUntil([] { return Model().NpcModel(); }));
  EXPECT_NE(Model().NpcModel(), sheriff);
}

}  // namespace
}  // namespace dw::test
