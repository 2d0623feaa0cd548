// Ten minutes of the village with a fight, a pack and a herd in it: whoever was sent somewhere
// gets there, or is given a new goal by his own rules.
#include <map>

#include "game/characters/logic/enemy_factory.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/npc/townsfolk/townsfolk.h"
#include "npc/wild_fixture.h"

namespace dw::test {
namespace {

using Rig = ModelBonesType;

constexpr double kLongestErrand = 40;  // seconds, with one goal

TEST_F(Village, NobodyStaysStuckInTenMinutesOfAFightAmongWildAnimals) {
  MissionCtrl& ctrl = *MissionCtrl::GetInstance();
  bot.GoTo(*FindPost(ScenePosType::NV_DilapidatedHouse), 1);
  Bot::Game().canHitPlayer = false;
  const ScenePosType area = ScenePosType::NV_DilapidatedHouse;
  ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::NPC, Rig::NPC, Rig::NPC}, {0, 1, 4}, area, true));
  ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::Zombies, Rig::Zombies}, {0, 2}, area, true));
  ctrl.StartRoutine(ctrl.GenerateEnemyModel({Rig::Wolf, Rig::Deer, Rig::Deer, Rig::Fox},
                                            {21, 17, 18, 14}, area, false));
  bot.Wait(5);

  struct Errand {
    Vec3 goal{kInfinity};
    double since = 0;
  };
  std::map<const Player*, Errand> errands;
  int walkers = 0;
  for (int second = 0; second < 600; ++second) {
    bot.Wait(1);
    const double now = GameCtrlData::Now();
    for (PlayerBase* logic : EnemyFactory::GetInstance()->GetActivePlayer()) {
      // Townsfolk stroll long lines at a walk, and are held to their own test.
      if (dynamic_cast<NonPermanentNpc*>(logic)) continue;
      const Player& body = logic->m_dPlayer;
      if (body.GetMoveType() != Player::MoveType::NavAgentMove || body.IsArriveXZ()) {
        errands.erase(&body);
        continue;
      }
      Errand& errand = errands[&body];
      if (errand.goal != body.Move().destPos) {
        errand = {body.Move().destPos, now};
        ++walkers;
      }
      ASSERT_LE(now - errand.since, kLongestErrand)
          << body.Description() << " has been on his way to " << errand.goal.x << ", "
          << errand.goal.z << " since " << errand.since;
    }
  }
  EXPECT_GT(walkers, 50) << "they did get about";
}

}  // namespace
}  // namespace dw::test
