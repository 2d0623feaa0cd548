// Markers and drops carry a trigger box that tells the player's body what place it has entered.
#pragma once

#include <memory>
#include <optional>

#include "engine/physics/box_collider.h"
#include "game/core/regulators.h"
#include "game/core/zones.h"

namespace dw {

// Beside the player's chest box, which is the only one that zones report to. It turns their reports
// into the action button, mission notices, arrivals and pick-ups.
class ColliderReceive final : public Component {
 public:
  // On entry, and again every second. False at a giver's post that another mission, running,
  // keeps from him: its marker stands, but it shows no button.
  bool EnterCollider(std::shared_ptr<const ColliderParam> colliderParam);
  void ExitCollider(std::shared_ptr<const ColliderParam> colliderParam);
};

// Beside a zone's box.
class ColliderSend final : public Component {
 public:
  void Describe(Fields& fields) override;

  // A zone that is given none by the time it starts makes one from its own fields.
  void Init(std::shared_ptr<ColliderParam> newParam);

  std::shared_ptr<ColliderParam> param;  // the HUD may keep it longer than the zone lasts
  Ref<Node> followPoint;
  ColliderType collideType = ColliderType::Null;

 private:
  void OnCreate() override;
  void OnStart() override;

  void EnsureParam();
  void OnEntered(BoxCollider& body);
  void OnStayed(BoxCollider& body);
  // To the player's chest: what his receiver answered, or nothing for any other body.
  std::optional<bool> Report(BoxCollider& body);
  void OnExited(BoxCollider& body);

  FlexibleTimeRegulator mTimeRegulator;  // the receiving body's repeats; others leave it be
};

}  // namespace dw
