// Bodies at play, with no game around them: `dustwater_sandbox play Paddock`. The keys are listed
// on the screen.
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/label.h"
#include "game/characters/logic/enemy_factory.h"
#include "game/characters/models/character_generate.h"
#include "game/core/input_pool.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "sandbox/command.h"
#include "sandbox/trials/paddock/gun_drill.h"

namespace dw::sandbox {
namespace {

using MoveType = Player::MoveType;

constexpr float kLookFade = 0.5f;

bool Pressed(Key key) { return Input::Now().WasPressed(key); }
// Gives -1, 0 or 1. With both keys held they cancel out to 0.
float Axis(Key less, Key more) { return Input::Now().IsHeld(more) - Input::Now().IsHeld(less); }

// Circles whoever is being steered, on the arrow keys.
class PaddockCamera final : public Component {
 public:
  void Describe(Fields& fields) override { fields("yaw", yaw_); }

 private:
  static constexpr float kDegreesPerSecond = 90;
  static constexpr float kSteepest = 55;
  static constexpr float kClearance = 0.3f;
  // Over the right shoulder, and then back.
  static constexpr Vec3 kOnFoot{0.7f, 1.5f, 4.2f};
  static constexpr Vec3 kRiding{0.7f, 2.3f, 6.2f};

  // Runs after the updates of the frame, so the camera follows the place the body has just reached
  // and does not trail one frame behind.
  void OnLateUpdate() override {
    const PlayState& play = *PlayState::GetInstance();
    const float step = kDegreesPerSecond * Time::Delta();
    yaw_ += Axis(Key::Left, Key::Right) * step;
    pitch_ = Clamp(pitch_ + Axis(Key::Up, Key::Down) * step, -kSteepest, kSteepest);

    Node& node = GetNode();
    node.SetEuler({pitch_, yaw_, 0});
    const Vec3 boom = play.isOnHorse ? kRiding : kOnFoot;
    // The height is added along the world's up and not the camera's, so looking up or down swings
    // the camera about a fixed point over the body.
    const Vec3 pivot = play.ControlledNode().Position() + kUp * boom.y;
    const Vec3 arm = node.Right() * boom.x - node.Forward() * boom.z;
    const Ray ray{pivot, Normalised(arm)};
    // A sphere is swept instead of a thin ray, so the camera keeps 0.3 from what it meets. Only
    // the default layer counts, because the bodies are on layers of their own and would otherwise
    // pull it in.
    const auto wall = Physics::SphereCast(ray, kClearance, glm::length(arm),
                                          LayerMask::Only(PlayState::DefaultLayer));
    node.SetPosition(wall ? ray.At(wall->distance) : pivot + arm);
  }

  float yaw_ = 0;
  float pitch_ = 5;
};

// Stands in for the game's play state. It turns keys into the stick values and drill orders that
// the bodies act on, then steps the bodies itself. Both models load in routines, so each part of
// the input waits for the model it needs.
class Paddock final : public PlayState {
 public:
  void Describe(Fields& fields) override {
    fields("cowboy", cowboy_)("horse", horse_)("drill", drill_);
    fields("camera", cameraNode)("status", status_);
  }

 private:
  void OnCreate() override {
    PlayState::OnCreate();
    InitLayers();
    playerNode = cowboy_->GetNode();
    horseNode = horse_->GetNode();
  }

  void OnStart() override {
    cowboy_->InitPlayer(PlayerBaseType::Cowboy);
    horse_->InitPlayer(PlayerBaseType::Horse);
    // Both bodies are initialised before either routine starts, since the routines go on to set
    // speeds and move states on them.
    StartRoutine(BuildCowboy());
    StartRoutine(BuildHorse());
  }

  void OnUpdate() override {
    GameCtrlData::Advance(Time::Delta());
    // Root is there only once BuildCowboy has dressed the body. Until then keys and status are
    // skipped, as they reach through Root and the clips. Input comes before the steps below, so a
    // key acts in the frame it is pressed.
    if (cowboy_->Root) {
      MoveStick();
      ObeyKeys();
      drill_->BeforeBodyStep();
      ShowStatus();
    }
    cowboy_->MyUpdate();
    horse_->MyUpdate();
    // Steps the herd, whose roamers register themselves with this factory.
    EnemyFactory::GetInstance()->MyUpdate();
  }

