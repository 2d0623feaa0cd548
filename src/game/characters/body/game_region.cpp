/*
 * Gives a body the trigger boxes that tell a hit on its trunk from one on its head.
 * SetColliderRegion looks up the rig family in a fixed table, fits a box to each bone that the
 * body has, and stores the colliders on the body. Each boxed bone also carries a ColliderBody,
 * which leads from the collider back to the body and the part.
 */
#include "game/characters/body/game_region.h"

#include "engine/physics/rigid_body.h"
#include "game/characters/body/player.h"

namespace dw {
namespace {

using Family = ModelBonesType;

// In the bone's space, where -x runs along the spine toward the head and z is sideways.
struct HitBox {
  // Only x and y are given, as FitBox sets z to 0 and so keeps each box centred sideways.
  Vec2 centre;
  Vec3 size;
};

struct HitBoxes {
  Family family;
  // A pointer to a member lets the constant table name a bone before any body exists. The trunk
  // needs this because zombies and ogres hang theirs on another bone than the rest; the head's
  // bone is the same for all.
  Ref<Node> BodyBones::*trunkBone;
  HitBox trunk;
  HitBox head;
  HitBox neck{};  // none where its size is nought
};

constexpr HitBoxes kHitBoxes[] = {
    {Family::Cowboy,
     &BodyBones::UpperArm,
     {{0.54f, 0}, {1.6f, 0.9f, 0.9f}},
     {{-0.14f, 0}, {0.31f, 0.36f, 0.37f}}},
    // The crest of a horse's neck rises above its trunk's box, behind its head's.
    {Family::Horse,
     &BodyBones::UpperArm,
     {{0.36f, 0}, {2.13f, 1.07f, 0.8f}},
     {{0.14f, 0.07f}, {0.89f, 0.7f, 0.5f}},
     {{-0.29f, -0.42f}, {0.55f, 0.5f, 0.35f}}},
    {Family::NPC,
     &BodyBones::UpperArm,
     {{0.54f, 0}, {2.34f, 0.9f, 1}},
     {{-0.14f, 0}, {0.35f, 0.4f, 0.4f}}},
    {Family::Lady,
     &BodyBones::UpperArm,
     {{0.6f, 0}, {2, 0.9f, 1}},
     {{-0.08f, 0}, {0.35f, 0.35f, 0.35f}}},
    {Family::Zombies,
     &BodyBones::DownHalfBody,
     {{0.23f, 0}, {1.53f, 0.7f, 1}},
     {{-0.1f, 0}, {0.42f, 0.49f, 0.49f}}},
    {Family::Ogre,
     &BodyBones::DownHalfBody,
     {{0.18f, 0}, {1.57f, 0.9f, 1}},
     {{-0.1f, 0}, {0.4f, 0.4f, 0.4f}}},
    {Family::OgreBoss,
     &BodyBones::DownHalfBody,
     {{0.21f, 0}, {1.92f, 0.9f, 1}},
     {{-0.12f, 0}, {0.5f, 0.5f, 0.5f}}},
    {Family::Cheetah,
     &BodyBones::UpperArm,
     {{0, 0.07f}, {1.26f, 0.68f, 0.51f}},
     {{-0.09f, 0.05f}, {0.34f, 0.36f, 0.29f}}},
    {Family::Bear,
     &BodyBones::UpperArm,
     {{-0.22f, 0.1f}, {1.83f, 1.2f, 1}},
     {{-0.05f, 0.12f}, {0.5f, 0.5f, 0.5f}}},
    {Family::Wolf,
     &BodyBones::UpperArm,
     {{0.17f, 0}, {1, 0.72f, 0.42f}},
     {{-0.06f, 0.03f}, {0.4f, 0.4f, 0.3f}}},
    {Family::Deer,
     &BodyBones::UpperArm,
     {{0.04f, 0.18f}, {1.34f, 1.04f, 0.5f}},
     {{-0.1f, 0.06f}, {0.4f, 0.43f, 0.3f}}},
    {Family::Fox,
     &BodyBones::UpperArm,
     {{0.14f, 0.05f}, {0.8f, 0.53f, 0.29f}},
     {{0, 0}, {0.25f, 0.23f, 0.22f}}},
};

template <class T>
T& GetOrAdd(Node& node) {
  // Reusing what the node already has lets a body be fitted again without piling up colliders.
  T* found = node.Get<T>();
  return found ? *found : node.Add<T>();
}

BoxCollider& FitBox(Node& bone, const HitBox& box, Player& body, ColliderBodyParts part) {
  BoxCollider& collider = GetOrAdd<BoxCollider>(bone);
  collider.SetEnabled(true);
  collider.isTrigger = true;
  collider.centre = Vec3(box.centre, 0);
  collider.size = box.size;

  ColliderBody& owner = GetOrAdd<ColliderBody>(bone);
  owner.player = body;
  owner.part = part;
  return collider;
}

}  // namespace

void ColliderBody::Describe(Fields& fields) { fields.Optional("player", player)("part", part); }

void StopColliderMove::OnUpdate() {
  RigidBody& rigidBody = GetNode().Require<RigidBody>();
  // A kinematic body is left alone; the others lose their velocity at each update.
  if (!rigidBody.isKinematic) rigidBody.velocity = Vec3(0);
}

void GameRegion::SetColliderRegion(ModelBonesType family, Player& body) {
  const HitBoxes* boxes = std::ranges::find(kHitBoxes, family, &HitBoxes::family);
  // A family without an entry, such as the eagle, gets no boxes, and the body's collider fields
  // keep their values.
  if (boxes == std::end(kHitBoxes)) return;
  if (Node* trunk = body.*boxes->trunkBone) {
    body.bodyBoxCollider = FitBox(*trunk, boxes->trunk, body, ColliderBodyParts::Body);
  }
  if (Node* head = body.Head) {
    body.headBoxCollider = FitBox(*head, boxes->head, body, ColliderBodyParts::Head);
  }
  // Only the horse has a neck box. It is marked as Body, so a hit on the crest doesn't count as
  // one on the head.
  if (Node* neck = body.Neck; neck && boxes->neck.size != Vec3(0)) {
    body.neckBoxCollider = FitBox(*neck, boxes->neck, body, ColliderBodyParts::Body);
  }
}

}  // namespace dw
