// Bodies keep apart: the cowboy comes up against a giver that he walks into, and does not run on
// the spot there; ogres that charge him stop where they strike from, however he goes at them; and
// townsfolk that he rides at make way for the horse, or it goes round them.
#include "engine/scene/scene.h"
#include "game/core/mathf_vec.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/npc/animals/animal.h"
#include "game/npc/monsters/monster.h"
#include "game/player/my_ctrl_player.h"
#include "game/player/staging.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"

namespace dw {
namespace {

using test::Bot;

constexpr double kFrame = 1.0 / 30;
constexpr float kSlack = 0.05f;  // metres: a shove leaves the two a hair's breadth in each other

Player& User() { return *Bot::Game().playerNode->Get<Player>(); }

float Apart(const Player& body) {
  return glm::length(Flattened(body.GetPosition() - Bot::Position()));
}

// Where the user's body and this one touch, middle to middle.
float Touching(const Player& body) {
  const NavAgent& user = *User().navMeshAgent;
  const NavAgent& other = *body.navMeshAgent;
  return user.radius + std::max(other.radius, other.girth);
}

// Pushes the stick for that long toward the body, or toward a point `aside` metres to its right,
// and gives the nearest that the two came.
float WalkAt(Bot& bot, const Player& body, double seconds, float aside = 0) {
  const Vec3 toward = Flattened(body.GetPosition() - Bot::Position());
  const Vec3 way = toward + aside * Normalised(glm::cross(kUp, toward));
  float nearest = kInfinity;
  for (double time = 0; time < seconds; time += kFrame) {
    bot.Steer(way);
    bot.Wait(kFrame);
    nearest = std::min(nearest, Apart(body));
  }
  bot.LetGoOfStick();
  return nearest;
}

TEST(Bodies, HeComesUpAgainstTheGiverThatHeWalksIntoOrBrushesPastHerAndSheKeepsHerPost) {
  // Blondie, who gives the story's third mission, stands at the bar with the counter at her back.
  constexpr int kBlondies = 2;
  Bot bot{test::VeteranIn(GameScenes::Bar, {{"MissionMainID_Name", kBlondies}})};
  bot.WaitForPlay();
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  bot.WaitUntil("the giver",
                [&] { return missions.GetMissionPlayer(MissionUnlockType::Main, kBlondies); });
  const Player& giver = *missions.GetMissionPlayer(MissionUnlockType::Main, kBlondies);
  const Vec3 post = giver.GetPosition();
  // Out on the floor, three metres from her.
  Vec3 approach = post + 3.f * Normalised(Flattened(Bot::Position() - post));
  MathfVec::SampleNavMesh(approach, PlayState::NavMeshAllMask, approach, 2);

  struct Walk {
    float aside;  // metres to her right that he makes for
    bool passes;
  };
  // Straight at her, when he keeps to her right; to her right, along the counter, where there is no
  // room for him; to her left.
  for (const auto [aside, passes] : {Walk{0, true}, Walk{0.4f, false}, Walk{-0.4f, true}}) {
    SCOPED_TRACE(aside);
    bot.GoTo(approach, 0.3f);
    EXPECT_GT(WalkAt(bot, giver, 2.5, aside), Touching(giver) - kSlack);
    EXPECT_LT(glm::distance(giver.GetPosition(), post), kSlack);
    if (passes) {
      EXPECT_GT(glm::distance(Bot::Position(), approach), 5.f) << "held up at her shoulder";
    } else {
      EXPECT_LT(Apart(giver), Touching(giver) + 0.1f) << "he stopped short of her";
      EXPECT_NE(User().Move().currentRunType, RunType::RunFront) << "he runs on the spot";
      bot.SavePicture("play-bodies-giver");
    }
  }
}

// He stands 8 m short of the dilapidated house, with blood enough to outlast them, and the beasts
// of those rigs and rows come out there at him.
std::vector<Ref<PlayerBase>> BeastsAtTheHouse(Bot& bot, const std::vector<ModelBonesType>& rigs,
                                              const std::vector<int>& rows, int blood, bool aim) {
  MyPlayerRealtimeData& user = Loadout();
  user.max_blood = user.current_blood = blood;
  const Vec3 post = *FindPost(ScenePosType::NV_DilapidatedHouse);
  Vec3 spot = post + 8.f * Normalised(Flattened(post - Bot::Position()));
  MathfVec::SampleNavMesh(spot, PlayState::NavMeshAllMask, spot, 5);
  bot.GoTo(spot, 1);
  if (aim) bot.AimAt(post + kUp);

  MissionCtrl& missions = *MissionCtrl::GetInstance();
  missions.StartRoutine(
      missions.GenerateEnemyModel(rigs, rows, ScenePosType::NV_DilapidatedHouse, true));
  const auto& enemies = missions.Entity().Data().enemyList;
  bot.WaitUntil("the beasts", [&] { return enemies.size() == rows.size(); });
  return enemies;
}

TEST(Bodies, OgresThatChargeHimStopWhereTheyStrikeFromAndHeCannotWalkIntoThem) {
  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
  bot.WaitForPlay();
  std::vector<Monster*> ogres;
  for (PlayerBase* enemy : BeastsAtTheHouse(bot, {ModelBonesType::OgreBoss, ModelBonesType::Ogre},
                                            {0, 0}, 5000, true)) {
    ogres.push_back(dynamic_cast<Monster*>(enemy));
  }

  const MyPlayerRealtimeData& user = Loadout();
  const int blood = user.current_blood;
  std::vector<float> nearest(ogres.size(), kInfinity);
  for (double time = 0; time < 20; time += kFrame) {
    bot.Wait(kFrame);
    for (size_t index = 0; index < ogres.size(); ++index) {
      nearest[index] = std::min(nearest[index], Apart(ogres[index]->m_dPlayer));
    }
  }
  // Each comes within its reach and strikes from there. The two may jostle each other nearer,
  // but neither into him.
  for (size_t index = 0; index < ogres.size(); ++index) {
    const Monster& ogre = *ogres[index];
    SCOPED_TRACE(EnumName(ogre.m_dPlayer.Rig()));
    EXPECT_LT(Apart(ogre.m_dPlayer), ogre.AttackRange());
    EXPECT_GT(nearest[index], Touching(ogre.m_dPlayer) - kSlack);
  }
  EXPECT_LT(user.current_blood, blood) << "they never struck";

  for (const Monster* ogre : ogres) {
    SCOPED_TRACE(EnumName(ogre->m_dPlayer.Rig()));
    EXPECT_GT(WalkAt(bot, ogre->m_dPlayer, 1), Touching(ogre->m_dPlayer) - kSlack);
    bot.SavePicture(fmt::format("play-bodies-{}", EnumName(ogre->m_dPlayer.Rig())));
  }
}

// How near the length of that body, from `ahead` of its middle to `behind` it the way it faces,
// comes to a point, level.
float OffTheLength(const Player& body, Vec3 point, float ahead, float behind) {
  const Vec3 facing = Normalised(Flattened(body.GetNode().Forward()));
  const Vec3 offset = Flattened(point - body.GetPosition());
  return glm::length(offset - facing * Clamp(glm::dot(offset, facing), -behind, ahead));
}

// A bear's trunk, as the others keep off it, from the user's middle; less the bear's breadth.
float OffTheBear(const Player& bear) {
  const NavAgent& agent = *bear.navMeshAgent;
  const float girth = std::max(agent.radius, agent.girth);
  return OffTheLength(bear, Bot::Position(), std::max(agent.bodyAhead - girth, 0.f),
                      std::max(agent.bodyBehind - girth, 0.f)) -
         girth;
}

TEST(Bodies, BearsThatChargeHimWhileHeRunsKeepTheirBodiesOffHim) {
  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
  bot.WaitForPlay();
  std::vector<const Player*> bears;
  for (PlayerBase* enemy : BeastsAtTheHouse(bot, {ModelBonesType::Bear, ModelBonesType::Bear},
                                            {27, 34}, 50000, false)) {
    bears.push_back(&enemy->m_dPlayer);
  }
  const auto nearestBear = [&] {
    return *std::ranges::min_element(bears, {}, [](const Player* bear) { return Apart(*bear); });
  };
  bot.WaitUntil(
      "a bear at him", [&] { return Apart(*nearestBear()) < 4; }, 20);

  struct Run {
    float turn;      // degrees to the right of the nearest bear that he makes for
    double seconds;  // before he turns again
  };
  // At the nearest, past its shoulder, round it, and away from it and back.
  const Run runs[] = {{0, 1.5}, {30, 1}, {90, 1.5}, {-90, 1.5}, {180, 1}, {0, 1}, {120, 1}};
  const float room = User().navMeshAgent->radius - kSlack;
  for (const auto [turn, seconds] : runs) {
    SCOPED_TRACE(turn);
    float nearest = kInfinity;
    for (double time = 0; time < seconds; time += kFrame) {
      const Player& bear = *nearestBear();
      bot.Steer(AngleAxis(turn, kUp) * Flattened(bear.GetPosition() - Bot::Position()));
      bot.Wait(kFrame);
      for (const Player* each : bears) nearest = std::min(nearest, OffTheBear(*each));
    }
    EXPECT_GT(nearest, room);
  }
  bot.LetGoOfStick();
  bot.SavePicture("play-bodies-bears");
}

// How near the horse's body, from its muzzle to its rump, comes to the middle of that one.
float OffTheHorse(const Player& horse, const Player& body) {
  const NavAgent& agent = *horse.navMeshAgent;
  const Vec3 ahead = Normalised(Flattened(horse.GetNode().Forward()));
  const Vec3 offset = Flattened(body.GetPosition() - horse.GetPosition());
  const float along = Clamp(glm::dot(offset, ahead), agent.radius - agent.backReach,
                            agent.frontReach - agent.radius);
  return glm::length(offset - ahead * along);
}

// How far that body, stepping out of the horse's way, went in the last frame without its legs
// carrying it there: standing, or walking some other way than it faces.
float Glided(const Player& body, Vec3 before) {
  constexpr float kAfoot = 0.5f;  // metres a second
  constexpr float kAskew = 60;    // degrees from the way that it faces
  const Vec3 moved = Flattened(body.GetPosition() - before);
  const float distance = glm::length(moved);
  if (body.navMeshAgent->SteppingAside() == Vec3(0) || distance < kAfoot * kFrame) return 0;
  const bool walking = body.Move().currentRunType != RunType::Idle;
  const float off = Angle(Flattened(body.GetNode().Forward()), moved);
  const bool backing = body.Move().currentRunType == RunType::WalkBack ||
                       body.Move().currentRunType == RunType::RunBack;
  const bool facing = backing ? off > 180 - kAskew : off < kAskew;
  return walking && facing ? 0 : distance;
}

TEST(Bodies, TheTownsfolkHeRidesAtMakeWayForTheHorseOrItGoesRoundThem) {
  Bot bot{test::VeteranIn(GameScenes::NoviceVillage)};
  bot.WaitForPlay();
  bot.Mount();
  const Player& horse = Bot::Game().m_pCtrlPlayer->ControlledBody();
  MissionCtrl& missions = *MissionCtrl::GetInstance();
  bot.WaitUntil("the townsfolk", [&] { return missions.nonTaskNonPerNpcPlayers.size() > 1; });
  // Those at their jobs, and those who walk the streets.
  std::vector<Ref<Player>> people = missions.nonTaskPerNpcPlayers;
  people.insert(people.end(), missions.nonTaskNonPerNpcPlayers.begin(),
                missions.nonTaskNonPerNpcPlayers.end());
  for (const Ref<Player>& person : people) {
    if (!person) continue;
    SCOPED_TRACE(person->GetNode().Name());
    Vec3 from = person->GetPosition() +
                8.f * Normalised(Flattened(Bot::Position() - person->GetPosition()));
    MathfVec::SampleNavMesh(from, PlayState::NavMeshAllMask, from, 2);
    bot.GoTo(from, 1);
    const Vec3 start = Bot::Position();
    const Vec3 way = Flattened(person->GetPosition() - start);
    float nearest = kInfinity, glided = 0;
    for (double time = 0; time < 3; time += kFrame) {
      bot.Steer(way);
      const Vec3 before = person->GetPosition();
      bot.Wait(kFrame);
      nearest = std::min(nearest, OffTheHorse(horse, *person));
      glided += Glided(*person, before);
    }
    // A man steps back or turns into his step; a horse, which has no clip for stepping back,
    // turns round first.
    if (person->Rig() != ModelBonesType::Horse) {
      EXPECT_LT(glided, 0.25f) << "glides aside";
    }
    bot.LetGoOfStick();
    // Nobody's middle comes inside the horse; its rump, swinging round as it turns past, may
    // brush a body's edge.
    EXPECT_GT(nearest, horse.navMeshAgent->radius);
    EXPECT_GT(glm::distance(Bot::Position(), start), 5.f) << "held up";
    bot.SavePicture(fmt::format("play-bodies-ride-{}", person->GetNode().Name()));
  }
}

}  // namespace
}  // namespace dw
