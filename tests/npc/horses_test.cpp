/*
 * Puts a single horse into the canyon and checks how it takes an order to a missing stable, and
 * how it is hurt and dies without a rider. Stand loads the model, builds the horse, places and
 * registers it, and each test then drives it with orders and hits.
 */
#include "game/npc/horses/horse.h"
#include "npc/wild_fixture.h"

namespace dw::test {
namespace {

// The canyon has no stable.
class Horses : public Village {
 protected:
  Horses() : Village(VeteranIn(GameScenes::Canyon)) {}

  Horse& Stand(Vec3 position) {
    CharacterGenerate& models = *CharacterGenerate::GetInstance();
    // The model loads in a routine, so it must be ready before NewModel asks for it.
    models.StartRoutine(models.GenerateHorse());
    bot.WaitUntil("the horse's model", [&] { return models.HorseReady(); });
    const AnimalOriData& row = AnimalLoader::GetAnimalOriData(0);
    Player& body =
        SetUpSolidAnimal("Horse", NewModel(row.animalType), row, ScenePosType::NV_StableHorseB);
    Teleport(body, position, 0);
    Register(body);
    return dynamic_cast<Horse&>(*body.m_player);
  }
};

TEST_F(Horses, SentToAStableThatIsNotThereAHorseStaysWhereItIsAndCountsAsArrived) {
  Horse& horse = Stand(Ahead(5));
  const Vec3 start = horse.m_dPlayer.GetPosition();
  Order(horse.m_dPlayer, FSMMessageType::Mission_BringHorseBack);
  bot.Wait(2);
  EXPECT_TRUE(horse.GetFSM().IsInState(HorseStates::WalkToStable::Instance()));
  // Counting as arrived lets the order finish although there is nowhere to go.
  EXPECT_EQ(horse.m_sCurWalkToStableStates, HorseStates::WalkToStableStates::Reached);
  EXPECT_LE(glm::distance(horse.m_dPlayer.GetPosition(), start), 0.1f);
}

TEST_F(Horses, ARiderlessHorseFlinchesFallsAloneAndVanishes) {
  Horse& horse = Stand(Ahead(5));
  const Ref<Player> body = horse.m_dPlayer;
  Order(*body, FSMMessageType::BeingRide);
  horse.BeHit(1, ColliderBodyParts::Head);
  bot.Wait(kFrame);
  EXPECT_TRUE(body->animationCtrl->IsPlaying(AnimationType::horseBeHit_horse));
  horse.BeHit(horse.Property().m_dCurrentBlood, ColliderBodyParts::Body);
  EXPECT_TRUE(horse.GetFSM().IsInState(HorseStates::Die::Instance()));
  bot.Wait(kFrame);
  EXPECT_TRUE(body->animationCtrl->IsPlaying(AnimationType::horseFallOff_horse));
  EXPECT_FALSE(body->bodyBoxCollider->IsEnabled());
  // The reference itself turns empty: unlike a killed outlaw's body, which is only switched off,
  // this one is destroyed.
  bot.WaitUntil(
      "it to go", [&] { return !body; }, 5);
}

}  // namespace
}  // namespace dw::test
