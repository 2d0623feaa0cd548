/*
 * Sends messages to villagers and horses in a running village and checks how they move, flinch,
 * die and report. The fixture turns a model into a character by adding its components, setting its
 * kind and registering its logic, and the tests then steer it through the dispatcher by the ID of
 * that logic. A recording entity takes the place of a mission or of a rider's logic, so what the
 * characters send back can be compared in order. Play must have begun before anything is spawned,
 * since models and posts come from singletons of the game.
 */
#include "engine/scene/scene.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/npc/common/enemy_pool.h"
#include "game/npc/cowboys/cowboy.h"
#include "game/npc/horses/horse.h"
#include "game/world/posts.h"
#include "game/world/zones/pickups.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"
#include "support/mock_services.h"

namespace dw {
namespace {

using enum FSMMessageType;
using test::Bot;
using testing::ElementsAre;

// Stands in for a rider's logic or for the mission entity.
struct Listener final : PlayerBase {
  using PlayerBase::PlayerBase;
  bool HandleMessage(const Telegram& telegram) override {
    heard.push_back(telegram.msg);
    return true;
  }

  std::vector<FSMMessageType> heard;
};

class Villagers : public testing::Test {
 protected:
  Villagers() { bot.WaitForPlay(); }

  // A person's model is generated by a routine, so the bot waits until it is ready, while a
  // horse's can be fetched at once. The logic behind m_player is touched only after InitPlayer has
  // been given the type.
  Player& Spawn(AnimalType kind, PlayerBaseType type, Vec3 position) {
    CharacterGenerate& models = *CharacterGenerate::GetInstance();
    const bool isHorse = type == PlayerBaseType::Horse;
    const std::string config = isHorse ? CharacterGenerate::GetHorseConfig(kind)
                                       : CharacterGenerate::GetCommonCharacterConfig(kind);
    if (!isHorse) models.StartRoutine(models.GenerateCommonCharacter(config));
    bot.WaitUntil(config, [&] { return isHorse || models.CommonCharacterReady(config); });

    Node& model = isHorse ? models.GetHorseGO(config) : models.GetCommonCharacter(config, kind);
    model.SetPosition(position);
    model.Add<AnimationCtrl>();
    model.Add<NavAgent>();
    Player& body = model.Add<Player>();
    body.InitPlayer(type);
    body.m_player->AI().animalType = kind;
    body.SetUpModel(model, kind);
    // With an acceleration of 8, the top running speed of 4 is reached in half a second.
    body.Move().m_dMaxSpeed = {{.MaxRunSpeed = 4, .MaxWalkSpeed = 2, .NormalAcc = 8, .Dec = 8}};
    EnemyFactory::GetInstance()->RegisterPlayerBase(*body.m_player);
    return body;
  }

