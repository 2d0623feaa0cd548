/*
 * Releases animals at set distances ahead of the user and checks how they react to his nearness,
 * to hits and to death. Release spawns a body with a first message and returns the logic behind
 * it; the tests then let game time pass through bot and ask the state machine with IsIn. Where one
 * test runs several cases, Remove takes each animal away before the next is released. The last
 * tests watch the eagles and check that a low device tier has none.
 */
#include <set>

#include "engine/nav/nav_obstacle.h"
#include "engine/scene/scene.h"
#include "game/npc/animals/animal.h"
#include "game/npc/animals/eagles.h"
#include "game/npc/common/enemy_pool.h"
#include "game/world/zones/pickups.h"
#include "npc/wild_fixture.h"
#include "support/mock_services.h"

namespace dw::test {
namespace {

using enum FSMMessageType;
namespace States = AnimalStates;

constexpr int kDoe = 17;
constexpr int kGreyWolf = 21;
constexpr int kBrownBear = 27;

const AnimalOriData& Row(int ID) { return AnimalLoader::GetAnimalOriData(ID); }

class Wildlife : public Village {
 protected:
  // The body's m_player is the logic that drives it. The cast to a reference throws std::bad_cast
  // if a row yields anything but an Animal, so a test cannot go on with the wrong kind.
  Animal& Release(int rowID, float metresAhead, FSMMessageType first = WalkRondom) {
    Player& body = Spawn(Row(rowID), PlayerBaseType::Animal, Ahead(metresAhead), first);
    return dynamic_cast<Animal&>(*body.m_player);
  }

  static bool IsIn(const Animal& animal, const State<Animal>* state) {
    return const_cast<Animal&>(animal).GetFSM().IsInState(state);
  }

