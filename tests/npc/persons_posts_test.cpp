// A job holder in the real village, pushed off his post.
#include "game/npc/persons/person.h"
#include "game/world/posts.h"
#include "npc/townsfolk_walkers.h"
#include "play/bot/saves.h"

namespace dw::test {
namespace {

using namespace MissionPersonStates;

TEST(Post, TheBlacksmithWalksBackToHisAnvilWithinAboutASecondAndWorksOn) {
  Bot bot{VeteranIn(GameScenes::NoviceVillage)};
  bot.WaitForPlay();
  // Finds him by his state and not by an ID, so it gives null until somebody is in NpcBlacksmith.
  // The wait below tests for that before it looks at his work.
  const auto smith = [] {
    for (Player* body : BodiesOf<MissionPerson>()) {
      if (LogicOf<MissionPerson>(*body).GetFSM().IsInState(NpcBlacksmith::Instance())) return body;
    }
    return static_cast<Player*>(nullptr);
  };
  bot.WaitUntil("the blacksmith at work", [&] {
    return smith() &&
           LogicOf<MissionPerson>(*smith()).m_sNpcBlacksmithState == NpcBlacksmithStates::Working;
  });
  Player& body = *smith();
  MissionPerson& person = LogicOf<MissionPerson>(body);
  const Node& post = *ScenePosCtrl::GetInstance()->GetScenePos(ScenePosType::NV_Blacksmith);
  const auto gap = [&] { return glm::length(Flattened(post.Position() - body.GetPosition())); };

  // Navigation is off during the jump and on again afterwards, so that he is set down 1.2 m in
  // front of the post instead of being walked or held back by his agent.
  body.SetNavMesEnable(false);
  body.SetPosition(post.Position() + post.Forward() * 1.2f);
  body.SetNavMesEnable(true);
  bot.WaitUntil(
      "him to notice",
      [&] { return person.m_sNpcBlacksmithState == NpcBlacksmithStates::WalkingDes; }, 1.2);
  bot.WaitUntil(
      "him to get back to work",
      [&] { return person.m_sNpcBlacksmithState == NpcBlacksmithStates::Working; }, 6);
  // Measured flat, so a difference in height between post and body does not count.
  EXPECT_LE(gap(), Player::kArrivalDistance);
  // He may be back at work before he has finished turning, so his heading gets half a second more.
  bot.Wait(0.5);
  EXPECT_LT(Angle(body.Heading(), Flattened(post.Forward())), 5);
}

}  // namespace
}  // namespace dw::test
