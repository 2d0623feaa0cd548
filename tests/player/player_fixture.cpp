/*
 * Brings the game to a known place and carries out the commands that the player tests share. The
 * constructor waits for play to begin and stands the cowboy and camera in the street; the other
 * methods arm him, aim, fire, mount and revive. They act on the live game and step its frames, so
 * their effects build up within a test.
 */
#include "player/player_fixture.h"

#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/overlay/ui_manage.h"
#include "game/world/posts.h"

namespace dw::test {

using namespace MyCtrlPlayerStates;

PlayerTest::PlayerTest(Options options) : bot(std::move(options)) {
  bot.WaitForPlay();
  // The open street that the tutorial walks up.
  const ScenePosCtrl& places = *ScenePosCtrl::GetInstance();
  const Node& street = *places.GetScenePos(ScenePosType::NV_TutorialPlayerWalkFrom);
  Teleport(Cowboy(), street);
  PlayCamera().SetRotation(street.Rotation());
  PlayCamera().SetPosition(street.Position());
  bot.Wait(0.5);
}

// Refers to the rounds of the gun he holds at the time of the call, so writing to it loads that
// gun.
int& PlayerTest::Magazine() {
  return GunLoader::GetGunRealtimeData(Loadout().gun_kind_ID).bulletsNum;
}

Player& PlayerTest::Dummy(AnimalType kind, Vec2 spot) {
  CharacterGenerate& models = *CharacterGenerate::GetInstance();
  const bool isHorse = kind == AnimalType::Horse2;
  const std::string config = CharacterGenerate::GetCommonCharacterConfig(kind);
  const RunningRoutine loading = models.StartRoutine(
      isHorse ? models.GenerateHorse() : models.GenerateCommonCharacter(config));
  // The model loads over several frames, and can be fetched only when the routine has ended.
  bot.WaitUntil("a model", [&] { return !loading.IsRunning(); });
  Node& model = isHorse ? models.GetHorseGO(CharacterGenerate::GetHorseConfig(kind))
                        : models.GetCommonCharacter(config, kind);

  Node& node = Node::Create("Dummy");
  model.SetParent(&node, Keep::LocalPose);
  node.Add<AnimationCtrl>();
  Player& body = node.Add<Player>();
  body.InitPlayer(PlayerBaseType::Cowboy);
  body.SetUpModel(model, kind);
  node.SetLayerWithChildren(isHorse ? PlayState::DefaultLayer : PlayState::EnemyLayer);
  // Uses the camera's yaw alone, so its tilt does not move the spot. {0, 8} is 8 m ahead, and the
  // body is turned to face back.
  const float yaw = PlayCamera().GetNode().Euler().y;
  body.SetPosition(Ctrl().GetPosition() + AngleAxis(yaw, kUp) * Vec3(spot.x, 0, spot.y));
  body.SetRotation(yaw + 180);
  body.PlayIdle();
  EnemyFactory::GetInstance()->RegisterPlayerBase(*body.m_player);
  StepFrames(2);
  return body;
}

void PlayerTest::TakeUp(int gunID, int loaded, int spare) {
  Bot::Game().GenerateWeapon(gunID, true);
  bot.WaitUntil("the gun", [&] { return Loadout().gun_kind_ID == gunID; });
  // Must follow the wait, or the rounds would go into the gun he held before.
  Magazine() = loaded;
  // The stores count loaded rounds too: 3 loaded and 0 spare make 3.
  GameDataSave::PistolBullet = GameDataSave::ShotgunBullet = GameDataSave::RilfeBullet =
      loaded + spare;
  StepFrames(2);
}

void PlayerTest::AimAt(Vec3 point) {
  PlayCamera().SetRotation(LookRotation(point - PlayCamera().AimOrigin()));
  StepFrames(2);
}

void PlayerTest::FireOnce() {
  // Watches the total, so at least one round must be loaded.
  const int before = Player::GetCurrentGunTypeBullets();
  InputPool::buttonShootPressing = true;
  bot.WaitUntil("a shot", [&] { return Player::GetCurrentGunTypeBullets() < before; });
  InputPool::buttonShootPressing = false;
  bot.WaitUntil("the end of the shot", [] { return !Play().isShooting; });
}

void PlayerTest::Mount() {
  InputPool::buttonOnHorse = true;
  WaitFor<RunWithHorseState>();
}

void PlayerTest::Revive() {
  UI_Manage::Send(UI_Manage_Message::UMM_DiedRecover_Hide);
  // Blood is filled before the state machine hears of the recovery.
  Ctrl().UpdateMyBlood(Loadout().max_blood);
  Ctrl().Command(FSMMessageType::MyCtrl_RecoverSuccess);
}

}  // namespace dw::test
