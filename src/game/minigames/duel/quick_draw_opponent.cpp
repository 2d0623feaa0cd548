/*
 * Builds the duel's opponent and runs his side of the round. GenerateDrawEnemy reuses a kept body
 * or starts a routine that loads model and gun; Begin then messages the body into the QuickDraw
 * state. From there messages choose the sub-step and Execute carries it on: walk in, sidestep in
 * bursts on the stage's rig, wait for the fire signal, draw and shoot, or fall when hit. The
 * sub-step and the opponent's handle are static, so the code holds for one opponent at a time. A
 * body hung on the rig must be taken off before it is placed, dropped or put away.
 */
#include "game/minigames/duel/quick_draw_opponent.h"

#include "engine/base/random.h"
#include "game/characters/animation/clip_timing.h"
#include "game/characters/body/body_clips.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/core/input_pool.h"
#include "game/data/loadout.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "game/minigames/duel/quick_draw_ctrl.h"
#include "game/minigames/duel/quick_draw_pos_ctrl.h"
#include "game/missions/spawning/bodies.h"
#include "game/npc/common/enemy_pool.h"
#include "game/player/staging.h"
#include "game/world/effects/effect_pool.h"

namespace dw {
namespace {

using enum FSMMessageType;
constexpr std::string_view kBuild = "GenerateDrawEnemy";
constexpr int kOutfitCount = 8;

// Kept between rounds on the two lowest tiers; a weak handle, as the body may go with its scene.
Ref<Player>& qdEnemyPlayer() {
  static Ref<Player> opponent;
  return opponent;
}

QuickDrawPosCtrl* Stage() { return QuickDrawPosCtrl::GetInstance(); }

void Tell(const Player& body, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT, body.m_player->ID(),
                                 message);
}

// InitState comes first, so that the body is reset before GameQuickDrawBegin takes it into the
// duel.
void Begin(Player& body) {
  Tell(body, InitState);
  Tell(body, GameQuickDrawBegin);
}

// Adds a blob only where real-time shadows are off and the body has none, so it may be called
// again for a kept body.
void GiveShadow(Player& body) {
  if (!DeviceTier::ShouldShowRealtimeShadow() && !body.Shadow) AddBlobShadow(body);
}

// The speeds come from the player's own data. Sprinting is off and its top speed equals the run
// speed, so the opponent cannot outrun that.
void SetSpeeds(Player& body) {
  const MyPlayerOriData& base = MyPlayerLoader::GetMyPlayerOriData();
  MaxSpeedSprint& speeds = body.Move().m_dMaxSpeed;
  speeds.CanSprint = false;
  speeds.MaxSprintSpeed = speeds.MaxRunSpeed = base.run_speed;
  speeds.MaxWalkSpeed = base.walk_speed;
  speeds.NormalAcc = base.acc;
  speeds.Dec = base.dec;
  body.Steering().m_dSteerData.SetMaxSpeed(speeds);
}

Player& AddCowboyComponent(Node& model) {
  model.SetName("Enemy Cowboy");
  Player& body =
      SetUpBody(model, model, PlayerBaseType::Cowboy, AnimalType::Cowboy, PlayState::EnemyLayer);
  AddHitBoxes(body);
  return body;
}

// Runs over several frames, since model and gun may have to load. The opponent is published in
// qdEnemyPlayer only after both waits, so GetGenerateEnemySuccess stays false until then.
Routine BuildOpponent(int round) {
  const MyPlayerOriData& own = MyPlayerLoader::GetMyPlayerOriData();
  const QdClothes clothes = GetAIQdClothes(round, {own.head_ID, own.body_ID, own.pant_ID});
  const std::string config =
      CharacterGenerate::GetCowBoyConfig(clothes.head, clothes.body, clothes.pants);
  EnermyGC& pool = *EnermyGC::GetInstance();
  Node* model = nullptr;
  // A pooled model with the same clothes saves the load and the wait.
  if (pool.ObjectHas(config)) {
    model = &pool.ObjectGet(config);
  } else {
    CharacterGenerate& models = *CharacterGenerate::GetInstance();
    co_await models.GenerateCommonCharacter(config);
    model = &models.GetCommonCharacter(config, AnimalType::Cowboy);
  }
  // A body from the pool begins a new life here too.
  Player& body = AddCowboyComponent(*model);
  // A weak handle, because the body may be destroyed while the gun loads; the plain reference may
  // be used after the wait only once this has been checked.
  const Ref<Player> kept = body;
  const std::string gunName = CharacterGenerate::GetGunResourceName(0);
  co_await CharacterGenerate::GenerateGuns(gunName);
  if (!kept) co_return;

  body.GetNode().SetLayerWithChildren(PlayState::EnemyLayer);
  EnemyFactory::GetInstance()->SetEnemyParent(body.GetNode(), true);
  qdEnemyPlayer() = body;
  if (const QuickDrawPosCtrl* stage = Stage(); stage && stage->EnemyStart())
    Teleport(body, *stage->EnemyStart());

  Node& gun = CharacterGenerate::GetGunGO(gunName);
  gun.SetLayerWithChildren(PlayState::EnemyLayer);
  SetFigureLighting(gun, DeviceTier::ShouldAIUseLightProbe());
  body.gunR = gun;
  body.SetGunMount(Player::GunMountPos::RightFoot);

  Register(body);
  SetSpeeds(body);
  GiveShadow(body);
  CutTo(body, AnimationType::duelIdle01);
  Begin(body);
}

bool IsFinished(const Player& body, AnimationType clip, float fraction) {
  return BodyClips(body).IsPast(clip, fraction);
}

}  // namespace

