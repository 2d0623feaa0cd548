// The preview stage: a persistent set, far from every place, whose own camera draws the goods on
// their own layer into a texture that the shop shows. The shop freezes play, so the stage moves its
// models by real time.
//
//   UI_Shop_Model& stage = *UI_Shop_Model::GetInstance();
//   stage.SetModelType(ShopModelType::Player);
//   stage.ClothesChangeClicked(ClothesType::Head, 3);
//   uiModelUI->Show(stage.GetModelTexture());
#pragma once

#include "engine/anim/animator.h"
#include "engine/render/particles.h"
#include "engine/ui/picture.h"
#include "game/core/character_kinds.h"
#include "game/core/regulators.h"
#include "game/core/singleton.h"
#include "game/hud/playing/weapon_carousel.h"
#include "game/overlay/widgets/render_to_texture.h"
#include "game/shop/equipment_item.h"

namespace dw {

NAMED_ENUM(ShopModelType, Null, Player, Horse, Weapon, Box, Supply, Bullet, NPCman);

// Plays a model's clips by real time, so that they move while play is frozen. A top clip that ends
// hands over to the base clip.
class AnimationIgnoreTimescale final : public Component {
 public:
  void Play(std::string_view clipName, bool useTimeScale, bool isTop);
  bool IsPlaying(std::string_view name) const;

  std::string animationTop, animationDown;

 private:
  void OnUpdate() override;
  Animator* Clips() const;

  bool useTimeScale_ = false;
};

// Runs a particle effect by real time for a while, and then puts it away.
class ParticleIgnoreTimeScale final : public Component {
 public:
  void Play(float time);

  bool ShouldPlay = false;
  double startTime = 0;
  float duration = 0;

 private:
  void OnCreate() override { _particle = GetNode().Get<ParticleSystem>(); }
  void OnUpdate() override;
  void OnLateUpdate() override;

  Ref<ParticleSystem> _particle;
};

NAMED_ENUM(RotateState, RotatingLittle, LittleWatiing, RotatingLarge, LargeWaiting);

// Rocks a model between two angles, with a rest at each end.
class Rotate final : public Component {
 public:
  void Describe(Fields& fields) override;
  void ResetState();

  Vec3 RotateAngle{0, 10, 0};  // degrees a second, before the speed
  float minAngle = 0, maxAngle = 0;
  float waitTime = 1;
  RotateState curState = RotateState::RotatingLarge;
  float speed = 1.5f;  // its sign is the direction

 private:
  void OnUpdate() override;
  float WatchedAngle() const;

  FlexibleRealTimeRegulator realtimeRegulator;
};

NAMED_ENUM(RotationAxis, WorldX, WorldY, WorldZ, ObjectX, ObjectY, ObjectZ, CameraX, CameraY,
           CameraZ);

// Turns a model about an axis as a finger drags across it.
class MyRotateAndMoveObject final : public Component {
 public:
  void Describe(Fields& fields) override;

  void OnDrag(Vec2 pixels);
  void SetCtrlPlayer(Node* target, Rotate* targetRotate);
  Vec3 GetRotationAxis() const;

  RotationAxis Axis = RotationAxis::WorldY;
  float DeltaRotation = 0;
  Ref<Node> ctrlObject;
  bool rotateEnable = false;
  Ref<Camera> ReferenceCamera;
  float rotateSmooth = 100;  // degrees per centimetre of drag

 private:
  Ref<Rotate> ctrlObjectRotate;
};

// The flat widget that shows the stage's picture, and turns the model when dragged.
class UI_Shop_ModelUI final : public Component {
 public:
  void Describe(Fields& fields) override { fields("uiTexture", uiTexture); }
  void Show(const RenderTexturePtr& texture);
  void Hide() { GetNode().SetActiveWithChildren(false); }

  Ref<Picture> uiTexture;

 private:
  void OnCreate() override;
};

class UI_Shop_Model final : public ComponentSingleton<UI_Shop_Model> {
 public:
  void Describe(Fields& fields) override;

