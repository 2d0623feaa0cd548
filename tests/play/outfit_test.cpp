/*
 * Changes the cowboy's guns, clothes and horse during play and checks the nodes, meshes and
 * numbers that follow. Requests go through the game controller, while the loadout record holds
 * what he wears and carries. Some effects are due at once and others only after loading or a
 * delay, so the waits between the checks are part of what is tested. A Ref kept to an old node
 * tells whether it was destroyed, as it then turns false.
 */
#include "engine/render/renderer.h"
#include "game/characters/body/game_region.h"
#include "game/data/clothes.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

constexpr int kPistol = 0;
constexpr int kShotgun = 121;
constexpr int kRifle = 132;
constexpr int kTwinPistols = 176;

class Outfit : public testing::Test {
 protected:
  // The shotgun is set after the tables have loaded and before play begins, so he enters the
  // village with it on his back beside the pistol.
  Outfit() {
    bot.WaitUntil("the tables", [] { return GameDataSave::IsDataLoaded; });
    loadout.gun_kind_ID = loadout.long_gun_ID = kShotgun;
    bot.WaitForPlay();
  }

  static GameCtrl& Game() { return test::Bot::Game(); }
  static Player& Cowboy() { return *Game().myPlayer; }
  static Player& Horse() { return *Game().myHorse; }

  test::Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
  MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
};

TEST_F(Outfit, BothGunsAreCarriedAndSwitchedWithoutBuildingAnything) {
  const Ref<Node> pistol = Cowboy().gunR;
  ASSERT_TRUE(pistol && Cowboy().gunM);
  EXPECT_EQ(pistol->Parent(), Cowboy().gunRightFoot);
  EXPECT_EQ(Cowboy().gunM->Parent(), Cowboy().gunMiddleBack);
  EXPECT_EQ(Cowboy().GetCurrentGunType(), GunType::LongGunShotgun);

  Game().ChangedWeapon(loadout.knife_ID, false);
  EXPECT_TRUE(Cowboy().IsEnableKnife());
  EXPECT_FALSE(loadout.isUsingGun);

  Game().ChangedWeapon(kPistol, true);
  EXPECT_TRUE(loadout.isUsingGun);
  EXPECT_EQ(loadout.gun_kind_ID, kPistol);
  EXPECT_EQ(Cowboy().lastGunType, GunType::RightGun);
  EXPECT_EQ(Cowboy().gunR, pistol.Get());
}

TEST_F(Outfit, ANewGunReplacesTheOneOfItsSortAndTheNewestRequestWins) {
  const Ref<Node> pistol = Cowboy().gunR;
  const Ref<Node> shotgun = Cowboy().gunM;
  // Both requests come before any frame has run, and only the second may take effect. The rifle
  // would have replaced the shotgun, so the shotgun's survival shows that it was dropped; the twin
  // pistols replace the single one.
  Game().GenerateWeapon(kRifle, true);
  Game().GenerateWeapon(kTwinPistols, true);
  bot.Wait(1);
  EXPECT_EQ(loadout.gun_kind_ID, kTwinPistols);
  EXPECT_EQ(Cowboy().GetCurrentGunType(), GunType::DoubleGun);
  EXPECT_FALSE(pistol);
  EXPECT_TRUE(shotgun);
  EXPECT_EQ(Cowboy().gunL->Parent(), Cowboy().gunLeftFoot);

  Game().GenerateWeapon(kPistol, true);
  bot.Wait(1);
  EXPECT_FALSE(Cowboy().gunL);
}

TEST_F(Outfit, ASuitCountsAtOnceAndShowsWhenItHasLoaded) {
  constexpr int kSwiftSuit = 1;
  const auto meshes = [] {
    std::vector<const Mesh*> all;
    for (auto* skin : Cowboy().Root->GetAllInSubtree<SkinnedRenderer>()) {
      EXPECT_EQ(skin->GetNode().Layer(), PlayState::PlayerLayer);
      all.push_back(skin->mesh.get());
    }
    return all;
  };
  const std::vector<const Mesh*> before = meshes();
  const float pace = Cowboy().Move().m_dMaxSpeed.MaxRunSpeed;

  // Each assignment updates the loadout and passes the same id on. Ids run in blocks of kSuits:
  // heads, then bodies, then pants. The speed must rise by a tenth before any frame runs, whereas
  // the meshes are compared after a second.
  Game().ChangeClothes(ClothesType::Head, loadout.head_ID = kSwiftSuit);
  Game().ChangeClothes(ClothesType::Body, loadout.body_ID = kSwiftSuit + ClothesLoader::kSuits);
  Game().ChangeClothes(ClothesType::Pants,
                       loadout.pant_ID = kSwiftSuit + 2 * ClothesLoader::kSuits);
  EXPECT_FLOAT_EQ(Cowboy().Steering().m_dSteerData.m_dMaxRunSpeed, pace * 1.1f);
  bot.Wait(1);
  EXPECT_THAT(meshes(), testing::AllOf(testing::SizeIs(before.size()),
                                       testing::Each(testing::Not(testing::AnyOfArray(before)))));
}

TEST_F(Outfit, ADeadHorseLiesForThreeSecondsAndTheNextIsWhole) {
  constexpr int kBestHorse = 5;
  Game().ChangeHorse(kBestHorse);
  Game().m_pCtrlPlayer->EnableMyHorse();
  bot.Wait(0.5);
  // These keep hold of the dying horse's own nodes, since Horse() has a new body later.
  const Ref<Node> fallen = Horse().Body;
  const Ref<Node> head = Horse().Head;
  const float headHeight = head->Position().y;
  Horse().m_player->Property().m_dCurrentBlood = 0;

  Game().MyHorseDie();
  EXPECT_FALSE(Horse().IsActive());
  EXPECT_EQ(Horse().m_player->Property().m_dCurrentBlood,
            HorseLoader::GetHorseOriDataID(kBestHorse).blood);
  // The fallen body is still there at 2.8 seconds, with its head lowered, and gone by 3.2. The
  // head must be read before that, while its node exists.
  bot.Wait(2.8);
  EXPECT_LT(head->Position().y, headHeight - 0.5f);
  bot.Wait(0.4);
  EXPECT_FALSE(fallen);

  Game().SetPlayerOnHorse();
  bot.Wait(0.5);
  EXPECT_NEAR(Horse().Head->Position().y, headHeight, 0.3f);
  EXPECT_TRUE(Horse().bodyBoxCollider->IsRunning());
  EXPECT_EQ(Horse().GetNode().GetAllInSubtree<ColliderBody>().size(), 5u)
      << "the rider's two and the horse's three";
}

}  // namespace
}  // namespace dw