// Rounds 1 to 5 have fixed outfits. Outside them a body number is drawn until it differs from the
// player's, and head and trousers follow from it at a distance of 8: body 11 gives head 3 and
// pants 19.
QdClothes GetAIQdClothes(int currentRound, QdClothes own) {
  static constexpr QdClothes kRounds[] = {
      {5, 11, 22}, {1, 14, 20}, {3, 10, 17}, {7, 12, 18}, {4, 9, 23}};
  if (currentRound >= 1 && currentRound <= 5) return kRounds[currentRound - 1];
  // Starting from the player's own number makes the loop draw at least once.
  int body = own.body;
  while (body == own.body) body = Random::Shared().Between(kOutfitCount, 2 * kOutfitCount - 1);
  return {body - kOutfitCount, body, body + kOutfitCount};
}

// A kept opponent is shown at once in the clothes he was built with; the round matters only for a
// new build. He is not placed here: QuickDraw's first step moves him to the start.
void GenerateDrawEnemy(int currentRound) {
  if (Player* kept = qdEnemyPlayer()) {
    kept->SetActive(true);
    CutTo(*kept, AnimationType::duelIdle01);
    EnemyFactory::GetInstance()->SetEnemyParent(kept->GetNode(), true);
    Register(*kept);
    GiveShadow(*kept);
    Begin(*kept);
    return;
  }
  if (QuickDrawPosCtrl* stage = Stage()) {
    // Stops a build still under way, so that two routines cannot each produce an opponent.
    stage->StopRoutines(kBuild);
    stage->StartRoutine(BuildOpponent(currentRound), kBuild);
  }
}

// False while a build is waiting, and also for a kept body that is switched off between rounds.
bool GetGenerateEnemySuccess() { return qdEnemyPlayer() && qdEnemyPlayer()->IsActive(); }

Player* GetQdEnemyPlayer() { return qdEnemyPlayer(); }

// The build is stopped before the handle is read, so a routine still waiting cannot bring an
// opponent in afterwards. The body then leaves the rig while it is still intact, since the rig
// belongs to the stage and is used again.
void DestroyQdEnemyPlayer() {
  if (QuickDrawPosCtrl* stage = Stage()) stage->StopRoutines(kBuild);
  Player* body = qdEnemyPlayer();
  if (!body) return;
  RecoverQdMoveLeftRightParent(*body);
  EnemyFactory& people = *EnemyFactory::GetInstance();
  people.DeleteEnemyShadow(body->GetNode());
  body->SetActive(false);
  people.DeletePlayerBase(*body->m_player);
  // Where the body is not destroyed, the handle stays set, and that is how GenerateDrawEnemy finds
  // it for the next round.
  if (DeviceTier::ShouldDestroyQdEnemy()) {
    Destroy(&body->GetNode());
    qdEnemyPlayer() = nullptr;
  }
}

// Lays the rig over the body's present pose and then hangs the body on it with a zero offset, so
// the step starts where he stands. The body must not be on the rig already: its parent would then
// be the rig, and the rig's parent would be hung below its own child.
void SetQdMoveLeftRightParent(Player& body) {
  const QuickDrawPosCtrl* stage = Stage();
  if (!stage || !stage->MoveRig() || !stage->MoveRigParent()) return;
  Node& rigParent = *stage->MoveRigParent();
  Node& rig = *stage->MoveRig();
  rigParent.SetParent(body.GetNode().Parent(), Keep::WorldPose);
  rigParent.SetPosition(body.GetNode().Position());
  rigParent.SetRotation(body.GetNode().Rotation());
  rig.SetLocalPose(Vec3(0), kNoRotation, rig.LocalScale());
  // Navigation is switched off because the rig's clip now moves the body, and the two would pull
  // against each other.
  body.SetNavMesEnable(false);
  body.GetNode().SetParent(&rig, Keep::LocalPose);
  body.GetNode().SetLocalPose(Vec3(0), kNoRotation, body.GetNode().LocalScale());
}

