#include "play/bot/missions.h"

#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "game/characters/body/ammunition.h"
#include "game/characters/body/player.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/data/texts/mission_string.h"
#include "game/data/texts/my_string.h"
#include "game/hud/playing/mission_panel.h"
#include "game/hud/playing/playing_ui.h"
#include "game/menus/mission_relate/mission_success.h"
#include "game/missions/mission_ctrl.h"
#include "game/missions/signposts.h"
#include "game/player/combat/gunfire.h"
#include "play/bot/errands.h"
#include "play/bot/mini_games.h"

namespace dw::test {
namespace {

using enum MissionType;

constexpr double kFightSeconds = 240;
constexpr double kErrandSeconds = 120;
constexpr float kChestHeight = 1.1f;
constexpr float kMountReach = 1.5f;
constexpr float kShootingRange = 15;  // metres, within which the pistol hits hard
constexpr float kMeleeReach = 4;
constexpr float kArmsLength = 3;
constexpr float kPointBlank = 1.5f;
constexpr float kEscape = 10;
constexpr int kWastedShots = 3;
constexpr double kSingleShot = 0.4;
constexpr double kBurst = 1.3;

MissionCtrl& Ctrl() { return *MissionCtrl::GetInstance(); }
MissionEntity& Entity() { return Ctrl().Entity(); }
MissionType Step() { return MissionCtrl::GetCurMissionType(); }
int StepIndex() { return GameDataSave::MissionTypeCurrentIndex; }

bool Alive(const PlayerBase& body) { return body.Property().m_dCurrentBlood > 0; }

float DistanceTo(const Player& body) {
  return glm::distance(body.GetNode().Position(), Bot::Position());
}

Node* NodeOf(Player* body) { return body ? &body->GetNode() : nullptr; }

Node* NearestDrop() {
  Node* nearest = nullptr;
  float best = 0;
  for (Node* drop : std::vector(Ctrl().dropItems.begin(), Ctrl().dropItems.end())) {
    if (!drop) continue;
    const float distance = glm::distance(drop->Position(), Bot::Position());
    if (!nearest || distance < best) nearest = drop, best = distance;
  }
  return nearest;
}

bool ShootsBack(const Player& body) {
  const ModelBonesType rig = body.m_player->Property().modelType;
  return rig == ModelBonesType::NPC || rig == ModelBonesType::Lady;
}

// A beast outruns him: he stands his ground and fires.
bool Outruns(const Player& body) {
  switch (body.m_player->Property().modelType) {
    case ModelBonesType::Cheetah:
    case ModelBonesType::Bear:
    case ModelBonesType::Wolf:
    case ModelBonesType::Fox:
      return true;
    default:
      return false;
  }
}

// A zombie is slow, and strikes only at arm's length.
bool Shambles(const Player& body) {
  return body.m_player->Property().modelType == ModelBonesType::Zombies;
}

// A man at his head, where a hit counts twice; a beast, an ogre or a zombie at the middle of its
// hit box, which follows the body as it moves: a zombie that crawls lies well off its root.
const Ref<BoxCollider>& AimedBox(Player& body) {
  return ShootsBack(body) ? body.headBoxCollider : body.bodyBoxCollider;
}

Vec3 BodyCentre(Player& body) {
  if (const Ref<BoxCollider>& box = AimedBox(body)) return box->WorldBox().centre;
  return body.GetNode().Position() + kUp * kChestHeight;
}

// How far beside the centre a shot still strikes: half the box's narrowest side, with a margin.
float AimSlack(Player& body) {
  const Ref<BoxCollider>& box = AimedBox(body);
  if (!box) return 0;
  const Vec3 half = box->WorldBox().halfSize;
  return std::min({half.x, half.y, half.z}) / 2;
}

// The line of the goal on the HUD's mission panel; none without a HUD.
std::optional<std::string> HudGoal() {
  const UI_PlayingUI* hud = UI_PlayingUI::GetInstance();
  if (!hud) return std::nullopt;
  const auto panels = hud->GetNode().GetAllInSubtree<UI_PlayingUI_MissionDescribe>();
  if (panels.empty()) return std::nullopt;
  return panels.front()->GetNode().Find("Board/Goal")->Require<Label>().Text();
}

// What the success page shows in its slots of coins: the mission's pay, and that of each
// objective met. A slot of other goods, or one left empty, counts nothing.
int GoldPaidBy(UI_MissionSuccess& page) {
  const std::string_view coins = MyString::GetDropItemUIName(DropGoodsType::Gold);
  int gold = 0;
  for (const UI_MissionRewardItem* slot : page.GetNode().GetAllInSubtree<UI_MissionRewardItem>()) {
    const Node& item = slot->GetNode();
    const std::vector<Component*> parts = item.Components();
    if (!item.IsLive() || std::ranges::none_of(parts, [&](const Component* part) {
          const auto* icon = dynamic_cast<const Sprite*>(part);
          return icon && icon->SpriteName() == coins;
        })) {
      continue;
    }
    const std::string count = item.Require<Label>().Text();  // as "x600"
    gold += std::stoi(count.substr(count.find_first_of("0123456789")));
  }
  return gold;
}

}  // namespace

bool MissionPlayer::Paid() { return Bot::CanTap("OkReplay/OK") || Bot::CanTap("OkAlone/OK"); }

std::function<bool()> MissionPlayer::Passed(int step) {
  return [step] { return !MissionCtrl::IsInMission() || StepIndex() != step || Paid(); };
}

void MissionPlayer::Accept(MissionUnlockType kind, int id) {
  bot_.WaitUntil("the giver", [&] { return Ctrl().GetMissionPlayer(kind, id); });
  if (kind == MissionUnlockType::Main) {
    // The marker at his post, in the middle of which the giver stands. Other markers on the way
    // bring the button up too, and one entered while the finger is down swallows the tap: he stops
    // on the marker, at the giver's elbow, and taps once the button has settled.
    constexpr float kAtHisElbow = 1;
    const Vec3 post = *FindPost(MissionCtrl::MissionRow(kind, id).missionRecPosType);
    bot_.GoTo(post, kAtHisElbow);
    bot_.Wait(0.5);
  } else {
    // Another post's zone may lie on the way, and its action button looks the same.
    constexpr float kGiversReach = 3;
    const Vec3 giver = Ctrl().GetMissionPlayer(kind, id)->GetNode().Position();
    bot_.GoTo(giver, 1.5f, [giver] {
      return Bot::CanTap("buttonFollow") && glm::distance(Bot::Position(), giver) < kGiversReach;
    });
  }
  bot_.Tap("buttonFollow");
  bot_.WaitUntil("the offer", [] { return Bot::CanTap("Content/Accept"); });
  bot_.Tap("Content/Accept");
  bot_.Wait(0.5);
  // His own, and not an offer from a post nearby.
  const bool main = kind == MissionUnlockType::Main;
  if (!MissionCtrl::IsInMission() || main != GameDataSave::ReceivedCurMissionMain ||
      (main ? GameDataSave::MissionMainID : GameDataSave::MissionBranchID) != id) {
    throw Error("took another offer than {} {}: {}", kind, id, Bot::Whereabouts());
  }
  WatchTheGoals(kind, id);
}

void MissionPlayer::WatchTheGoals(MissionUnlockType kind, int id) {
  goals_ = Goals{kind, id, {}};
  goalWatch_.emplace([this] {
    if (!MissionCtrl::IsInMission() || Step() == Null) return;
    if (const std::optional<std::string> goal = HudGoal()) goals_->byStep[StepIndex()] = *goal;
  });
}

void MissionPlayer::ExpectEachStepShowedItsGoal() {
  goalWatch_.reset();
  if (!goals_) return;
  const Goals goals = *std::exchange(goals_, std::nullopt);
  const bool main = goals.kind == MissionUnlockType::Main;
  const int steps = std::ssize(MissionCtrl::MissionRow(goals.kind, goals.id).missionTypes);
  if (!goals.byStep.contains(steps - 1)) return;  // given up before its last step
  std::vector<std::string> lines, shown;
  for (int step = 0; step < steps; ++step) {
    lines.push_back(
        fmt::format("{}: {}", step,
                    main ? MissionString::GetLittleMissionMainDescribe(goals.id, step)
                         : MissionString::GetLittleMissionBranchDescribe(goals.id, step)));
  }
  for (const auto& [step, goal] : goals.byStep) shown.push_back(fmt::format("{}: {}", step, goal));
  EXPECT_EQ(shown, lines) << fmt::format("{} {}", goals.kind, goals.id);
}

void MissionPlayer::Travel(GameScenes scene) {
  while (SceneStatus::currentScene != scene) {
    Saddle(bot_);
    bot_.TakeExit(SceneStatus::GetNextScene(SceneStatus::currentScene, scene));
    CloseWindowsOverPlay(bot_);
  }
}

void MissionPlayer::GoToPost(ScenePosType post, const std::function<bool()>& done) {
  const std::optional<Vec3> place = FindPost(post);
  if (!place) throw Error("no post {} in {}", post, SceneStatus::currentScene);
  Saddle(bot_);
  bot_.GoTo(*place, 0.3f, done);
}

std::vector<Player*> MissionPlayer::Targets() {
  std::vector<Player*> targets;
  if (Step() != KillAllPeople) {
    for (PlayerBase* enemy : std::vector(Entity().Data().enemyList)) {
      if (enemy && Alive(*enemy)) targets.push_back(&enemy->m_dPlayer);
    }
    return targets;
  }
  for (const auto* folk : {&Ctrl().nonTaskNonPerNpcPlayers, &Ctrl().nonTaskPerNpcPlayers}) {
    for (Player* body : *folk) {
      if (!body || !body->GetNode().IsActive() || !Alive(*body->m_player)) continue;
      if (body->m_player->Property().modelType == ModelBonesType::Horse) continue;
      targets.push_back(body);
    }
  }
  return targets;
}

Player* MissionPlayer::NearestEnemy() {
  Player* nearest = nullptr;
  float best = 0;
  for (Player* target : Targets()) {
    const float distance = DistanceTo(*target);
    if (!nearest || distance < best) nearest = target, best = distance;
  }
  return nearest;
}

void MissionPlayer::HealWhenHurt() {
  const MyPlayerRealtimeData& me = MyPlayerLoader::GetMyPlayerRealtimeData();
  if (me.current_blood * 2 >= me.max_blood) return;
  for (const char* vial : {"Heal/Big", "Heal/Small"}) {
    if (Bot::CanTap(vial)) return bot_.Tap(vial);
  }
}

// A burst keeps the trigger down for a few shots, for what rushes at him.
void MissionPlayer::Fire(Vec3 at, double seconds, float slack) {
  HealWhenHurt();
  if (!Ammunition::HasBulletsClip()) Reload();
  // One at his feet, or under the camera's lowest tilt, cannot be drawn a bead on; he fires all
  // the same, as near to it as the camera goes.
  Attempt([&] { bot_.AimAt(at, slack); });
  bot_.Hold("buttonShoot");
  bot_.Wait(seconds);
  bot_.Release("buttonShoot");
}

// Runs from what is at his heels until it lags behind: straight away if the ground allows, else
// off to a side, and never back into it.
void MissionPlayer::BackAway(Vec3 from, const std::function<bool()>& over) {
  const Vec3 here = Bot::Position();
  const Vec3 away = Normalised(Flattened(here - from));
  const auto clear = [&] {
    Player* nearest = NearestEnemy();
    return over() || !nearest || DistanceTo(*nearest) > kEscape / 2;
  };
  constexpr float kDetour = 1.6f;
  for (const float turn : {0.f, 40.f, -40.f, 80.f, -80.f, 120.f, -120.f}) {
    Vec3 spot = here + (AngleAxis(turn, kUp) * away) * kEscape;
    if (!MathfVec::SampleNavMesh(spot, PlayState::NavMeshAllMask, spot, 3)) continue;
    if (NavSurface::Current().FindPath(here, spot).Length() > kDetour * kEscape) continue;
    if (Attempt([&] { bot_.GoTo(spot, 1, clear); }).empty()) return;
  }
}

// A few steps round the body, to a side, each time to the other: where his line to it passes
// whatever stands before it.
void MissionPlayer::GoRound(Player& target, const std::function<bool()>& done) {
  constexpr float kTurn = 50;  // degrees about the target
  constexpr float kNearest = 3;
  const Vec3 centre = target.GetNode().Position();
  const Vec3 from = Flattened(Bot::Position() - centre);
  const float away = std::max(glm::length(from), kNearest);
  rightAbout_ = !rightAbout_;
  for (const float turn : {rightAbout_ ? kTurn : -kTurn, rightAbout_ ? -kTurn : kTurn}) {
    Vec3 spot = centre + (AngleAxis(turn, kUp) * Normalised(from)) * away;
    if (!MathfVec::SampleNavMesh(spot, PlayState::NavMeshAllMask, spot, 2)) continue;
    if (Attempt([&] { bot_.GoTo(spot, 1, done); }).empty()) return;
  }
}

void MissionPlayer::ShootAt(Player& target, const std::function<bool()>& over) {
  const auto stop = [&] { return over && over(); };
  const Ref<Player> body(&target);
  const Vec3 at = target.GetNode().Position();
  const float distance = DistanceTo(target);
  if (&target != aimed_.Get()) aimed_ = body, wasted_ = 0;
  // One that his shots do not touch at arm's length lies at his feet or against a wall, below
  // where the camera can look: he steps back to get a line on it.
  if (wasted_ >= kWastedShots && distance <= kArmsLength) {
    wasted_ = 0;
    return BackAway(at, stop);
  }
  if (distance > kShootingRange || wasted_ >= kWastedShots) {
    // Closes in, as a player would on what is out of range or behind cover.
    const float near = wasted_ >= kWastedShots ? kArmsLength : kShootingRange / 2;
    wasted_ = 0;
    const std::string hemmedIn = Attempt(
        [&] { bot_.GoTo(at, near, [&] { return stop() || !body || DistanceTo(*body) < near; }); });
    // Hemmed in on foot, as between tents by his own horse, he gets up and rides the next time.
    if (!hemmedIn.empty()) Saddle(bot_);
    return;
  }
  if (Bot::Game().isOnHorse) bot_.Dismount();
  // He steps back from an ogre before it can strike, from a gunman or a zombie only at his elbow,
  // where no bead can be drawn on him, and from a beast that outruns him never. Cornered, he
  // stands and fires.
  const float reach = Outruns(target)                          ? 0
                      : ShootsBack(target) || Shambles(target) ? kPointBlank
                                                               : kMeleeReach;
  if (distance < reach && !cornered_) {
    BackAway(at, stop);
    Player* nearest = NearestEnemy();
    cornered_ = nearest && DistanceTo(*nearest) < reach;
    return;
  }
  cornered_ = false;
  // Behind a tent, a trunk or a grave he would only spend rounds on the cover: he closes in until
  // the line is clear. Another body in the line, as the horse under a rider, he goes round.
  constexpr float kSureLine = 4;  // metres, within which the line is taken as clear of cover
  const auto clear = [&] {
    if (stop() || !body) return true;
    if (Bot::HasClearShot(*body, BodyCentre(*body))) return true;
    return DistanceTo(*body) < kSureLine && !Bot::AnotherBodyInTheWay(*body, BodyCentre(*body));
  };
  if (!clear()) {
    if (Bot::AnotherBodyInTheWay(*body, BodyCentre(*body))) {
      GoRound(target, clear);
    } else {
      Attempt([&] { bot_.GoTo(at, kSureLine, clear); });
    }
    if (!body || stop()) return;
  }
  const int blood = target.m_player->Property().m_dCurrentBlood;
  Fire(BodyCentre(target), ShootsBack(target) ? kSingleShot : kBurst, AimSlack(target));
  if (body && body->m_player->Property().m_dCurrentBlood == blood) ++wasted_;
}

namespace {

// What stands in the fight's way, for a give-up's message: the rounds he has, and the enemy
// nearest.
std::string FightReport() {
  std::string report =
      fmt::format("rounds {} in hand, {} carried", Ammunition::HasBulletsClip() ? "some" : "none",
                  Ammunition::GetCurrentGunTypeBullets());
  const std::vector<Player*> targets = MissionPlayer::Targets();
  if (const Player* nearest = MissionPlayer::NearestEnemy()) {
    const Vec3 at = nearest->GetNode().Position();
    report += fmt::format(
        "; {} enemies, the nearest a {} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} m off", targets.size(),
        nearest->m_player->Property().modelType, at.x, at.y, at.z, DistanceTo(*nearest));
  }
  return report;
}

}  // namespace

void MissionPlayer::Fight(const std::function<bool()>& over) {
  try {
    FightOn(over);
  } catch (const Fallen&) {
    throw;
  } catch (const std::exception& error) {
    throw Error("{}; {}", error.what(), FightReport());
  }
}

void MissionPlayer::Reload() {
  if (!Ammunition::CanReloadBullets() || !Bot::CanTap("buttonBulletsReload")) return;
  bot_.Tap("buttonBulletsReload");
  bot_.Wait(Gunfire::GetReloadTime());
}

void MissionPlayer::FightOn(const std::function<bool()>& over) {
  // A full cylinder before the first shot, while the enemy is still far off.
  constexpr float kFarOff = 20;
  if (const Player* nearest = NearestEnemy(); !nearest || DistanceTo(*nearest) > kFarOff) Reload();
  bot_.WaitUntil(
      "the end of the fight",
      [&] {
        if (over()) return true;
        Node* drop = NearestDrop();
        // Out of rounds, he picks up what the dead left before he goes on.
        if (drop && Ammunition::GetCurrentGunTypeBullets() == 0) {
          bot_.GoTo(drop->Position(), 0.2f, over);
        } else if (Player* target = NearestEnemy()) {
          ShootAt(*target, over);
        } else if (drop) {
          bot_.GoTo(drop->Position(), 0.2f, over);
        } else {
          bot_.Wait(0.2);
        }
        return over();
      },
      kFightSeconds);
}

// His guards first; then a word with him.
void MissionPlayer::FreeTheCaptive(const std::function<bool()>& done) {
  Fight([] { return NearestEnemy() == nullptr && Entity().GetTargetPlayer(); });
  Free(bot_, [] { return NodeOf(Entity().GetTargetPlayer()); });
  bot_.WaitUntil("him to be free", done, kErrandSeconds);
}

void MissionPlayer::BreakTheBottle(const std::function<bool()>& done) {
  bot_.WaitUntil("the bottle", [] { return Entity().GetTargetObject(); });
  GoToPost(step_row::Find().scenePosType, [] {
    Node* bottle = Entity().GetTargetObject();
    return bottle && glm::distance(bottle->Position(), Bot::Position()) < 6;
  });
  bot_.WaitUntil(
      "the bottle to break",
      [&] {
        if (done()) return true;
        if (Player* enemy = NearestEnemy()) {
          Fire(BodyCentre(*enemy), kSingleShot, AimSlack(*enemy));
        } else if (Node* bottle = Entity().GetTargetObject()) {
          Fire(bottle->Position(), kSingleShot);
        }
        return done();
      },
      kFightSeconds);
}

// Those who guard the way out come one by one; then to the receiver.
void MissionPlayer::Deliver(const std::function<bool()>& done) {
  if (step_row::FightHere(step_row::Delivery())) Fight([] { return Entity().IsFightOver(); });
  Travel(step_row::Delivery().gameScene);
  bot_.WaitUntil("the receiver", [] { return Entity().GetMissionPlayer(); });
  Reach(
      bot_, [] { return NodeOf(Entity().GetMissionPlayer()); }, 1, done);
  bot_.WaitUntil("the delivery", done, kErrandSeconds);
}

void MissionPlayer::PlayStep() {
  const auto done = Passed(StepIndex());
  switch (Step()) {
    case ArriveDes:
      Travel(step_row::Destination().gameScene);
      GoToPost(step_row::Destination().scenePosType, done);
      break;
    case ArriveScene:
      Travel(step_row::SceneToReach().gameScene);
      break;
    case KillEnemy:
      Travel(step_row::Fight().gameScene);
      [[fallthrough]];
    case KillAllPeople:
      Fight(done);
      break;
    case FindGoods:
      Travel(step_row::Find().gameScene);
      BreakTheBottle(done);
      break;
    case FindHorse:
      Travel(step_row::Find().gameScene);
      bot_.WaitUntil("the horse", [] { return Entity().GetTargetPlayer(); });
      bot_.GoTo(Entity().GetTargetPlayer()->GetNode().Position(), kMountReach,
                [] { return Bot::CanTap("buttonFollow"); });
      bot_.Tap("buttonFollow");
      break;
    case SmallGame:
      Travel(step_row::SmallGame().gameScene);
      Play(bot_, step_row::SmallGame().miniGameType, done);
      break;
    case RideHorseBack:
      Travel(step_row::Destination().gameScene);
      bot_.GoTo(*FindPost(step_row::Destination().scenePosType), 0.3f, done);
      bot_.WaitUntil("the hand-over", done, kErrandSeconds);
      break;
    case FindNpc:
      Travel(step_row::Find().gameScene);
      FreeTheCaptive(done);
      break;
    case BringNpcBack:
    case BringBootyBack:
      Deliver(done);
      break;
    default:
      throw Error("the bot cannot play a step of kind {}", Step());
  }
  bot_.WaitUntil("the next step", done);
}

void MissionPlayer::PlayToTheEnd(int retries, const std::function<bool()>& pause) {
  int tried = 0;
  while (MissionCtrl::IsInMission() && Step() != Null && !Paid() && !(pause && pause())) {
    const std::string error = ErrorOf([&] { PlayStep(); });
    if (error.empty()) continue;
    // A window that came up over play took his fingers: he closes it and plays on.
    constexpr int kWindowsAtMost = 8;
    if (!Bot::HasFallen() && windows_ < kWindowsAtMost && CloseWindowsOverPlay(bot_)) {
      ++windows_;
      continue;
    }
    // A continue that the page offers free of charge keeps what the fight has won so far; else
    // the fight begins afresh.
    if (!Bot::HasFallen() || ++tried > retries) throw Error("{}", error);
    ++retried_;
    bot_.GetUp();
  }
  if (!(pause && pause())) ExpectEachStepShowedItsGoal();
}

int MissionPlayer::CollectThePay() {
  // The page may ask for an interstitial first; the wait closes it.
  bot_.WaitUntil("the success page", &Paid);
  const std::string_view ok = Bot::CanTap("OkReplay/OK") ? "OkReplay/OK" : "OkAlone/OK";
  const int gold = GoldPaidBy(
      *Bot::Tappable([&](const TouchArea& area) { return area.GetNode().Path().ends_with(ok); })
           .front()
           ->GetNode()
           .GetInParents<UI_MissionSuccess>());
  bot_.Tap(ok);
  bot_.Wait(1);
  return gold;
}

bool CloseWindowsOverPlay(Bot& bot) {
  bool closed = false;
  for (bool again = true; again;) {
    again = false;
    for (TouchArea* area : Bot::Tappable()) {
      const std::string path = area->GetNode().Path();
      if (!path.ends_with("/Content/Frame/Close") || path.find("UI_MissionRelate") != path.npos)
        continue;
      bot.Tap(*area);
      bot.Wait(0.5);
      closed = again = true;
      break;
    }
  }
  return closed;
}

void StartFromTheMenu(Bot& bot) {
  constexpr double kCreditsSeconds = 300;
  constexpr double kSettlingSeconds = 1;
  constexpr int kDaysOfGifts = 7;
  // (A gift window that opens after Start lies under the loading screen and freezes it for good.)
  bot.WaitUntil(
      "the menu", [] { return Bot::CanTap("Pulse/Start"); }, kCreditsSeconds);
  bot.Wait(kSettlingSeconds);
  bot.WaitUntil("the menu to settle", [&] {
    for (int day = 1; day <= kDaysOfGifts; ++day) {
      const std::string claim = fmt::format("Day{}/Claim", day);
      if (Bot::CanTap(claim)) bot.Tap(claim);
    }
    if (Bot::CanTap("Content/Frame/Close")) bot.Tap("Content/Frame/Close");
    bot.Wait(kSettlingSeconds);
    return Bot::CanTap("Pulse/Start");
  });
  bot.Tap("Pulse/Start");
  bot.WaitForPlay();
}

}  // namespace dw::test