  // Messages that carry data pass it in extra, such as the point to run to. std::any gives a value
  // back only under the exact type put in, so the smith goes in as a Ref<Player> and not as a
  // plain reference.
  static void Tell(const Player& body, FSMMessageType message, std::any extra = {}) {
    MessageDispatcher::DispatchMsg(-1, body.m_player->ID(), message, std::move(extra));
  }
  static const Node& Post(ScenePosType post) {
    return *MissionPosCtrl::GetInstance()->GetMissionPosition(post);
  }
  static float Gap(const Player& body, Vec3 point) {
    return glm::distance(body.GetPosition(), point);
  }

  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
};

TEST_F(Villagers, TheEscortFollowsRunsWhereHeIsSentAndReportsOnce) {
  const Vec3 stable = Post(ScenePosType::NV_StableMission).Position();
  const Vec3 smithy = Post(ScenePosType::NV_Blacksmith).Position();
  Player& escort = Spawn(AnimalType::Cowboy2, PlayerBaseType::Cowboy, stable);
  const auto mission = MakeEntity<Listener>(PlayerBaseType::Null, escort);
  // With its ID in missionID, the listener is the one that hears the escort's report.
  Bot::Game().missionID = mission->ID();

  Tell(escort, FollowPlayerToDest);
  bot.Wait(1);
  Tell(escort, Mission_FollowPlayer);
  bot.WaitUntil(
      "him to catch up", [&] { return Gap(escort, Bot::Position()) < 3; }, 60);
  bot.Wait(2);
  EXPECT_EQ(escort.GetMoveType(), Player::MoveType::Idle);
  EXPECT_LT(Angle(escort.Heading(), Flattened(Bot::Position() - escort.GetPosition())), 5);

  Tell(escort, Mission_RunToDes, stable);
  bot.WaitUntil(
      "him to stop", [&] { return escort.GetMoveType() == Player::MoveType::Idle; }, 60);
  // He stops short of the point: a gap of 1.3 to 1.7 passes, and standing right on it would fail.
  EXPECT_NEAR(Gap(escort, stable), 1.5f, 0.2f);

  Player& smith = Spawn(AnimalType::Blacksmith, PlayerBaseType::Cowboy, smithy);
  Tell(escort, Mission_RunToMissionNPC, Ref<Player>(smith));
  bot.WaitUntil(
      "his report", [&] { return !mission->heard.empty(); }, 60);
  // Leaves time for a second report, which would break the exact match on one message below.
  bot.Wait(2);
  EXPECT_LE(Gap(escort, smithy), 3);
  EXPECT_THAT(mission->heard, ElementsAre(Mission_ReachMissionNPC));
}

TEST_F(Villagers, ACowboyFlinchesAndGoesOnButNothingRaisesHimFromTheDead) {
  testing::NiceMock<test::MockRewards> rewards;
  // Out of the way of the blacksmith, who keeps to his post.
  const Vec3 spot = Post(ScenePosType::NV_TutorialPlayerWalkFrom).Position();
  // Held as a Ref because the body is destroyed during the test, and the Ref then tests as false.
  const Ref<Player> body = Spawn(AnimalType::Cowboy2, PlayerBaseType::Cowboy, spot);
  auto& logic = dynamic_cast<Cowboy&>(*body->m_player);
  // Gives him a state to return to, which the wait after the flinch looks for.
  Tell(*body, WalkRondom);
  Tell(*body, ToBeHitState);
  bot.Wait(0.1);
  EXPECT_TRUE(body->animationCtrl->IsPlaying(AnimationType::beHit));
  bot.WaitUntil("the flinch to end",
                [&] { return logic.GetFSM().IsInState(CowboyStates::WalkRandom::Instance()); });

  // The mocked table answers item 7 with goods 3, twelve of them, and the drop must carry those
  // numbers together with the dead man's ID.
  logic.AI().hasDropItem = true;
  logic.AI().dropItemID = 7;
  EXPECT_CALL(rewards, GetDropGoods(7, testing::_, testing::_))
      .WillOnce(testing::DoAll(testing::SetArgReferee<1>(3), testing::SetArgReferee<2>(12),
                               testing::Return(true)));
  Ref<DropItemCtrl> drop;
  EXPECT_CALL(rewards, AddDropItems).WillOnce([&](Node& node) { drop = node.Get<DropItemCtrl>(); });
  // Copied now, since logic refers to an object that is gone by the time the drop is compared.
  const int ID = logic.ID();
  logic.BeHit(1000, ColliderBodyParts::Body);
  bot.Wait(0.2);
  // Reaches him while he is dying. If it brought him back to following, his body would never go
  // and the wait below would fail.
  Tell(*body, FollowPlayerToDest);
  bot.WaitUntil("the body to go", [&] { return !body; });
  EXPECT_EQ(std::tuple(drop->GoodIDs, drop->GoodNum, drop->ID), std::tuple(3, 12, ID));
  EXPECT_TRUE(test::Near(drop->GetNode().Position(), spot, 0.3f));
}

TEST_F(Villagers, AHorsePassesItsHitsOnUntilItsRiderIsRetired) {
  const Vec3 spot = Post(ScenePosType::NV_StableMission).Position();
  const Ref<Player> horse = Spawn(AnimalType::Horse2, PlayerBaseType::Horse, spot);
  Player& rider = Spawn(AnimalType::Robber, PlayerBaseType::Cowboy, spot);
  const auto listener = MakeEntity<Listener>(PlayerBaseType::Null, rider);
  rider.m_player = *listener;
  // Spawn set the kind on the logic that has just been replaced, so the listener needs its own.
  listener->Property().modelType = ModelBonesType::NPC;
  listener->AI().animalType = AnimalType::Robber;
  listener->SetMyHorseOrRider(horse);
  horse->m_player->SetMyHorseOrRider(&rider);
  Tell(*horse, BeingRide);

  horse->m_player->BeHit(1, ColliderBodyParts::Head);
  EXPECT_THAT(listener->heard, ElementsAre(HorseBeHit));
  for (int shot = 0; shot < 80; ++shot) horse->m_player->BeHit(1, ColliderBodyParts::Body);
  // About one body hit in two is passed on, so 80 shots give some 40 messages on top of the one
  // for the head. The margin of 15 is over three standard deviations, which leaves little room for
  // chance failures.
  EXPECT_NEAR(listener->heard.size(), 40, 15);

  EnermyGC& pool = *EnermyGC::GetInstance();
  pool.EnemyGC(rider);
  // Only what arrives after the rider's retirement counts from here.
  listener->heard.clear();
  horse->m_player->BeHit(1000, ColliderBodyParts::Head);
  bot.WaitUntil("the horse to go", [&] { return !horse; });
  EXPECT_THAT(listener->heard, ElementsAre());

  const std::string config = CharacterGenerate::GetCommonCharacterConfig(AnimalType::Robber);
  EXPECT_EQ(&pool.ObjectGet(config), &rider.GetNode());
  // Taking the rider out leaves nothing under that name, so he had been put in just once.
  EXPECT_FALSE(pool.ObjectHas(config));
}

TEST_F(Villagers, AHorseWalksIntoItsStallAndTurnsAsTheStallDoes) {
  const Node& stall = Post(ScenePosType::NV_StableHorseB);
  Player& horse = Spawn(AnimalType::Horse2, PlayerBaseType::Horse,
                        Post(ScenePosType::NV_StableMission).Position());
  Tell(horse, Mission_BringHorseBack);
  bot.WaitUntil("it to arrive", [&] { return Gap(horse, stall.Position()) < 0.3f; });
  bot.Wait(2);
  // Compared as an angle around the circle: a yaw of 359.6 against 0.2 is 0.6 apart, not 359.4.
  EXPECT_NEAR(DeltaAngle(horse.Yaw(), stall.Euler().y), 0, 1);
  Tell(horse, Mission_PlayTouchAni);
  // Checked with no frame in between, so the message itself has to start the animation.
  EXPECT_TRUE(horse.animationCtrl->IsPlaying(AnimationType::horseGroom_show));
}

}  // namespace
}  // namespace dw