  // The model gets its parent and layer before SetUpModel, so the body is set up on a model that
  // is already in place.
  static void Dress(Player& body, Node& model, AnimalType kind, int layer) {
    model.SetParent(&body.GetNode(), Keep::LocalPose);
    model.SetLayerWithChildren(layer);
    body.SetUpModel(model, kind);
  }

  Routine BuildCowboy() {
    const MyPlayerOriData& row = MyPlayerLoader::GetMyPlayerOriData();
    const std::string config =
        CharacterGenerate::GetCowBoyConfig(row.head_ID, row.body_ID, row.pant_ID);
    co_await Models().GenerateCommonCharacter(config);

    Player& body = *cowboy_;
    Dress(body, Models().GetCommonCharacter(config, AnimalType::Cowboy), AnimalType::Cowboy,
          PlayerLayer);
    body.SetHeadLookParam();
    body.InitGunLookParam();
    // No gun is in hand yet, so the gun look starts switched off, with no fade.
    body.DisableLook(LookType::gun_look, 0);
    body.Move().m_dMaxSpeed = {{.MaxRunSpeed = row.run_speed,
                                .MaxWalkSpeed = row.walk_speed,
                                .NormalAcc = row.acc,
                                .Dec = row.dec}};
    body.SetCurrentMoveStates(MoveType::RockCtrl);
    // Comes last, when the model and the looks are ready for a gun.
    drill_->Equip(GunType::RightGun);
  }

  Routine BuildHorse() {
    co_await Models().GenerateHorse();
    Dress(*horse_, Models().GetHorseGO(CharacterGenerate::GetHorseConfig(coat_)),
          AnimalType::Horse1, MyHorseLayer);
    const HorseOriData& row = HorseLoader::GetHorseOriDataIndex(0);
    MaxSpeedSprint& speeds = horse_->Move().m_dMaxSpeed;
    speeds = {{row.run_speed, row.walk_speed, row.acc, row.sprintAcc, row.dec}};
    speeds.MaxSprintSpeed = row.max_run_speed;
    // The horse stands idle, deaf to the stick, until Mount hands it over.
    horse_->SetCurrentMoveStates(MoveType::Idle);
  }

  static CharacterGenerate& Models() { return *CharacterGenerate::GetInstance(); }
  Player& Steered() const { return isOnHorse ? *horse_ : *cowboy_; }

  // A thumb sweeps round to a new direction. A jump to the very opposite would never turn the body.
  void MoveStick() {
    constexpr float kSweepPerSecond = 720;
    constexpr float kWalkingDeflection = 0.5f;
    const Vec2 keys(Axis(Key::A, Key::D), Axis(Key::S, Key::W));
    // Opposite keys cancel out and count as letting go. The return below then leaves the stick's
    // last angle and position as they were.
    InputPool::IsTouchingRock = keys != Vec2(0);
    InputPool::buttonHorseSprint = isOnHorse && Input::Now().IsHeld(Key::Shift);
    if (!InputPool::IsTouchingRock) return;

    const float turn = DeltaAngle(stickAngle_, MathfVec::GetFingerAngle(keys));
    // At 60 frames a second the stick turns at most 12 degrees a frame, so a full reversal takes
    // 15 frames, a quarter of a second. A standing body has no such limit, and the stick jumps
    // straight to the new direction.
    const float step = Steered().IsMoving() ? kSweepPerSecond * Time::Delta() : kInfinity;
    stickAngle_ += Clamp(turn, -step, step);
    const float radians = glm::radians(stickAngle_);
    const float deflection = Input::Now().IsHeld(Key::Control) ? kWalkingDeflection : 1;
    // Angle 0 gives (0, 1), the way of W, and 90 gives (1, 0), the way of D. Control halves the
    // length and keeps the direction.
    InputPool::RockTouchingPos = Vec2(std::sin(radians), std::cos(radians)) * deflection;
  }