  static void Remove(Animal& animal) { EnermyGC::GetInstance()->EnemyGC(animal.m_dPlayer); }
};

TEST_F(Wildlife, ABeastOfPreyAttacksAndAnyOtherFleesOnceTheUserIsTooClose) {
  struct Case {
    int row;
    float metres;
    const State<Animal>* reaction;
  };
  // The distances lie on both sides of the point where an animal reacts: doe and wolf react at 5 m
  // but not at 8 m, while the bear already attacks at 7 m.
  const Case cases[] = {
      {kDoe, 5, States::Escape::Instance()},       {kDoe, 8, States::WalkRandom::Instance()},
      {kGreyWolf, 5, States::Attack::Instance()},  {kGreyWolf, 8, States::WalkRandom::Instance()},
      {kBrownBear, 7, States::Attack::Instance()},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(Row(test.row).name);
    Animal& animal = Release(test.row, test.metres);
    // Long enough for the state machine to notice the user, short enough that an animal released
    // at 8 m does not wander into range.
    bot.Wait(0.5);
    EXPECT_TRUE(IsIn(animal, test.reaction));
    Remove(animal);
  }
}

TEST_F(Wildlife, AFleeingDeerRunsFiveToTenMetresAwayAndThenWandersAgain) {
  Animal& deer = Release(kDoe, 4);
  bot.WaitUntil(
      "it to flee", [&] { return IsIn(deer, States::Escape::Instance()); }, 1);
  // Place and gap are taken when the flight is first seen, not at the release, so wandering before
  // it does not count as part of the run.
  const Vec3 start = deer.m_dPlayer.GetPosition();
  const float gap = Gap(deer.m_dPlayer);
  bot.Wait(0.1);
  EXPECT_EQ(deer.m_dPlayer.GetMoveType(), Player::MoveType::NavAgentMove);
  bot.Wait(0.5);
  Picture("wild-deer-flees", deer.m_dPlayer.GetPosition());

  bot.WaitUntil(
      "it to stop", [&] { return IsIn(deer, States::WalkRandom::Instance()); }, 10);
  // Measured along the ground as a straight line, with 1 m of slack below the five metres and half
  // a metre above the ten.
  const float run = glm::length(Flattened(deer.m_dPlayer.GetPosition() - start));
  EXPECT_GE(run, 4.f);
  EXPECT_LE(run, 10.5f);
  // The run must also lead away from the user: 4 m straight sideways from a gap of 4 m would end
  // about 5.7 m off, which is less than 2 m gained, and fail.
  EXPECT_GT(Gap(deer.m_dPlayer), gap + 2);
}

TEST_F(Wildlife, AWolfBitesAUserWhoCanBeHurtAndGivesUpOnlyAfterItHasBitten) {
  Animal& wolf = Release(kGreyWolf, 5);
  bot.WaitUntil(
      "the chase", [&] { return IsIn(wolf, States::Attack::Instance()); }, 1);
  // The same distance is used twice: here the wolf keeps attacking because it has not bitten yet,
  // and at the end it gives up because it has.
  const Vec3 far = Ahead(25);
  Teleport(wolf.m_dPlayer, far, 0);
  bot.Wait(3);
  EXPECT_TRUE(IsIn(wolf, States::Attack::Instance())) << "it has never bitten";

  const int blood = UserBlood();
  // With hits on the user switched off a bite still sets hasAttackPlayer but must cost no blood,
  // even over two more seconds beside him.
  Bot::Game().canHitPlayer = false;
  Teleport(wolf.m_dPlayer, Ahead(1.2f), 0);
  bot.WaitUntil(
      "a bite", [&] { return wolf.hasAttackPlayer; }, 3);
  bot.Wait(2);
  EXPECT_EQ(UserBlood(), blood);

  Bot::Game().canHitPlayer = true;
  bot.WaitUntil(
      "the bite to land", [&] { return UserBlood() < blood; }, 5);
  Picture("wild-wolf-bites", wolf.m_dPlayer.GetPosition());
  EXPECT_TRUE(IsIn(wolf, States::Attack::Instance()));

  Teleport(wolf.m_dPlayer, far, 0);
  bot.WaitUntil(
      "it to give up", [&] { return IsIn(wolf, States::WalkRandom::Instance()); }, 1.5);
  // The flag is cleared on giving up, so the next chase again lasts until a bite.
  EXPECT_FALSE(wolf.hasAttackPlayer);
}

// Pressed against a fence just before the user, it is within its reach but can come no nearer than
// that: it must bite from there rather than run on the spot for ever.
TEST_F(Wildlife, AWolfHeldUpWithinReachBitesFromWhereItStands) {
  constexpr float kFenceAhead = 0.9f;
  const Vec3 ahead = Normalised(Flattened(Bot::Game().m_pCtrlPlayer->GetHeading()));
  Node& fence = Node::Create("Fence");
  fence.SetPosition(Bot::Position() + kFenceAhead * ahead);
  // Turns the fence's thin side to the user, so that its 6 m width lies across the wolf's way. A
  // heading of (1, 0, 0), for instance, gives atan2(1, 0), which is 90 degrees.
  fence.SetEuler({0, glm::degrees(std::atan2(ahead.x, ahead.z)), 0});
  fence.Add<NavObstacle>().size = {6, 2, 0.1f};

  Animal& wolf = Release(kGreyWolf, 4);
  const int blood = UserBlood();
  bot.WaitUntil(
      "the bite to land", [&] { return UserBlood() < blood; }, 6);
  const float reach = wolf.AttackRange();
  // The lower bound proves that the wolf stood near the outer edge of its reach; without it the
  // test would also pass for a wolf that got round the fence and bit from close by.
  EXPECT_GT(Gap(wolf.m_dPlayer), reach - 0.3f) << "the fence held it back";
  EXPECT_LE(Gap(wolf.m_dPlayer), reach);
  Destroy(&fence);
}

TEST_F(Wildlife, AHitMakesItFlinchAttackOrFleeByChance) {
  struct Case {
    int row;
    FSMMessageType doing;
    float draw;
    const State<Animal>* reaction;
  };
  // The draws sit on the bound and just below it. A doe flinches under 0.3 and flees from 0.3 on,
  // whether wandering or already fleeing; an attacking wolf flinches only under 0.2.
  const Case cases[] = {
      {kDoe, WalkRondom, 0.29f, States::BeHit::Instance()},
      {kDoe, WalkRondom, 0.3f, States::Escape::Instance()},
      {kGreyWolf, WalkRondom, 0.5f, States::Attack::Instance()},
      {kDoe, Escape, 0.29f, States::BeHit::Instance()},
      {kDoe, Escape, 0.3f, States::Escape::Instance()},
      {kGreyWolf, EnemyAttack, 0.19f, States::BeHit::Instance()},
      {kGreyWolf, EnemyAttack, 0.2f, States::Attack::Instance()},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message()
                 << Row(test.row).name << " " << EnumName(test.doing) << " " << test.draw);
    // At 15 m the user is too far off to set off a reaction by himself, so a change of state comes
    // from the hit.
    Animal& animal = Release(test.row, 15, test.doing);
    bot.Wait(0.1);
    // Forced after the wait and right before the hit, so that nothing drawn during the wait can
    // take the value.
    Random::Shared().Force({test.draw});
    animal.BeHit(1, ColliderBodyParts::Body);
    EXPECT_TRUE(IsIn(animal, test.reaction));
    Remove(animal);
  }
}

TEST_F(Wildlife, AfterAFlinchADeerFleesANearUserAndIgnoresAFarOne) {
  // A doe left in peace wanders on at 8 m, but one that has just flinched flees a user 10 m away.
  // ToBeHitState starts the flinch directly, without a hit or a draw.
  for (const auto& [metres, reaction] :
       {std::pair(10.f, States::Escape::Instance()), {20.f, States::WalkRandom::Instance()}}) {
    SCOPED_TRACE(metres);
    Animal& deer = Release(kDoe, metres, ToBeHitState);
    bot.Wait(0.1);
    EXPECT_TRUE(deer.m_dPlayer.animationCtrl->IsPlaying(AnimationType::beHit));
    bot.WaitUntil(
        "the flinch to end", [&] { return !IsIn(deer, States::BeHit::Instance()); }, 3);
    EXPECT_TRUE(IsIn(deer, reaction));
    Remove(deer);
  }
}

TEST_F(Wildlife, AKilledAnimalLeavesItsSkinWhereItFellAndGoesBackToThePool) {
  testing::NiceMock<MockRewards> rewards;
  Animal& deer = Release(kDoe, 10);
  // Body and ID are noted before the fatal hit, because the checks below run after the animal is
  // gone.
  const Ref<Player> body = deer.m_dPlayer;
  const int ID = deer.ID();
  // The mock hands out one piece of good 4 through its reference arguments; the same 4 and 1 must
  // turn up on the dropped item.
  EXPECT_CALL(rewards, GetDropGoods(Row(kDoe).item_drop, testing::_, testing::_))
      .WillOnce(testing::DoAll(testing::SetArgReferee<1>(4), testing::SetArgReferee<2>(1),
                               testing::Return(true)));
  Ref<DropItemCtrl> drop;
  EXPECT_CALL(rewards, AddDropItems).WillOnce([&](Node& node) { drop = node.Get<DropItemCtrl>(); });

  deer.BeHit(deer.Property().m_dMaxBlood, ColliderBodyParts::Head);
  bot.Wait(0.1);
  const Vec3 fell = body->GetPosition();
  // The collider goes at once, while the body stays active until its fall is over.
  EXPECT_FALSE(body->bodyBoxCollider->IsEnabled());
  EXPECT_TRUE(body->IsActive());

  bot.WaitUntil(
      "the body to go", [&] { return !body->IsActive(); }, 5);
  ASSERT_TRUE(drop);
  EXPECT_EQ(std::tuple(drop->GoodIDs, drop->GoodNum, drop->ID), std::tuple(4, 1, ID));
  EXPECT_TRUE(Near(drop->GetNode().Position(), fell, 0.1f));
  // The pool is asked by the configuration name that belongs to the animal's type.
  const std::string config = CharacterGenerate::GetCommonCharacterConfig(Row(kDoe).animalType);
  EXPECT_TRUE(EnermyGC::GetInstance()->ObjectHas(config));
}

TEST_F(Wildlife, EaglesCircleInsideTheirRectangleAndGlideNowAndThen) {
  const EagleCtrl& eagles = *Scene::FindComponent<EagleCtrl>();
  bot.WaitUntil(
      "the eagles", [&] { return !eagles.eagleList.empty(); }, 5);
  const Vec3 low = eagles.leftDown->Position(), high = eagles.rightTop->Position();
  ASSERT_GE(eagles.eagleList.size(), 1u);
  ASSERT_LE(eagles.eagleList.size(), 5u);

  std::set<const EagleFly*> glided;
  // Eighty looks half a second apart make 40 seconds of game time, in which each bird must glide
  // at least once. The set keeps a bird once however often it is seen gliding, so equal sizes mean
  // that none is missing.
  for (int look = 0; look < 80; ++look) {
    bot.Wait(0.5);
    for (const EagleFly* bird : eagles.eagleList) {
      const Vec3 at = bird->GetNode().Position();
      ASSERT_TRUE(at.x >= low.x && at.x <= high.x && at.z >= low.z && at.z <= high.z)
          << at.x << " " << at.z;
      EXPECT_FLOAT_EQ(at.y, low.y);
      if (bird->CurrentState() == EagleState::IdleFly) glided.insert(bird);
    }
  }
  EXPECT_EQ(glided.size(), eagles.eagleList.size());
}

class OnAPoorDevice : public Village {
 protected:
  // Static, because it runs before the Village base is constructed, which needs the tier in its
  // options.
  static Options Poor() {
    Options options = VeteranIn(GameScenes::NoviceVillage);
    options.tier = TierSetting::low_middle;
    return options;
  }

  OnAPoorDevice() : Village(Poor()) {}
};

TEST_F(OnAPoorDevice, NoEagleFlies) {
  // As long as the eagle test above allows for the first birds to appear.
  bot.Wait(5);
  EXPECT_TRUE(Scene::FindComponent<EagleCtrl>()->eagleList.empty());
  EXPECT_EQ(Scene::FindComponent<EagleFly>(), nullptr);
}

}  // namespace
}  // namespace dw::test
