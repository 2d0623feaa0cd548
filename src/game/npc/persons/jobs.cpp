// The days of the town's job holders.
#include "engine/base/random.h"
#include "game/characters/body/player.h"
#include "game/npc/common/pursuit.h"
#include "game/npc/persons/person.h"
#include "game/npc/townsfolk/coffee.h"
#include "game/services/missions.h"
#include "game/world/posts.h"

namespace dw::MissionPersonStates {
namespace {

using Message = FSMMessageType;

constexpr float kPostCheckSeconds = 1;
constexpr float kShortestBreak = 30, kLongestBreak = 60;
// The wait ends shortly before the clip does: a show of 10 s is taken as over after 9.5 s.
constexpr float kShareOfShow = 0.95f;
constexpr float kHandsFade = 0.3f;

// The timers belong to the person and are shared by all the jobs. The first paces shows and
// breaks, and the second the checks of the post, except for the waiter, who has no such checks and
// uses it for his fidgets. The third is for the dancer's fidgets.
FlexibleTimeRegulator& Timer(MissionPerson& person) {
  return person.m_dPlayerBaseData.m_tTimeRegulator;
}
FlexibleTimeRegulator& Timer2(MissionPerson& person) {
  return person.m_dPlayerBaseData.m_tTimeRegulator2;
}
FlexibleTimeRegulator& Timer3(MissionPerson& person) {
  return person.m_dPlayerBaseData.m_tTimeRegulator3;
}

float Between(float low, float high) { return Random::Shared().Range(low, high); }

// Looked up afresh each time; null where the place has none.
const Node* Post(const MissionPerson& person) {
  const ScenePosCtrl* positions = ScenePosCtrl::GetInstance();
  return positions ? positions->GetScenePos(person.AI().scenePosType) : nullptr;
}

// Compares squares, which saves a root: 0.15 squared is 0.0225. A body 0.1 off along both flat
// axes gives 0.02 and still counts as there, while 0.1 and 0.12 give 0.0244 and send it back.
bool IsAtPost(const MissionPerson& person, const Node& post) {
  constexpr float kTolerance = 0.15f;
  return SquaredLength(Flattened(post.Position() - person.m_dPlayer.GetPosition())) <=
         kTolerance * kTolerance;
}

void FacePost(MissionPerson& person) {
  if (const Node* post = Post(person)) person.m_dPlayer.RotateToDes(post->Euler().y);
}

// Once a second: a body that has been pushed off its post walks back to it. Returns whether it
// has set off.
template <class Steps>
bool CheckPost(MissionPerson& person, Steps& step) {
  // The timer starts again before the post is looked up, so a place without a post costs one
  // lookup a second and not one at each call. When the result is true, step is already WalkingDes,
  // and a caller must not go on with its Idle work.
  FlexibleTimeRegulator& timer = Timer2(person);
  if (!timer.IsTimeEnd()) return false;
  timer.ReEnableRegulator();
  const Node* post = Post(person);
  if (!post) return false;
  const bool away = !IsAtPost(person, *post);
  if (away) {
    WalkTo(person.m_dPlayer, post->Position());
    step = Steps::WalkingDes;
  }
  FacePost(person);
  return away;
}

// Back at the post, from WalkingDes. Returns whether it is there.
template <class Steps>
bool ReturnToPost(MissionPerson& person, Steps& step) {
  if (!HasArrived(person.m_dPlayer)) return false;
  Halt(person.m_dPlayer);
  FacePost(person);
  step = Steps::Idle;
  return true;
}

// Each job starts standing, with the checks of its post due in a second.
void StartAtPost(MissionPerson& person) {
  Halt(person.m_dPlayer);
  Timer2(person).ResetPeriodTime(kPostCheckSeconds);
}

void TakeABreak(MissionPerson& person) {
  Timer(person).ResetPeriodTime(Between(kShortestBreak, kLongestBreak));
}

// A show that lasts a whole number of its clip's lengths.
float RepeatedShow(Player& body) {
  constexpr int kFewest = 5, kMost = 10;
  return body.PlayNpcShow() * static_cast<float>(Random::Shared().Between(kFewest, kMost));
}

// Ends a show that has no end of its own, by fading the hands to their idle pose. The blacksmith
// needs it before he walks off, and the shopowner after his clearing.
void HandsToRest(Player& body) {
  body.animationCtrl->PlayAnimation(1, kHandsFade, AnimationType::bothHandsIdle_01_ForTransition,
                                    false);
}

// Does nothing without a horse, or when the horse has no logic of its own to receive the message.
void TellHorse(const MissionPerson& person, Message message) {
  const Player* horse = person.m_dMyHorseOrPlayer;
  if (!horse || !horse->m_player) return;
  MessageDispatcher::DispatchMsg(person.ID(), horse->m_player->ID(), message);
}

}  // namespace

// Enter only marks the start, here and in the other jobs. The body is halted and the timers are
// set in the first Execute, so entering the state again begins the job afresh.
void NpcSheriff::Enter(MissionPerson& person) const {
  person.m_sNpcSheriffState = NpcSheriffStates::Init;
}

void NpcSheriff::Execute(MissionPerson& person) const {
  constexpr float kShortestAfterWalk = 5, kLongestAfterWalk = 10;
  NpcSheriffStates& step = person.m_sNpcSheriffState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  switch (step) {
    case NpcSheriffStates::Init:
      StartAtPost(person);
      TakeABreak(person);
      step = NpcSheriffStates::Idle;
      break;
    case NpcSheriffStates::Idle:
      // Comes first, because a sheriff who has just set off for his post must not begin a show on
      // the way.
      if (CheckPost(person, step)) break;
      // A show that falls due while the body still moves is not lost. The timer stays due, and the
      // show starts once he stands.
      if (!timer.IsTimeEnd() || body.IsMoving()) break;
      timer.ResetPeriodTime(kShareOfShow * body.PlayNpcShow());
      person.AudioNpcSheriffShow();
      step = NpcSheriffStates::PickWarrant;
      break;
    case NpcSheriffStates::WalkingDes:
      if (ReturnToPost(person, step)) {
        // Replaces what was left of the long break, so he shows his warrant 5 to 10 s after he is
        // back.
        timer.ResetPeriodTime(Between(kShortestAfterWalk, kLongestAfterWalk));
      }
      break;
    case NpcSheriffStates::PickWarrant:
      // The post is not checked during the show. If he is pushed away meanwhile, he goes back only
      // after it, from Idle.
      if (!timer.IsTimeEnd()) break;
      TakeABreak(person);
      step = NpcSheriffStates::Idle;
      break;
  }
}

void NpcGroom::Enter(MissionPerson& person) const {
  person.m_sNpcGroomState = NpcGroomStates::Init;
}

void NpcGroom::Execute(MissionPerson& person) const {
  NpcGroomStates& step = person.m_sNpcGroomState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  switch (step) {
    case NpcGroomStates::Init:
      StartAtPost(person);
      TakeABreak(person);
      step = NpcGroomStates::Idle;
      break;
    case NpcGroomStates::Idle:
      if (CheckPost(person, step)) break;
      if (!timer.IsTimeEnd() || body.IsMoving()) break;
      // Set before the horse is looked for, so each way out of this case leads to PickWarrant.
      // With a horse already known the timer is still due there, and the next call simply starts
      // another break.
      step = NpcGroomStates::PickWarrant;
      // He tends the stable's horse the first time he finds it, and then only stands by it.
      if (person.m_dMyHorseOrPlayer) break;
      person.SetMyHorseOrRider(services::Missions().GetNonTaskPerNpc(ModelBonesType::Horse));
      if (!person.m_dMyHorseOrPlayer) {
        // Starts the same period once more, and PickWarrant adds a new break after it. If the last
        // break was 40 s, he looks for a horse again 70 to 100 s from now.
        timer.ReEnableRegulator();
        break;
      }
      timer.ResetPeriodTime(kShareOfShow * body.PlayNpcShow());
      // Sent just after his own show has started, so that the horse plays its part at the same
      // time. NpcHorse::OnMessage takes it up.
      TellHorse(person, Message::Mission_PlayTouchAni);
      person.AudioNpcGroomShow();
      break;
    case NpcGroomStates::WalkingDes:
      ReturnToPost(person, step);
      break;
    case NpcGroomStates::PickWarrant:
      if (!timer.IsTimeEnd()) break;
      TakeABreak(person);
      step = NpcGroomStates::Idle;
      break;
  }
}

void NpcBlacksmith::Enter(MissionPerson& person) const {
  person.m_sNpcBlacksmithState = NpcBlacksmithStates::Init;
}

// Runs on the second timer alone: both standing and working are looked at once a second. There are
// no breaks, so he works until he is moved off his post.
void NpcBlacksmith::Execute(MissionPerson& person) const {
  NpcBlacksmithStates& step = person.m_sNpcBlacksmithState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& everySecond = Timer2(person);
  switch (step) {
    case NpcBlacksmithStates::Init:
      StartAtPost(person);
      step = NpcBlacksmithStates::Idle;
      break;
    case NpcBlacksmithStates::Idle: {
      if (!everySecond.IsTimeEnd()) break;
      // Started again even when no post is found, so he stays in Idle and looks once more a second
      // later.
      everySecond.ReEnableRegulator();
      const Node* post = Post(person);
      if (!post) break;
      if (IsAtPost(person, *post)) {
        // The show is started only here, on the way into Working. Working itself does not start it
        // again while he stays in place.
        body.PlayNpcShow();
        step = NpcBlacksmithStates::Working;
      } else {
        WalkTo(body, post->Position());
        step = NpcBlacksmithStates::WalkingDes;
      }
      FacePost(person);
      break;
    }
    case NpcBlacksmithStates::WalkingDes:
      ReturnToPost(person, step);
      break;
    case NpcBlacksmithStates::Working: {
      if (!everySecond.IsTimeEnd()) break;
      everySecond.ReEnableRegulator();
      const Node* post = Post(person);
      if (!post) break;
      if (IsAtPost(person, *post)) {
        // He may have been turned without being moved, so his direction is set right at each
        // check.
        FacePost(person);
        break;
      }
      // Must come before the walk, or the work would go on in his hands while he walks.
      HandsToRest(body);
      WalkTo(body, post->Position());
      step = NpcBlacksmithStates::WalkingDes;
      break;
    }
  }
}

void NpcShopowner::Enter(MissionPerson& person) const {
  person.m_sNpcShopownerState = NpcShopownerStates::Init;
}

// He has no checks of his post, and so nothing here walks him back. The first clearing comes 5 to
// 10 s after the start, and later ones 30 to 60 s after the last has ended.
void NpcShopowner::Execute(MissionPerson& person) const {
  constexpr float kShortestFirstWait = 5, kLongestFirstWait = 10;
  NpcShopownerStates& step = person.m_sNpcShopownerState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  switch (step) {
    case NpcShopownerStates::Init:
      Halt(body);
      timer.ResetPeriodTime(Between(kShortestFirstWait, kLongestFirstWait));
      step = NpcShopownerStates::Idle;
      break;
    case NpcShopownerStates::Idle:
      if (!timer.IsTimeEnd()) break;
      timer.ResetPeriodTime(RepeatedShow(body));
      step = NpcShopownerStates::ClearingTable;
      break;
    case NpcShopownerStates::ClearingTable:
      if (!timer.IsTimeEnd()) break;
      HandsToRest(body);
      TakeABreak(person);
      step = NpcShopownerStates::Idle;
      break;
  }
}

void Dancer::Enter(MissionPerson& person) const { person.m_sDancerState = DancerStates::Init; }

// Three timers run side by side: the first for the dance and the break between dances, the second
// for the post and the third for fidgets. The post is checked only in Idle, so a dance is not
// broken off by a push.
void Dancer::Execute(MissionPerson& person) const {
  constexpr float kShortestFirstWait = 1, kLongestFirstWait = 10;
  constexpr float kShortestBetweenFidgets = 10, kLongestBetweenFidgets = 20;
  constexpr float kShortestFirstFidget = 3, kLongestFirstFidget = 5;
  DancerStates& step = person.m_sDancerState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& timer = Timer(person);
  FlexibleTimeRegulator& fidget = Timer3(person);
  switch (step) {
    case DancerStates::Init:
      StartAtPost(person);
      timer.ResetPeriodTime(Between(kShortestFirstWait, kLongestFirstWait));
      step = DancerStates::Idle;
      break;
    case DancerStates::Idle:
      if (CheckPost(person, step)) break;
      // The dance goes before the fidget. When both are due in the same call only the dance
      // starts, and the fidget timer is set again at its end.
      if (timer.IsTimeEnd()) {
        timer.ResetPeriodTime(RepeatedShow(body));
        step = DancerStates::Dancing;
      } else if (fidget.IsTimeEnd()) {
        body.PlayIdleAdd();
        fidget.ResetPeriodTime(Between(kShortestBetweenFidgets, kLongestBetweenFidgets));
      }
      break;
    case DancerStates::WalkingDes:
      ReturnToPost(person, step);
      break;
    case DancerStates::Dancing:
      if (!timer.IsTimeEnd()) break;
      body.PlayLayerTopTransition();
      // The first fidget follows 3 to 5 s after the dance, and those after it come 10 to 20 s
      // apart until the break of 30 to 60 s is over.
      fidget.ResetPeriodTime(Between(kShortestFirstFidget, kLongestFirstFidget));
      TakeABreak(person);
      step = DancerStates::Idle;
      break;
  }
}

void Waiter::Enter(MissionPerson& person) const { person.m_sWaiterState = WaiterStates::Init; }

void Waiter::Execute(MissionPerson& person) const {
  constexpr float kShortestBeforeFidget = 2, kLongestBeforeFidget = 3;
  WaiterStates& step = person.m_sWaiterState;
  Player& body = person.m_dPlayer;
  FlexibleTimeRegulator& stay = Timer(person);
  FlexibleTimeRegulator& fidget = Timer2(person);
  // Read before the switch, so during Init it still holds the value from before the round was
  // looked up. That is why Init goes through the member instead. The later steps use it only when
  // a round was found, since without one the stay never ends.
  const PermanentNpcPosCtrl* line = person.permanentNpcPosCtrl;
  switch (step) {
    case WaiterStates::Init: {
      const PermanentNpcLineCtrl* lines = PermanentNpcLineCtrl::GetInstance();
      person.permanentNpcPosCtrl = lines ? lines->GetPermanentNpcPosLine(0) : nullptr;
      person.curIndex = 0;
      if (!person.permanentNpcPosCtrl) {
        // Without a round he stands where he was put, for good: neither timer will ever be due.
        if (!lines) LogWarning("{} finds no walking lines in this place", body.Description());
        Halt(body);
        stay.DisableRegulator();
        fidget.DisableRegulator();
        step = WaiterStates::Waiting2Walk;
        break;
      }
      WalkTo(body, person.permanentNpcPosCtrl->GetPosition(0));
      step = WaiterStates::Walking2Des;
      break;
    }
    case WaiterStates::Walking2Des:
      if (!HasArrived(body)) break;
      Halt(body);
      // curIndex is the stop he walks to or stands at. It changes only when he leaves, so the
      // waiting time and the direction are those of the stop just reached.
      stay.ResetPeriodTime(line->GetWaitingTime(person.curIndex));
      fidget.ResetPeriodTime(Between(kShortestBeforeFidget, kLongestBeforeFidget));
      body.RotateToDes(ToEuler(line->GetRotation(person.curIndex)).y);
      step = WaiterStates::Waiting2Walk;
      break;
    case WaiterStates::Waiting2Walk:
      if (!stay.IsTimeEnd()) {
        if (fidget.IsTimeEnd()) {
          // Switched off so that he fidgets once at most for each stop. If he stays 2 s and the
          // draw was 2.5 s, he leaves without a fidget.
          fidget.DisableRegulator();
          body.PlayIdleAdd();
        }
        break;
      }
      body.PlayLayerTopTransition();
      // Goes back to the first stop after the last: with 4 stops the index runs 0, 1, 2, 3, 0. The
      // round must have at least one stop, or this divides by zero.
      person.curIndex = (person.curIndex + 1) % line->Count();
      WalkTo(body, line->GetPosition(person.curIndex));
      step = WaiterStates::Walking2Des;
      break;
  }
}

void NpcBountyHunter::Enter(MissionPerson& person) const {
  person.m_sNpcBountyHunterState = NpcBountyHunterStates::Init;
}

void NpcBountyHunter::Execute(MissionPerson& person) const {
  NpcBountyHunterStates& step = person.m_sNpcBountyHunterState;
  Player& body = person.m_dPlayer;
  // The first call only seats him and gives him his cup, and returns before StirAndSip. From then
  // on the shared coffee code gets the same timer and step at each call.
  if (step == NpcBountyHunterStates::Init) {
    Halt(body);
    coffee::SitDownToStir(body, person.TemGameObject, Timer(person));
    step = NpcBountyHunterStates::StirCoffee;
    return;
  }
  coffee::StirAndSip(body, Timer(person), step);
}

void NpcHorse::Enter(MissionPerson& person) const {
  person.m_sNpcHorseState = NpcHorseStates::Init;
}

void NpcHorse::Execute(MissionPerson& person) const {
  NpcHorseStates& step = person.m_sNpcHorseState;
  switch (step) {
    case NpcHorseStates::Init:
      StartAtPost(person);
      step = NpcHorseStates::Idle;
      break;
    case NpcHorseStates::Idle:
      // The result can be ignored, as nothing else happens in this step and CheckPost has already
      // set WalkingDes when it is needed.
      CheckPost(person, step);
      break;
    case NpcHorseStates::WalkingDes:
      ReturnToPost(person, step);
      break;
    case NpcHorseStates::PlayingTouch:
      // The post is not checked while the show runs, so the horse does not set off for it in the
      // middle of a touch.
      if (Timer(person).IsTimeEnd()) step = NpcHorseStates::Idle;
      break;
  }
}

// Taken in whatever step the horse is, and the show then replaces that step. Both NpcGroom and the
// last step of MissionTransforHorses send this message.
bool NpcHorse::OnMessage(MissionPerson& person, const Telegram& telegram) const {
  if (telegram.msg != Message::Mission_PlayTouchAni) return false;
  Timer(person).ResetPeriodTime(kShareOfShow * person.m_dPlayer.PlayNpcShow());
  person.m_sNpcHorseState = NpcHorseStates::PlayingTouch;
  return true;
}

}  // namespace dw::MissionPersonStates