  void ObeyKeys() {
    if (Pressed(Key::Digit1)) drill_->Equip(GunType::RightGun);
    if (Pressed(Key::Digit2)) drill_->Equip(GunType::DoubleGun);
    if (Pressed(Key::Digit3)) drill_->Equip(GunType::LongGunShotgun);
    if (Pressed(Key::Digit4)) drill_->Equip(GunType::LongGunRilfe);
    if (Pressed(Key::G)) drill_->DrawOrHolster();
    if (Pressed(Key::R)) drill_->Reload();
    // Held and not pressed, so Fire is called in each frame while the key is down.
    if (Input::Now().IsHeld(Key::Space)) drill_->Fire();

    if (Pressed(Key::H)) {
      constexpr int kHats = 8;
      // Runs through 0 to 7. The first press shows hat 1, and the eighth comes back to 0.
      hat_ = (hat_ + 1) % kHats;
      Models().ChangePlayerClothes(*cowboy_->Root, ClothesType::Head, hat_, PlayerLayer);
    }
    // The seat is empty until the horse's model is set up. Both the coat and the mounting need
    // that model, so their keys do nothing before then.
    if (!horse_->HumanHangParent) return;
    if (Pressed(Key::C)) {
      coat_ = (coat_ + 1) % static_cast<int>(MyString::HorseMaterialName.size());
      Models().ChangeHorseMaterial(*horse_->Root, CharacterGenerate::GetHorseConfig(coat_));
    }
    if (Pressed(Key::E)) {
      // Getting on or off starts a new clip at once, so the gun has to be gone without waiting for
      // a holster clip.
      drill_->PutAway();
      isOnHorse ? Dismount() : Mount();
    }
  }

  // Keeping the local pose makes Root take the same offset under its new parent, which puts him in
  // the saddle or back on his own node.
  static void Seat(Player& body, Node& seat) {
    body.Root->SetParent(&seat, Keep::LocalPose);
    body.StopIdleAnimation();
  }

  // The agent is off while the body is moved, so it takes up the navigation mesh again from the
  // new place.
  static void Teleport(Player& body, Vec3 position, float yaw) {
    body.SetNavMesEnable(false);
    body.SetPosition(position);
    body.SetRotation(yaw);
    body.SetNavMesEnable(true);
  }

  // The horse comes to the man: it is set down at his position and heading, and only his Root is
  // hung on it. His own node stays behind with its agent off, until Dismount brings it along.
  void Mount() {
    isOnHorse = true;
    cowboy_->SetCurrentMoveStates(MoveType::Idle);
    cowboy_->SetNavMesEnable(false);
    cowboy_->DisableLook(LookType::head_look, kLookFade);
    Seat(*cowboy_, *horse_->HumanHangParent);
    cowboy_->animationCtrl->PlayAnimation(1, 0.f, AnimationType::horseRideIdle01, true);
    Teleport(*horse_, cowboy_->GetPosition(), cowboy_->Yaw());
    horse_->SetCurrentMoveStates(MoveType::RockCtrl);
  }

  void Dismount() {
    isOnHorse = false;
    horse_->SetCurrentMoveStates(MoveType::Idle);
    // Root returns to his node first, so that the Teleport below carries the visible body too.
    // That call also switches on the agent that Mount had switched off.
    Seat(*cowboy_, cowboy_->GetNode());
    cowboy_->animationCtrl->PlayAnimation(1, 0.f, AnimationType::Idle_01, true);
    cowboy_->EnableLook(LookType::head_look, kLookFade);
    Teleport(*cowboy_, horse_->TakeOffLeftHorse->Position(), horse_->Yaw());
    cowboy_->SetCurrentMoveStates(MoveType::RockCtrl);
  }

  // The camera's angle is relative to the steered body's heading, so it reads 0 when the camera
  // looks the same way as the body.
  void ShowStatus() {
    const AnimationCtrl& clips = *cowboy_->animationCtrl;
    const int gun = MyPlayerLoader::GetMyPlayerRealtimeData().gun_kind_ID;
    status_->SetText(fmt::format(
        "{:.1f} m/s   {} + {}   camera at {:.0f}\nhorse {}   rounds {}   hit {}",
        glm::length(Steered().GetCurrentVelocity()), clips.GetCurrentAnimationType(),
        clips.GetCurrentAnimationTypeLayer1(), DeltaAngle(Steered().Yaw(), cameraNode->Euler().y),
        horse_->animationCtrl->GetCurrentAnimationType(),
        GunLoader::GetGunRealtimeData(gun).bulletsNum, drill_->LastHit()));
  }

  Ref<Player> cowboy_;
  Ref<Player> horse_;
  Ref<GunDrill> drill_;
  Ref<Label> status_;
  // In degrees, and kept when the keys are let go, so a body still moving sweeps on from its last
  // direction.
  float stickAngle_ = 0;
  int hat_ = 0;
  int coat_ = 0;
};

const TrialComponents<Paddock, PaddockCamera, GunDrill> components;

}  // namespace
}  // namespace dw::sandbox
