/*
 * Builds the miniature fight: a silent source for every sound, bodies with bones, clips and
 * controllers, and guns to arm them. MakeBody grows a skeleton from name paths and then sets up a
 * Player on it, and Arm hands that player a gun. Step moves the scene on by whole frames, with the
 * clock first, then the user, the others and the engine.
 */
#include "characters/body_fixture.h"

#include "engine/base/text.h"
#include "game/characters/rigs/look_controllers.h"

namespace dw::test {
namespace {

constexpr float kChestHeight = 1.3f;

// The clips have a length but no tracks, so actions can be timed while the bones stay where
// MakeBody put them.
void AddEveryClip(Node& model) {
  Animator& animator = model.Add<Animator>();
  for (const AnimationType clip : EnumValues<AnimationType>()) {
    if (clip == AnimationType::Null) continue;
    animator.AddClip(std::make_shared<ClipData>(ClipData{std::string(EnumName(clip)), 1}));
  }
}

void AddEverySound() {
  SoundData silence;
  // Five seconds of silence, held in one clip that all the sources share.
  silence.samples.resize(5 * silence.rate * silence.channels);
  const auto clip = std::make_shared<AudioClip>(silence);
  Node& node = Node::Create("Audio");
  for (const AudioName name : EnumValues<AudioName>()) {
    Node::Create(std::string(EnumName(name)), &node).Add<AudioSource>().SetClip(clip);
  }
  // Added last, when there is a child node with a source for each sound name.
  node.Add<AudioController>();
}

}  // namespace

// The members, the user's body among them, are already built when this runs. The layers are set up
// before the user is put on one, and the game clock is restarted last.
BodyTest::BodyTest() {
  PlayState::InitLayers();
  AddEverySound();
  play.playerNode = user.GetNode();
  play.cameraNode = camera;
  user.GetNode().SetLayerWithChildren(PlayState::PlayerLayer);
  GameCtrlData::Restart(kFrame);
}

// A child that is already there is reused, so paths with a common beginning share their nodes: the
// spine and the pelvis both hang from one Bip001.
Node& BodyTest::Grow(Node& from, std::string_view path) {
  Node* node = &from;
  for (const std::string_view name : Split(path, '/')) {
    Node* child = node->Find(name);
    node = child ? child : &Node::Create(std::string(name), node);
  }
  return *node;
}

Player& BodyTest::MakeBody(AnimalType kind, Vec3 position, PlayerBaseType type) {
  Node& model = Node::Create(std::string(EnumName(kind)));
  model.SetPosition(position);
  Grow(model, "horse:Bip001/horse:Bip001 Pelvis/horse:Bip001 Spine");
  Node& chest = Grow(model, "Bip001/Bip001 Spine/Bip001 Spine1");
  // The turn makes the chest's negative x point up. The neck at -0.2 and the head at -0.1 beyond
  // it therefore put the head at 1.3 + 0.2 + 0.1 = 1.6.
  chest.SetLocalPose(kUp * kChestHeight, AngleAxis(-90, kForward), Vec3(1));
  Grow(chest, "Bip001_M_ Prop_point");
  Node& neck = Grow(chest, "Bip001 Neck");
  neck.SetLocalPosition({-0.2f, 0, 0});
  Grow(neck, "Bip001 Head").SetLocalPosition({-0.1f, 0, 0});
  for (const std::string side : {"L", "R"}) {
    Node& hand = Grow(neck, fmt::format("Bip001 {0} Clavicle/Bip001 {0} UpperArm/"
                                        "Bip001 {0} Forearm/Bip001 {0} Hand",
                                        side));
    Grow(hand, "Bip001_" + side + "_ Prop").SetLocalPosition({0, side == "L" ? -0.3f : 0.3f, 0});
    Grow(hand, "Bip001_M_ Prop");
    Grow(hand, "Bip001_R_ Prop_kinfe");
    Grow(model, fmt::format("Bip001/Bip001 Pelvis/Bip001 {0} Thigh/Bip001_{0}_ Prop_point", side));
  }
  AddEveryClip(model);
  model.Add<AnimationCtrl>();
  model.Add<NavAgent>().avoidsOthers = false;
  if (type == PlayerBaseType::Cowboy) {
    model.Add<HeadLookController>();
    model.Add<GunLookControllerR>();
    model.Add<GunLookControllerL>();
    model.Add<GunLookControllerM>();
  }

  Player& body = model.Add<Player>();
  body.InitPlayer(type);
  // By now the bones, clips and controllers are all on the model that is handed over.
  body.SetUpModel(model, kind);
  body.m_player->AI().animalType = kind;
  body.Move().m_dMaxSpeed = {{.MaxRunSpeed = 5, .MaxWalkSpeed = 2, .NormalAcc = 5, .Dec = 10}};
  // Steering gets the same limits as movement, so the two agree on how fast the body may go.
  body.Steering().m_dSteerData.SetMaxSpeed(body.Move().m_dMaxSpeed);
  // The user is kept out of the enemies' register.
  if (type != PlayerBaseType::Cowboy)
    EnemyFactory::GetInstance()->RegisterPlayerBase(*body.m_player);
  return body;
}

Node& BodyTest::Arm(Player& body, GunType type) {
  Node& gun = Node::Create("Gun");
  (IsLongGun(type) ? body.gunM : body.gunR) = gun;
  // A pair of pistols needs a second gun for the left hand. The one returned is still the
  // right-hand gun.
  if (type == GunType::DoubleGun) body.gunL = Node::Create("Gun");
  body.SetCurrentGunType(type);
  body.MountGunToFoot();
  return gun;
}

AudioSource& BodyTest::Sound(AudioName name) {
  return *AudioController::GetInstance()->GetAudioSource(name);
}

void BodyTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    // The clock moves first, so that both updates see the new frame's time. The engine's frame
    // follows and works on what they decided.
    GameCtrlData::Advance(kFrame);
    user.MyUpdate();
    others.MyUpdate();
    StepFrames();
  }
}

}  // namespace dw::test
