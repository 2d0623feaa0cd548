/*
 * Drives the stage on which the shop and the gallery show a figure, a horse, a weapon, a supply or
 * a chest, and holds the small components that move those models while game time stands still.
 * SetModelType puts everything away and brings back the groups of one kind; the "ChangeClicked"
 * methods then choose the article within it. Characters, horses and weapons are built by routines
 * that may end long after the request, so their results are checked against, or replayed into, the
 * type on show at that moment. The stage's fields record what is worn or wanted, and repeated
 * requests are compared with them. Drags reach the stage through the flat widget and turn
 * whichever node was last given to the rotate script.
 */
#include "game/shop/preview.h"

#include "engine/base/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "game/characters/body/game_region.h"
#include "game/characters/models/character_generate.h"
#include "game/characters/models/figure_lighting.h"
#include "game/core/device_tier.h"
#include "game/core/mathf_vec.h"
#include "game/core/model_type_convert.h"
#include "game/data/horses.h"
#include "game/data/loadout.h"
#include "game/data/supplies.h"
#include "game/data/texts/my_string.h"
#include "game/data/weapons.h"
#include "game/device/audio_controller.h"
#include "game/shop/chests.h"

namespace dw {
namespace {

constexpr std::string_view kPlayerIdle = "Idle_01", kPlayerShow = "CoatShow";
constexpr std::string_view kHorseIdle = "horseRideIdle01_horse", kHorseShow = "show";
constexpr std::string_view kWeaponRoutine = "GenerateWeapon";

// The stage outlives scenes, and so may the builder: ask for it at each use.
CharacterGenerate* Builder() { return CharacterGenerate::GetInstance().Get(); }

// Two lookups: the player's horse ID gives the row's source index, and that index gives the name
// of the coat the builder knows.
std::string HorseCoat(int horseID) {
  return CharacterGenerate::GetHorseConfig(HorseLoader::GetHorseOriDataID(horseID).src_index);
}

}  // namespace

// --- Clips by real time

Animator* AnimationIgnoreTimescale::Clips() const { return GetNode().GetInSubtree<Animator>(); }

// Starts its clip at once, so a caller who wants both sets the base first and the top second; in
// the other order the base would cut the top short. A name the animator lacks changes nothing, and
// what was playing goes on.
void AnimationIgnoreTimescale::Play(std::string_view clipName, bool useTimeScale, bool isTop) {
  Animator* clips = Clips();
  if (!clips || !clips->Find(clipName)) return;
  (isTop ? animationTop : animationDown) = clipName;
  useTimeScale_ = useTimeScale;
  ClipState& clip = clips->State(clipName);
  // A top clip plays once and gives way; the base goes round.
  clip.wrap = isTop ? Wrap::Once : Wrap::Loop;
  // Rewinds, so that asking again for a clip that has run part of the way starts it from its
  // beginning.
  clip.SetNormalisedTime(0);
  clips->Play(clipName);
}

bool AnimationIgnoreTimescale::IsPlaying(std::string_view name) const {
  const Animator* clips = Clips();
  return clips && clips->IsPlaying(name);
}

void AnimationIgnoreTimescale::OnUpdate() {
  // Looked up afresh on each call rather than kept, so the component also works on a model whose
  // animator comes or goes after it was added.
  Animator* clips = Clips();
  if (!clips) return;
  // The animator itself moves on by game time; this makes up the rest of real time.
  if (!useTimeScale_) clips->Advance(std::max(0.f, Time::RealDelta() - Time::Delta()));
  // Tested after the clips have moved on, so the frame in which a top clip ends is also the one in
  // which the base takes over.
  if (animationTop.empty() || clips->IsPlaying(animationTop)) return;
  // Forgetting the ended clip makes the hand-over happen once; otherwise the base would be rewound
  // on every frame.
  animationTop.clear();
  if (!animationDown.empty()) Play(animationDown, useTimeScale_, false);
}

// --- Particles by real time

void ParticleIgnoreTimeScale::Play(float time) {
  // The node has to be woken here, because OnLateUpdate switches it off at the end of each run.
  GetNode().SetActiveWithChildren(true);
  if (_particle) {
    // Clear drops the particles left from an earlier run, so that a repeated effect starts empty.
    _particle->Clear();
    _particle->Play();
  }
  ShouldPlay = true;
  duration = time;
  startTime = Time::Real();
}

void ParticleIgnoreTimeScale::OnUpdate() {
  // Steps the effect by hand only at a time scale of exactly 0. At any other scale, slow motion
  // included, nothing is added here.
  if (ShouldPlay && Time::Scale() == 0 && _particle) _particle->Simulate(Time::RealDelta());
}

void ParticleIgnoreTimeScale::OnLateUpdate() {
  // Both values start at 0, so a node on which Play has not been called is put away at its first
  // late update. Play sets them anew, and a second call during a run starts the full duration
  // again.
  if (Time::Real() - startTime < duration) return;
  ShouldPlay = false;
  if (_particle) _particle->Stop();
  GetNode().SetActive(false);
}

// --- Rocking

void Rotate::Describe(Fields& fields) {
  fields("RotateAngle", RotateAngle)("minAngle", minAngle)("maxAngle", maxAngle);
  fields("waitTime", waitTime)("speed", speed);
}

// State and sign must agree: RotatingLarge waits for the angle to reach maxAngle, which needs a
// positive speed. The model's present angle is left alone, so the swing goes on from wherever it
// stands.
void Rotate::ResetState() {
  curState = RotateState::RotatingLarge;
  speed = std::abs(speed);
}

// Follows the axis the model is turned about: y if its rate is positive, then z, and x in every
// other case. Only this one angle is held against the limits, even if RotateAngle turns several
// axes.
float Rotate::WatchedAngle() const {
  const Vec3 euler = GetNode().LocalEuler();
  if (RotateAngle.y > 0) return euler.y;
  if (RotateAngle.z > 0) return euler.z;
  return euler.x;
}

void Rotate::OnUpdate() {
  constexpr float kLeastSwing = 0.01f;
  // Equal limits, as in the defaults of 0 and 0, mean no rocking at all.
  if (std::abs(maxAngle - minAngle) < kLeastSwing) return;
  // Needed for a swing through 0. With limits 350 and 10 the middle is 180. On the way up, 355 is
  // already above 10 but also above 180, so the model turns on; past 0 it reaches 10, which is
  // below 180, and rests. On the way down, 5 is under 350 but also under 180, so it goes on until
  // it comes round to 350.
  const float middle = (minAngle + maxAngle) / 2;
  const bool wraps = minAngle > maxAngle;  // the swing passes through 0
  switch (curState) {
    case RotateState::RotatingLittle:
    case RotateState::RotatingLarge: {
      const Node& node = GetNode();
      // The step is multiplied on the right, so the model turns about its own axes. At the default
      // rate of 10 and speed of 1.5 that is 15 degrees in a real second, frozen play or not.
      GetNode().SetLocalRotation(node.LocalRotation() *
                                 FromEuler(RotateAngle * (Time::RealDelta() * speed)));
      const float angle = WatchedAngle();
      const bool little = curState == RotateState::RotatingLittle;
      const bool atEnd = little ? angle <= minAngle && (!wraps || angle >= middle)
                                : angle >= maxAngle && (!wraps || angle <= middle);
      if (!atEnd) break;
      realtimeRegulator.ResetPeriodTime(waitTime);
      curState = little ? RotateState::LittleWatiing : RotateState::LargeWaiting;
      break;
    }
    case RotateState::LittleWatiing:
    case RotateState::LargeWaiting:
      if (!realtimeRegulator.IsTimeEnd()) break;
      // The sign is set from the end just left rather than flipped, so the direction is right
      // whatever sign speed held before.
      speed = curState == RotateState::LittleWatiing ? std::abs(speed) : -std::abs(speed);
      curState = curState == RotateState::LittleWatiing ? RotateState::RotatingLarge
                                                        : RotateState::RotatingLittle;
      break;
  }
}

// --- Drag to turn

void MyRotateAndMoveObject::Describe(Fields& fields) {
  fields("Axis", Axis)("rotateEnable", rotateEnable)("rotateSmooth", rotateSmooth);
  fields.Optional("ctrlObject", ctrlObject).Optional("ReferenceCamera", ReferenceCamera);
}

// A null target clears the reference, after which drags do nothing until a model is given.
void MyRotateAndMoveObject::SetCtrlPlayer(Node* target, Rotate* targetRotate) {
  ctrlObject = target ? Ref(*target) : Ref<Node>();
  ctrlObjectRotate = targetRotate ? Ref(*targetRotate) : Ref<Rotate>();
}

Vec3 MyRotateAndMoveObject::GetRotationAxis() const {
  const Node* camera = ReferenceCamera ? &ReferenceCamera->GetNode() : nullptr;
  switch (Axis) {
    case RotationAxis::WorldX:
      return kRight;
    case RotationAxis::WorldY:
      return kUp;
    case RotationAxis::WorldZ:
      return kForward;
    // The object axes are those of this component's own node, not of the model being turned.
    case RotationAxis::ObjectX:
      return GetNode().Right();
    case RotationAxis::ObjectY:
      return GetNode().Up();
    case RotationAxis::ObjectZ:
      return GetNode().Forward();
    // Without a reference camera the camera axes fall back to the world's.
    case RotationAxis::CameraX:
      return camera ? camera->Right() : kRight;
    case RotationAxis::CameraY:
      return camera ? camera->Up() : kUp;
    case RotationAxis::CameraZ:
      return camera ? camera->Forward() : kForward;
  }
  // Reached only by a number outside the enum, for instance from template data.
  LogWarning("Unhandled rotation axis: {}", static_cast<int>(Axis));
  return kForward;
}

void MyRotateAndMoveObject::OnDrag(Vec2 pixels) {
  if (!rotateEnable || !ctrlObject) return;
  // Only the sideways part of the drag counts, measured in centimetres so that the same stroke
  // turns the model equally far on screens of different density.
  DeltaRotation = MathfVec::ScreenPosCM(pixels).x;
  // The minus sign makes a drag towards +x a negative turn: one centimetre at the default 100
  // gives -100 degrees about the axis.
  const Quat turn = glm::angleAxis(glm::radians(DeltaRotation * -rotateSmooth), GetRotationAxis());
  // Multiplied on the left, the turn is about an axis fixed in the world, however the model has
  // been turned already.
  ctrlObject->SetRotation(turn * ctrlObject->Rotation());
}

// --- The widget

void UI_Shop_ModelUI::OnCreate() {
  if (auto* area = GetNode().Get<TouchArea>()) {
    area->dragged.Connect(*this, [](Vec2 pixels) {
      // The stage is looked up at each drag, so this widget keeps no pointer to it, and a drag
      // with no stage present is dropped.
      if (UI_Shop_Model* stage = UI_Shop_Model::GetInstance().Get()) stage->OnDrag(pixels);
    });
  }
}

void UI_Shop_ModelUI::Show(const RenderTexturePtr& texture) {
  GetNode().SetActiveWithChildren(true);
  uiTexture->texture = texture;
}

// --- The stage

void UI_Shop_Model::Describe(Fields& fields) {
  fields("renderToTexture", renderToTexture)("modelPlayerParent", modelPlayerParent);
  fields("modelHorseParent", modelHorseParent)("modelNpcParent", modelNpcParent);
  fields("modelGunParent", modelGunParent);
  fields("modelKnifeParent", modelKnifeParent)("renderCamera", renderCamera);
  fields("renderLight", renderLight)("rotateScript", rotateScript);
  fields("weaponFieldOfView", weaponFieldOfView);
  fields("modelBloodParent", modelBloodParent)("modelBulletParent", modelBulletParent);
  fields("modelMinBloodParent", modelMinBloodParent)("modelMaxBloodParent", modelMaxBloodParent);
  fields("modelPistolBulletParent", modelPistolBulletParent);
  fields("modelShotgunBulletParent", modelShotgunBulletParent);
  fields("modelRilfeBulletParent", modelRilfeBulletParent)("modelMinBlood", modelMinBlood);
  fields("modelMaxBlood", modelMaxBlood)("modelPistolBullet", modelPistolBullet);
  fields("modelShotgunBullet", modelShotgunBullet)("modelRilfeBullet", modelRilfeBullet);
  fields("modelBoxParent", modelBoxParent)("uiBoxCtrl", uiBoxCtrl)("openBoxSet", openBoxSet);
}

int UI_Shop_Model::UIModelLayer() {
  static const int layer = LayerByName("UIPlayer");
  return layer;
}

void UI_Shop_Model::OnCreate() {
  ComponentSingleton::OnCreate();
  // Only the component that the singleton answers with is kept across scene loads.
  if (GetInstance().Get() == this) Scene::KeepAcrossLoads(GetNode());
}

void UI_Shop_Model::OnStart() {
  // What the player wears is what the stage wears until the shop tries something on, also while
  // the model is still being built.
  const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  // ClothesChangeClicked goes on updating these IDs when there is no model, so the getters tell
  // what is tried on even on a device that builds none.
  currentHeadID = loadout.head_ID;
  currentBodyID = loadout.body_ID;
  currentPantID = loadout.pant_ID;
  if (DeviceTier::ShouldShowShopPlayerModel()) {
    StartRoutine(GeneratePlayer());
  } else {
    generatePlayerFinish = true;
  }
  if (DeviceTier::ShouldShowShopHorseModel()) StartRoutine(GenerateHorse());
  // SetModelType gives this angle back to the camera for every type but Weapon, so it has to be
  // read before a weapon narrows or widens the view.
  figureFieldOfView = renderCamera->fieldOfView;
  HideAll();
}

// The layer goes on the whole tree, since the stage's camera draws the goods by their layer.
void UI_Shop_Model::PrepareModel(Node& model) {
  model.SetLayerWithChildren(UIModelLayer());
  SetFigureLighting(model, false);
}

// Puts the model exactly on its parent's origin, unturned and unscaled, so the parent's pose alone
// decides where it stands.
void UI_Shop_Model::Pose(Node& model, Node& parent) const {
  model.SetParent(&parent, Keep::LocalPose);
  model.SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
}

Routine UI_Shop_Model::GeneratePlayer() {
  const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  // Copied before the wait: the loadout may change while the model is built, and the names and IDs
  // used afterwards must be those of the build.
  const int head = loadout.head_ID, body = loadout.body_ID, pants = loadout.pant_ID;
  const std::string config = CharacterGenerate::GetCowBoyConfig(head, body, pants);
  co_await Builder()->GenerateCommonCharacter(config);
  Node& model = Builder()->GetCommonCharacter(config, AnimalType::Cowboy);
  playerAnimator = Ref(model.Add<AnimationIgnoreTimescale>());
  PrepareModel(model);
  Pose(model, *modelPlayerParent);
  model.SetActive(currentType == ShopModelType::Player);
  modelPlayer = Ref(model);
  // These must say what the finished model wears, or ClothesChangeClicked would skip a needed
  // change. If the loadout's body went from 2 to 5 during the build, the ID returns to 2 here, and
  // the replay below asks for 5 and gets it.
  currentHeadID = head, currentBodyID = body, currentPantID = pants;
  generatePlayerFinish = true;
  if (currentType == ShopModelType::Player) {
    // SetModelType returns at once for the type already current. Clearing it first lets the call
    // run again, this time with a model to pose, animate and dress.
    currentType = ShopModelType::Null;
    SetModelType(ShopModelType::Player);
  }
}

Routine UI_Shop_Model::GenerateHorse() {
  co_await Builder()->GenerateHorse();
  // Read after the wait, so the coat is that of the horse held when the build ends.
  const int horseID = MyPlayerLoader::GetMyPlayerOriData().horse_ID;
  Node& model = Builder()->GetHorseGO(HorseCoat(horseID));
  horseAnimator = Ref(model.Add<AnimationIgnoreTimescale>());
  PrepareModel(model);
  Pose(model, *modelHorseParent);
  // Kept out of sight until the replay below, or a later SetModelType, wakes it.
  model.SetActive(false);
  modelHorse = Ref(model);
  currentHorseID = horseID;
  generateHorseFinish = true;
  if (currentType == ShopModelType::Horse) {
    currentType = ShopModelType::Null;
    SetModelType(ShopModelType::Horse);
  }
}

// Its own node stays active, or the builds in progress would stop. A chest opening goes on
// whatever the preview shows.
void UI_Shop_Model::HideAll() {
  for (Node* child : GetNode().Children())
    if (child != openBoxSet.Get()) child->SetActiveWithChildren(false);
}

void UI_Shop_Model::SetModelType(ShopModelType type) {
  if (type == currentType) return;
  HideAll();
  // A weapon framed earlier gets its own angle back; before any has been framed, the general
  // weapon angle serves.
  renderCamera->fieldOfView = type != ShopModelType::Weapon ? figureFieldOfView
                              : framedFieldOfView > 0       ? framedFieldOfView
                                                            : weaponFieldOfView;
  const MyPlayerRealtimeData& loadout = MyPlayerLoader::GetMyPlayerRealtimeData();
  const bool modelsAllowed = !DeviceTier::IsVeryBadPhone();
  switch (type) {
    case ShopModelType::Player:
      if (!modelsAllowed) return;
      renderCamera->GetNode().SetActive(true);
      modelPlayerParent->SetActive(true);
      if (modelPlayer) {
        // HideAll switches off whole trees, so waking the parent is not enough: the model needs
        // waking with its children too.
        modelPlayer->SetActiveWithChildren(true);
        // Undoes the turn left by earlier drags, so that the figure faces the front again.
        modelPlayer->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
        rotateScript->SetCtrlPlayer(modelPlayer.Get(), nullptr);
        // The base comes first, then the show clip on top, which hands back to the idle when it
        // ends.
        playerAnimator->Play(kPlayerIdle, false, false);
        playerAnimator->Play(kPlayerShow, false, true);
        // Takes off whatever was only tried on. Pieces that match the current IDs cost nothing.
        ClothesChangeClicked(ClothesType::Head, loadout.head_ID);
        ClothesChangeClicked(ClothesType::Body, loadout.body_ID);
        ClothesChangeClicked(ClothesType::Pants, loadout.pant_ID);
      }
      break;
    case ShopModelType::Horse:
      if (!modelsAllowed) return;
      AudioController::GetInstance()->PlaySound(AudioName::horse_up, 1);
      renderCamera->GetNode().SetActive(true);
      modelHorseParent->SetActive(true);
      if (modelHorse) {
        modelHorse->SetActiveWithChildren(true);
        modelHorse->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
        horseAnimator->Play(kHorseIdle, false, false);
        horseAnimator->Play(kHorseShow, false, true);
        // Enforced, because the coat is to be applied even if its ID is the one already recorded.
        HorseChangeClicked(loadout.horse_ID, true);
      }
      break;
    case ShopModelType::Weapon:
      if (!modelsAllowed) return;
      renderCamera->GetNode().SetActive(true);
      // Only the two parents are woken. The weapon under them was put away by HideAll, so
      // WeaponChangeClicked has to follow, even for the same weapon, to bring it back.
      modelGunParent->SetActive(true);
      modelKnifeParent->SetActive(true);
      break;
    case ShopModelType::NPCman:
      if (!DeviceTier::ShouldShowCharacterModel()) return;
      renderCamera->GetNode().SetActive(true);
      modelNpcParent->SetActive(true);
      if (modelNpc) {
        modelNpc->SetActiveWithChildren(true);
        modelNpc->SetLocalPose(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
        rotateScript->SetCtrlPlayer(modelNpc.Get(), nullptr);
        if (npcAnimator) npcAnimator->Play(GetNpcIdleAnimation(curAnimalType), false, false);
      }
      break;
    case ShopModelType::Supply:
      renderCamera->GetNode().SetActive(true);
      // Of all the types, only supplies and chests switch the stage's light on.
      renderLight->SetActive(true);
      // Opens the two outer groups; SupplayChangeClicked decides which supply is seen within them.
      modelBloodParent->SetActive(true);
      modelBulletParent->SetActive(true);
      break;
    case ShopModelType::Box:
      renderCamera->GetNode().SetActive(true);
      renderLight->SetActive(true);
      modelBoxParent->SetActive(true);
      break;
    // Null and Bullet end here: everything stays hidden, and the type is still recorded.
    default:
      break;
  }
  currentType = type;
}

void UI_Shop_Model::ClothesChangeClicked(ClothesType type, int ID) {
  // Picks the matching ID by reference: the enum value indexes the pointers, and the final [0]
  // follows the one chosen. This relies on Head, Body and Pants being numbered 0, 1 and 2.
  int& current =
      std::array{&currentHeadID, &currentBodyID, &currentPantID}[static_cast<int>(type)][0];
  if (current == ID) return;
  // Recorded before the checks below, so the choice is known even when there is no model to dress.
  current = ID;
  if (DeviceTier::IsVeryBadPhone() || !modelPlayer || !Builder()) return;
  Builder()->ChangePlayerClothes(*modelPlayer, type, ID, UIModelLayer(),
                                 [stage = Ref(*this)](SkinnedRenderer&) {
                                   // The new part may arrive after the stage or the model has
                                   // gone, hence the reference and the tests.
                                   if (!stage || !stage->modelPlayer || !stage->playerAnimator)
                                     return;
                                   SetFigureLighting(*stage->modelPlayer, false);
                                   // Skipping a show that is already running lets several pieces
                                   // changed together share one, instead of each restarting it.
                                   if (stage->currentType == ShopModelType::Player &&
                                       !stage->playerAnimator->IsPlaying(kPlayerShow))
                                     stage->playerAnimator->Play(kPlayerShow, false, true);
                                 });
}

void UI_Shop_Model::HorseChangeClicked(int ID, bool enforce) {
  if (DeviceTier::IsVeryBadPhone() || !modelHorse || !Builder()) return;
  // With no model the ID is not recorded, unlike clothes; GenerateHorse picks the horse itself
  // when it ends.
  if (ID == currentHorseID && !enforce) return;
  currentHorseID = ID;
  Builder()->ChangeHorseMaterial(
      *modelHorse, HorseCoat(ID), [stage = Ref(*this)](SkinnedRenderer&) {
        if (!stage || stage->currentType != ShopModelType::Horse || !stage->horseAnimator) return;
        // When SetModelType asked for the coat, it has already started the clip and the sound, so
        // neither is repeated.
        if (stage->horseAnimator->IsPlaying(kHorseShow)) return;
        stage->horseAnimator->Play(kHorseShow, false, true);
        AudioController::GetInstance()->PlaySound(AudioName::horse_up, 1);
      });
}

void UI_Shop_Model::WeaponChangeClicked(WeaponType weaponType, int ID) {
  if (DeviceTier::IsVeryBadPhone()) return;
  if (weaponType == curWeaponType && ID == curWeaponID) {
    // While it is still loading there is nothing to show yet.
    if (modelWeapon) modelWeapon->SetActiveWithChildren(true);
    return;
  }
  // Only the latest request may deliver a model.
  StopRoutines(kWeaponRoutine);
  if (modelWeapon) Destroy(modelWeapon.Get());
  modelWeapon = {};
  // WeaponReady reads these two fields rather than taking arguments, so they must be set before
  // the routine starts; a weapon that is already loaded may be delivered without any wait.
  curWeaponType = weaponType;
  curWeaponID = ID;
  StartRoutine(GenerateWeapon(weaponType, ID), std::string(kWeaponRoutine));
}

Routine UI_Shop_Model::GenerateWeapon(WeaponType type, int id) {
  const std::string name =
      type == WeaponType::Knife
          ? std::string(MyString::KnifeName.at(KnifeLoader::GetKnifeOriData(id).knife_src_index))
          : CharacterGenerate::GetGunResourceName(id);
  // Asked every frame, since the shop stands still on game time. Asking starts the loading.
  while (!CharacterGenerate::GunReady(name)) co_await NextFrame();
  WeaponReady(CharacterGenerate::GetGunGO(name));
}

void UI_Shop_Model::WeaponReady(Node& model) {
  modelWeapon = Ref(model);
  model.SetActiveWithChildren(true);
  model.SetLayerWithChildren(UIModelLayer());
  if (curWeaponType == WeaponType::Knife) {
    Pose(model, *modelKnifeParent);
    FrameWeapon(model, *modelKnifeParent);
    return;
  }
  // Each kind of gun takes kMaxLevel + 1 IDs in a row, one for each level. If the top level were
  // 4, IDs 10 to 14 would all give kind 2, and so share one pose.
  const int kind = curWeaponID / (GunLoader::kMaxLevel + 1);
  if (GunLoader::GetGunOriData(curWeaponID).gun_type == static_cast<int>(GunType::DoubleGun)) {
    // The second gun hangs under the first and is placed relative to it, so posing the first
    // carries both. It must exist before FrameWeapon runs, or the view would be fitted to one gun.
    Node& pair = model.Clone(&model);
    pair.SetLocalPosition(GameRegion::GunUIPos2.at(kind));
    pair.SetLocalEuler(GameRegion::GunUIRot2.at(kind));
  }
  // Setting the parent from the tables also wipes out the shift that FrameWeapon gave it for the
  // previous gun.
  modelGunParent->SetLocalPosition(GameRegion::GunUIPos.at(kind));
  modelGunParent->SetLocalEuler(GameRegion::GunUIRot.at(kind));
  Pose(model, *modelGunParent);
  // Framing measures world matrices, so it comes after every change of pose.
  FrameWeapon(model, *modelGunParent);
}

namespace {

// A part's box as the camera sees it. A tilted gun's box in the world is already larger than the
// gun, and turning that box again to the camera would frame the gun small in a wide view.
Bounds SeenBounds(const Renderer& part, const Mat4& toCamera) {
  // A flat example: a gun of 1 by 0.1 tilted by 45 degrees has a world box of about 0.78 by 0.78,
  // which turned back to the camera grows to 1.1 by 1.1. Going from the mesh's own box to the
  // camera in one step keeps 1 by 0.1.
  const auto* rigid = dynamic_cast<const MeshRenderer*>(&part);
  if (rigid && rigid->mesh && !rigid->IsSkinned() && !rigid->mesh->LocalBounds().IsEmpty())
    return rigid->mesh->LocalBounds().Transformed(toCamera * part.GetNode().WorldMatrix());
  // Skinned parts, and those without a usable mesh box, have to make do with the looser world box.
  return part.WorldBounds().Transformed(toCamera);
}

}  // namespace

void UI_Shop_Model::FrameWeapon(Node& model, Node& parent) {
  constexpr float kNarrowest = 8, kWidest = 70;
  const Node& camera = renderCamera->GetNode();
  // In this space x and y are offsets from the camera's axis and z is the depth ahead of it.
  const Mat4 toCamera = glm::inverse(camera.WorldMatrix());
  std::vector<Bounds> parts;
  Bounds seen;
  for (const Renderer* part : model.GetAllInSubtree<Renderer>()) {
    parts.push_back(SeenBounds(*part, toCamera));
    seen.Include(parts.back());
  }
  if (seen.IsEmpty()) return;
  const Vec3 centre = seen.Centre();
  // A part level with the camera or behind it would make the division by depth below meaningless.
  // Leaving here keeps both the parent's place and the previous angle.
  if (seen.low.z <= 0) return;
  // The shift runs only across the view, so depths stay as measured, and subtracting the centre
  // below gives the new offsets without measuring again. Since it starts from where the weapon is
  // now seen, repeated framing does not drift.
  parent.SetPosition(parent.Position() - camera.Right() * centre.x - camera.Up() * centre.y);
  // The view is as narrow as lets every corner of every part be seen, each at its own depth, once
  // the weapon stands in the middle: a long gun seen end-on is framed by its near end.
  float widest = 0;
  for (const Bounds& part : parts) {
    if (part.IsEmpty()) continue;
    for (int corner = 0; corner < 8; ++corner) {
      // The three bits of the number choose low or high for x, y and z: corner 5, binary 101, is
      // high x, low y, high z.
      const Vec3 at(corner & 1 ? part.high.x : part.low.x, corner & 2 ? part.high.y : part.low.y,
                    corner & 4 ? part.high.z : part.low.z);
      // The angle is a vertical one, so a sideways offset is divided by the aspect to compare with
      // height. At an aspect of 2, offsets of 0.4 and 0.1 become 0.2 and 0.1, and the width
      // decides.
      const Vec2 off =
          Vec2(std::abs(at.x - centre.x) / renderCamera->Aspect(), std::abs(at.y - centre.y));
      // Offset over depth is the tangent of half the angle that this corner needs; the largest one
      // wins.
      widest = std::max(widest, std::max(off.x, off.y) / at.z);
    }
  }
  // A tangent of 0.2 with the margin of 1.08 gives 0.216, so about 24.4 degrees. The limits keep a
  // tiny weapon from being magnified without end and a huge one from stretching the view past 70.
  framedFieldOfView =
      std::clamp(glm::degrees(2 * std::atan(widest * weaponMargin)), kNarrowest, kWidest);
  // If something else is on show, the angle is only stored, and SetModelType applies it when the
  // weapons return.
  if (currentType == ShopModelType::Weapon) renderCamera->fieldOfView = framedFieldOfView;
}

void UI_Shop_Model::SupplayChangeClicked(SupplyType supplyType, int ID) {
  curSupplyType = supplyType;
  curSupplayID = ID;
  for (Node* group : {modelBloodParent.Get(), modelBulletParent.Get()}) {
    // Every supply is put away first, in both groups, so changing from blood to bullets leaves
    // nothing behind.
    for (Node* child : group->Children()) child->SetActiveWithChildren(false);
    group->SetActive(true);
  }
  if (supplyType == SupplyType::Blood) {
    // ID 0 is the small blood supply; every other ID shows the large one.
    if (ID == 0) return ShowSupply(modelMinBloodParent.Get(), modelMinBlood.Get());
    return ShowSupply(modelMaxBloodParent.Get(), modelMaxBlood.Get());
  }
  switch (static_cast<BulletType>(BulletLoader::GetBulletOriData(ID).bullet_type)) {
    case BulletType::Rilfe:
      return ShowSupply(modelRilfeBulletParent.Get(), modelRilfeBullet.Get());
    case BulletType::Shotgun:
      return ShowSupply(modelShotgunBulletParent.Get(), modelShotgunBullet.Get());
    case BulletType::Pistol:
      return ShowSupply(modelPistolBulletParent.Get(), modelPistolBullet.Get());
    // A bullet type with no model leaves both groups empty.
    default:
      return;
  }
}

// Its rocking starts again from the large swing.
void UI_Shop_Model::ShowSupply(Node* group, Node* model) {
  group->SetActiveWithChildren(true);
  // A model without a rocking component is simply shown still.
  if (Rotate* rocking = model->Get<Rotate>()) rocking->ResetState();
}

void UI_Shop_Model::BoxChangeClicked(int ID) {
  for (Node* child : modelBoxParent->Children()) child->SetActiveWithChildren(false);
  modelBoxParent->SetActive(true);
  uiBoxCtrl->SetCurrentBox(ID);
  if (Rotate* rocking = uiBoxCtrl->GetNode().Get<Rotate>()) rocking->ResetState();
}

// --- The gallery's characters

void UI_Shop_Model::NpcChanged(AnimalType animalType) {
  constexpr std::string_view kNpcRoutine = "GenerateNpc";
  if (!DeviceTier::ShouldShowCharacterModel()) return;
  // Only a finished model is reused. Asking again for one still being built stops that build's
  // routine and starts another.
  if (animalType == curAnimalType && modelNpc) {
    modelNpc->SetActiveWithChildren(true);
    return;
  }
  curAnimalType = animalType;
  if (modelNpc) Destroy(modelNpc.Get());
  modelNpc = {};
  StopRoutines(kNpcRoutine);
  StartRoutine(GenerateNpc(animalType), std::string(kNpcRoutine));
}

Routine UI_Shop_Model::GenerateNpc(AnimalType animalType) {
  const std::string config = CharacterGenerate::GetCommonCharacterConfig(animalType);
  // NpcChanged may stop the routine during this wait, and then the outdated character is never
  // handed over.
  co_await Builder()->GenerateCommonCharacter(config);
  NpcGenerateFinished(animalType, Builder()->GetCommonCharacter(config, animalType));
}

void UI_Shop_Model::NpcGenerateFinished(AnimalType animalType, Node& model) {
  modelNpc = Ref(model);
  PrepareModel(model);
  npcAnimator = Ref(model.Add<AnimationIgnoreTimescale>());
  // With no top clip, the idle simply loops.
  npcAnimator->Play(GetNpcIdleAnimation(animalType), false, false);
  Pose(model, *modelNpcParent);
  model.SetActiveWithChildren(true);
  // The previous target was destroyed with the last character, so drags must be pointed at the new
  // one.
  rotateScript->SetCtrlPlayer(&model, nullptr);
}

std::string_view UI_Shop_Model::GetNpcIdleAnimation(AnimalType animalType) {
  using enum AnimalType;
  // The skeleton decides first, since a clip fits the bones it was made for; only the Lady
  // skeleton then looks at the single character.
  switch (ModelTypeConvert::ConvertAnimal2ModelBoneType(animalType)) {
    case ModelBonesType::Horse:
      return kHorseIdle;
    case ModelBonesType::Lady:
      if (animalType == Pro01) return "idle01_pro01";
      if (animalType == Pro02) return "idle01_pro02";
      if (animalType == Bid01 || animalType == Bid02) return "idle01_bid";
      return kPlayerIdle;
    case ModelBonesType::Cheetah:
    case ModelBonesType::Bear:
    case ModelBonesType::Wolf:
    case ModelBonesType::Deer:
    case ModelBonesType::Fox:
      return "idle01";
    default:
      return kPlayerIdle;
  }
}

}  // namespace dw
