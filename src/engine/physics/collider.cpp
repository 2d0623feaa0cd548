/*
 * Keeps the list of enabled colliders that queries walk through, adding each on enable and
 * removing it on disable.
 */
#include "engine/physics/collider.h"

namespace dw {
namespace {

std::vector<Collider*> runningColliders;

}  // namespace

// The span is good only until a collider is next enabled or disabled, which changes the list
// beneath it.
std::span<Collider* const> Collider::Running() { return runningColliders; }

void Collider::Describe(Fields& fields) {
  fields("isTrigger", isTrigger)("blocksRays", blocksRays);
}

void Collider::OnEnable() { runningColliders.push_back(this); }

void Collider::OnDisable() { std::erase(runningColliders, this); }

}  // namespace dw