  void SetModelType(ShopModelType type);
  ShopModelType CurrentType() const { return currentType; }
  const RenderTexturePtr& GetModelTexture() { return renderToTexture->GetRenderTexture(); }
  void DestroyTexture() {}

  // What the shop puts on or shows. Each does nothing for what is there already.
  void ClothesChangeClicked(ClothesType type, int ID);
  void HorseChangeClicked(int ID, bool enforce);
  void WeaponChangeClicked(WeaponType weaponType, int ID);
  void SupplayChangeClicked(SupplyType supplyType, int ID);
  void BoxChangeClicked(int ID);
  // For the gallery: only the latest request delivers a model.
  void NpcChanged(AnimalType animalType);
  static std::string_view GetNpcIdleAnimation(AnimalType animalType);

  int GetHeadID() const { return currentHeadID; }
  int GetBodyID() const { return currentBodyID; }
  int GetPantID() const { return currentPantID; }
  void OnDrag(Vec2 pixels) { rotateScript->OnDrag(pixels); }
  // Launch need not wait for the models, which go on building in the background.
  static bool GennerateFinished() { return true; }

  Node* Weapon() const { return modelWeapon.Get(); }
  Node* NpcModel() const { return modelNpc.Get(); }
  Node* PlayerModel() const { return modelPlayer.Get(); }
  AnimationIgnoreTimescale* PlayerClips() const { return playerAnimator.Get(); }

  Ref<RenderToTexture> renderToTexture;
  Ref<Node> modelPlayerParent, modelHorseParent, modelNpcParent, modelGunParent, modelKnifeParent;
  // The supplies, each in a group of its own under one of the two.
  Ref<Node> modelBloodParent, modelBulletParent;
  Ref<Node> modelMinBloodParent, modelMaxBloodParent, modelPistolBulletParent,
      modelShotgunBulletParent, modelRilfeBulletParent;
  Ref<Node> modelMinBlood, modelMaxBlood, modelPistolBullet, modelShotgunBullet, modelRilfeBullet;
  Ref<Camera> renderCamera;
  Ref<Node> renderLight;
  Ref<Node> modelBoxParent;
  Ref<class UI_Shop_Model_BoxCtrl> uiBoxCtrl;
  // The chest opening's own set, with its own camera; the shop's opening view shows it.
  Ref<Node> openBoxSet;
  Ref<MyRotateAndMoveObject> rotateScript;
  // The weapons are posed close to the camera, the figures far from it. Each weapon is then framed
  // to fill the picture, with this much room around it.
  float weaponFieldOfView = 56;
  float weaponMargin = 1.08f;

 private:
  void OnCreate() override;
  void OnStart() override;
  static int UIModelLayer();
  Routine GeneratePlayer();
  Routine GenerateHorse();
  Routine GenerateWeapon(WeaponType type, int id);
  Routine GenerateNpc(AnimalType animalType);
  void NpcGenerateFinished(AnimalType animalType, Node& model);
  void WeaponReady(Node& model);
  void Pose(Node& model, Node& parent) const;
  // Centres the weapon on the camera's axis and widens or narrows the view to hold all of it:
  // long guns and pairs of pistols are far bigger than a pocket pistol.
  void FrameWeapon(Node& model, Node& parent);
  void HideAll();
  void PrepareModel(Node& model);
  void ShowSupply(Node* group, Node* model);

  Ref<Node> modelPlayer, modelHorse, modelNpc, modelWeapon;
  Ref<AnimationIgnoreTimescale> playerAnimator, horseAnimator, npcAnimator;
  ShopModelType currentType = ShopModelType::Null;
  bool generatePlayerFinish = false, generateHorseFinish = false;
  int currentHorseID = -1, currentHeadID = -1, currentBodyID = -1, currentPantID = -1;
  int curWeaponID = -1;
  WeaponType curWeaponType = WeaponType::Gun_Short;
  SupplyType curSupplyType = SupplyType::Bullet;
  int curSupplayID = -1;
  AnimalType curAnimalType = AnimalType::Null;
  float figureFieldOfView = 0;  // the camera's own, from the template
  float framedFieldOfView = 0;  // for the weapon on show
};

}  // namespace dw
