// A box on a node or a bone: a hit box, a zone, a wall. A zone listens like this:
//
//   void Zone::OnCreate() {
//     GetNode().Require<BoxCollider>().Contacts().entered.Connect(*this, &Zone::OnEntered);
//   }
#pragma once

#include <memory>
#include <vector>

#include "engine/base/signal.h"
#include "engine/physics/collider.h"
#include "engine/physics/oriented_box.h"

namespace dw {

class BoxCollider;

// Two boxes on different nodes are in contact while they overlap and at least one is a trigger.
// Reports come from the fixed step, so there are none at time scale 0. A box that appears around
// another reports an entry. Disabling or destroying either reports no exit and cancels what was
// still to be reported; enabling it again reports a new entry. Handlers may do any of that.
struct ContactSignals {
  Signal<BoxCollider&> entered;
  Signal<BoxCollider&> stayed;  // every step after the entry
  Signal<BoxCollider&> exited;
};

class BoxCollider final : public Collider {
 public:
  Vec3 centre{0};  // both in the node's space
  Vec3 size{1};

  void Describe(Fields& fields) override;

  // Each signal passes the other box. Only boxes that were asked for these look for contacts.
  ContactSignals& Contacts();

  const OrientedBox& WorldBox() const;
  Bounds WorldBounds() const override { return WorldBox().Enclosure(); }
  std::optional<SurfaceHit> Cast(const Ray& ray, float radius, float reach) const override;

 private:
  friend class Physics;

  // One unbroken spell of a box's running.
  struct Spell {
    Ref<BoxCollider> box;
    uint32_t number;

    bool Lasts() const { return box && box->spell_ == number; }
    bool operator==(const Spell& other) const { return box == other.box && number == other.number; }
  };
  struct Report;
  struct Placed;

  void OnEnable() override;
  void OnDisable() override;

  static void ReportContacts();
  void UpdateContacts(std::span<const Placed> boxes, std::vector<Report>& reports);

  std::unique_ptr<ContactSignals> signals_;
  std::vector<Spell> touching_;
  uint32_t spell_ = 0;

  mutable struct {
    OrientedBox box;
    uint32_t poseVersion = 0;
    Vec3 centre{0};
    Vec3 size{0};
  } world_;
};

}  // namespace dw