// Does nothing unless the body hangs on the rig, so callers may use it without knowing whether a
// step is running.
void RecoverQdMoveLeftRightParent(Player& body) {
  const QuickDrawPosCtrl* stage = Stage();
  if (!stage || !stage->MoveRig() || !stage->MoveRigParent()) return;
  if (body.GetNode().Parent() != stage->MoveRig()) return;
  // The world pose is read while the body is still on the rig, so that he stays where the step
  // took him and does not jump back.
  const Vec3 position = body.GetNode().Position();
  const Quat rotation = body.GetNode().Rotation();
  Node& rigParent = *stage->MoveRigParent();
  // The rig's parent was put beside the body, so its parent is the one the body had before. It
  // must be read before the next line takes the rig back to the stage.
  body.GetNode().SetParent(rigParent.Parent(), Keep::WorldPose);
  rigParent.SetParent(stage->GetNode().Parent(), Keep::WorldPose);
  body.GetNode().SetPosition(position);
  body.GetNode().SetRotation(rotation);
  body.SetNavMesEnable(true);
}

namespace CowboyStates {
namespace {

using enum QuickDrawStates;
using Rules = QuickDrawCtrl;

constexpr float kBetweenSteps = .2f, kStepGiveUp = 3, kStepOverAt = .99f, kWinAt = .9f;
constexpr float kTutorialDelay = 1.5f;
constexpr int kTutorialRounds = 2;

FlexibleTimeRegulator& Timer(Cowboy& cowboy) { return cowboy.m_dPlayerBaseData.m_tTimeRegulator; }

void StandAt(Player& body, const Node* anchor) {
  if (anchor) Teleport(body, *anchor);
  body.SetCurrentMoveStates(Player::MoveType::Idle);
  CutTo(body, AnimationType::duelIdle01);
  body.SetGunMount(Player::GunMountPos::RightFoot);
}

void FaceCentre(Player& body) {
  if (const QuickDrawPosCtrl* stage = QuickDrawPosCtrl::GetInstance(); stage && stage->CenterPos())
    body.SetRotation(Flattened(stage->CenterPos()->Position() - body.GetPosition()));
}

void TellFlow(const Cowboy& cowboy, FSMMessageType message) {
  MessageDispatcher::DispatchMsg(cowboy.ID(), Play().gameFlowID, message);
}

// Starts one sidestep. If the stage has no room on the chosen side, only the side is flipped and
// the sub-step stays WaitingToMove, so a later Execute tries the other way.
void TryStep(Cowboy& cowboy) {
  Player& body = cowboy.m_dPlayer;
  PlayerBaseData& data = cowboy.m_dPlayerBaseData;
  QuickDrawPosCtrl* stage = QuickDrawPosCtrl::GetInstance();
  using Move = QuickDrawPosCtrl::MoveType;
  if (stage &&
      !stage->CanMove(body.GetPosition(), data.isMoveLeft ? Move::AIMoveLeft : Move::AIMoveRight)) {
    data.isMoveLeft = !data.isMoveLeft;
    return;
  }
  // The rig is set under the body before its clip starts, so the clip's movement counts from where
  // he stands.
  SetQdMoveLeftRightParent(body);
  FadeTo(body, data.isMoveLeft ? AnimationType::duelMove_L : AnimationType::duelMove_R);
  if (stage) data.isMoveLeft ? stage->PlayAImoveLeftAni() : stage->PlayAImoveRightAni();
  InputPool::HasTouchedScreen = false;
  Timer(cowboy).ResetPeriodTime(kStepGiveUp);
  data.isMoving = true;
  QuickDraw::m_sCurQdStates = data.isMoveLeft ? Moving_L : Moving_R;
}

// Counts the next step and sets the pause before it: a random wait from the round's row at the
// start of a burst, .2 seconds between steps inside it. Once the bursts are used up, the game flow
// is told that firing may begin.
void StartBurstStep(Cowboy& cowboy) {
  Rules::AddQuickDrawMoveStep(cowboy);
  if (Rules::GetQuickDrawMoveState(cowboy) == Rules::MoveState::ContinueStep) {
    const bool firstOfBurst = cowboy.m_dPlayerBaseData.QdCurStep == 1;
    Timer(cowboy).ResetPeriodTime(firstOfBurst ? Rules::GetWaitingTime() : kBetweenSteps);
    QuickDraw::m_sCurQdStates = WaitingToMove;
    return;
  }
  TellFlow(cowboy, GameQuickDrawCanFire);
  QuickDraw::m_sCurQdStates = IdleWaiting;
}

// Puts the opponent on his drawing mark and rolls a new set of sidesteps. The numbers come from
// the row of currentRound, so the round must be advanced before the reset message is sent.
void ResetRound(Cowboy& cowboy) {
  Player& body = cowboy.m_dPlayer;
  const QuickDrawPosCtrl* stage = QuickDrawPosCtrl::GetInstance();
  RecoverQdMoveLeftRightParent(body);
  StandAt(body, stage ? stage->EnemyDraw() : nullptr);
  PlayerBaseData& data = cowboy.m_dPlayerBaseData;
  // Both counters start at 0, because StartBurstStep counts up before it looks: the first step
  // then becomes step 1 of the first burst.
  data.QdCurNum = 0;
  data.QdCurStep = 0;
  data.QdMoveNum = Rules::GetMoveNum();
  data.QdMoveStep = Rules::GetMoveStep();
  data.isMoveLeft = Random::Shared().Value() < .5f;
  data.isMoving = false;
  QuickDraw::m_sCurQdStates = IdleWaiting;
}

// Ends the opponent's part at whatever sub-step he was in. PlayFailedAni has no work in Execute,
// so a draw that has not reached its shot never reports one.
void Fall(Cowboy& cowboy) {
  Player& body = cowboy.m_dPlayer;
  RecoverQdMoveLeftRightParent(body);
  cowboy.m_dPlayerBaseData.isMoving = false;
  body.SetCurrentMoveStates(Player::MoveType::Idle);
  FadeTo(body, AnimationType::duelFailed);
  if (body.UpperArm) {
    Vec3 point = body.UpperArm->Position();
    if (const Player* user = Player::User()) {
      const Vec3 toward = Flattened(user->GetPosition() - point);
      // Moves the blood .2 toward the player so it shows on the near side of the arm. The length
      // test keeps normalize from dividing by zero when both share the same spot on the ground.
      if (glm::length(toward) > 1e-5f) point += glm::normalize(toward) * .2f;
    }
    point.y += Random::Shared().Range(-.3f, .2f);
    GunParticalEffectsCtrl::GetInstance()->PlayEffect(Effects::GunHitBlood, {.pos = point});
  }
  PlaySound(AudioName::npc_man_die);
  QuickDraw::m_sCurQdStates = PlayFailedAni;
}

}  // namespace

// Null makes the next Execute place him at the start; without this the static sub-step of an
// earlier duel would carry on.
void QuickDraw::Enter(Cowboy&) const { m_sCurQdStates = Null; }

void QuickDraw::Execute(Cowboy& cowboy) const {
  Player& body = cowboy.m_dPlayer;
  const QuickDrawPosCtrl* stage = QuickDrawPosCtrl::GetInstance();
  QuickDrawStates& step = m_sCurQdStates;
  switch (step) {
    case Null:
      StandAt(body, stage ? stage->EnemyStart() : nullptr);
      step = IdleWaiting;
      return;
    case PlayEnterAni:
      // The walk was set going by GameQuickDrawPlayEnterAni; this only waits for the arrival and
      // then lets him idle.
      if (!body.IsArriveXZ()) return;
      body.SetCurrentMoveStates(Player::MoveType::Idle);
      FadeTo(body, AnimationType::duelIdle01);
      step = IdleWaiting;
      return;
    case MoveStart:
      return StartBurstStep(cowboy);
    case WaitingToMove:
      if (Timer(cowboy).IsTimeEnd()) TryStep(cowboy);
      return;
    case Moving_L:
    case Moving_R:
      // The rig carries him sideways, so he is turned toward the centre on each pass, or he would
      // end up looking past it.
      FaceCentre(body);
      if (!IsFinished(body,
                      step == Moving_L ? AnimationType::duelMove_L : AnimationType::duelMove_R,
                      kStepOverAt))
        return;
      step = MoveStart;
      RecoverQdMoveLeftRightParent(body);
      // Leaving the rig writes back the rotation read there, so he is turned once more afterwards.
      FaceCentre(body);
      FadeTo(body, AnimationType::duelIdle01);
      cowboy.m_dPlayerBaseData.isMoving = false;
      return;
    // From here the draw runs as a chain on one clip, duelShoot: each sub-step waits for the clip
    // to pass a fraction, acts once and hands over to the next.
    case CanShoot:
      if (!Timer(cowboy).IsTimeEnd()) return;
      Timer(cowboy).DisableRegulator();
      FadeTo(body, AnimationType::duelShoot);
      step = Shoot_BeforePullOutGun;
      return;
    case Shoot_BeforePullOutGun:
      if (!IsFinished(body, AnimationType::duelShoot, ClipTiming::QuickDrawPullOutTime)) return;
      body.SetGunMount(Player::GunMountPos::RightHand);
      step = Shoot_BeforeReachShoot;
      return;
    case Shoot_BeforeReachShoot:
      if (!IsFinished(body, AnimationType::duelShoot, ClipTiming::QuickDrawShootTime)) return;
      AudioController::GetInstance()->PlaySound(AudioName::shoot_pistol, .6f);
      step = Shoot_BeforePullInGun;
      // The shot is reported at the clip's firing moment, not when the draw begins, so a hit by
      // the player up to then still stops it.
      TellFlow(cowboy, GameQuickDrawAIFire);
      return;
    case Shoot_BeforePullInGun:
      if (!IsFinished(body, AnimationType::duelShoot, ClipTiming::QuickDrawPullInTime)) return;
      body.SetGunMount(Player::GunMountPos::RightFoot);
      step = AfterShoot;
      return;
    case AfterShoot:
      if (!IsFinished(body, AnimationType::duelShoot, kWinAt)) return;
      FadeTo(body, AnimationType::duelWin);
      step = PlayWinAni;
      return;
    case IdleWaiting:
    case ResetState:
    case PlayWinAni:
    case PlayFailedAni:
    case Finished_Start:
    case Finished_Black:
      return;
  }
}

// Messages only set the sub-step and prepare what it needs; the waiting and the clips that follow
// are left to Execute.
bool QuickDraw::OnMessage(Cowboy& cowboy, const Telegram& telegram) const {
  Player& body = cowboy.m_dPlayer;
  QuickDrawStates& step = m_sCurQdStates;
  switch (telegram.msg) {
    case GameQuickDrawPlayEnterAni:
      if (const QuickDrawPosCtrl* stage = QuickDrawPosCtrl::GetInstance();
          stage && stage->EnemyDraw()) {
        StopAction(body);
        body.SetNavMesDestination(stage->EnemyDraw()->Position());
        body.SetCurrentMoveStates(Player::MoveType::NavAgentMove,
                                  body.Move().m_dMaxSpeed.MaxWalkSpeed);
      }
      step = PlayEnterAni;
      return false;
    case GameQuickDrawResetState:
    case GameQuickDrawFinishEnterAni:
      ResetRound(cowboy);
      return false;
    case GameQuickDrawMove:
      step = MoveStart;
      return false;
    // The comparison rests on the order of QuickDrawStates: the drawing, winning and failing steps
    // all come after CanShoot. A new value has to be placed with that in mind.
    case GameQuickDrawCanFire: {
      // A hit opponent, or one already drawing, has no more to do.
      if (step >= Shoot_BeforePullOutGun) return true;
      // The signal can arrive in the middle of a sidestep, so he is taken off the rig before he
      // stands to shoot.
      RecoverQdMoveLeftRightParent(body);
      body.SetCurrentMoveStates(Player::MoveType::Idle);
      const bool tutorial =
          !GameDataSave::HasPlayedQuickDrawTutorial && Rules::currentRound <= kTutorialRounds;
      // Until the tutorial has been played, rounds 1 and 2 use a fixed 1.5 seconds instead of the
      // random wait from the row.
      Timer(cowboy).ResetPeriodTime(tutorial ? kTutorialDelay : Rules::GetShootWaitingTime());
      step = CanShoot;
      return true;
    }
    case GameQuickDrawMyFire:
      Fall(cowboy);
      return true;
    default:
      return false;
  }
}

}  // namespace CowboyStates

// Has to run before the first opponent is begun, since this route is what leads GameQuickDrawBegin
// to the QuickDraw state.
void RegisterQuickDrawOpponent() {
  CowboyStates::GlobalPlayerState().Route(FSMMessageType::GameQuickDrawBegin,
                                          CowboyStates::QuickDraw::Instance());
}

}  // namespace dw
