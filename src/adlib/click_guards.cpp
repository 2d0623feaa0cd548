/*
 * Once a frame each guard turns the pointer's position into a yes or no and switches the colliders
 * under its own node to match. ImmersivePointerInput tells whether there is a pointer and where,
 * the pointerUiHit source names the top element there, and the guard compares that element with
 * its host or its ignore list. Change acts only when the answer differs from the stored one. The
 * last two classes supply alpha and top element from the widget kit.
 */
#include "adlib/click_guards.h"

#include "adlib/in_game_ad_mgr.h"
#include "adlib/texts.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"

namespace dw {
namespace {

// Whether the pointer lets the guard's ad take clicks, and what it found there.
struct Probe {
  bool hitSomething = false;
  Node* hit = nullptr;
  std::string hitName;
};

Probe ProbePointer(ImmersivePointerUiHitBehaviour& source) {
  Probe probe;
  // Both tests must pass, so a true hitSomething guarantees a non-null hit, which the host guard
  // dereferences without a further check.
  probe.hitSomething =
      source.TryGetTopUi(ImmersivePointerInput::GetPointerScreenPos(), probe.hit, probe.hitName) &&
      probe.hit;
  return probe;
}

void Change(Component& guard, bool& stored, bool clicks, const Probe& probe, bool log,
            std::string_view tag) {
  // Without this return every frame would walk the node's subtree for its colliders again.
  if (stored == clicks) return;
  stored = clicks;
  if (ImmersiveInGameAdMgr::Instance()) {
    ImmersiveInGameAdMgr::SetAdCollidersEnabled(&guard.GetNode(), clicks);
  }
  if (!log) return;
  if (probe.hitSomething) {
    LogInfo("[{}] adClicks={}, topUi={}", tag, ad_texts::Bool(clicks), probe.hitName);
  } else {
    LogInfo("[{}] adClicks={}", tag, ad_texts::Bool(clicks));
  }
}

}  // namespace

bool ImmersivePointerInput::HasPointer() {
  const InputState& input = Input::Unfiltered();
  return input.TouchCount() > 0 || input.IsHeld(Key::MouseLeft);
}

Vec2 ImmersivePointerInput::GetPointerScreenPos() {
  const InputState& input = Input::Unfiltered();
  // The first touch wins over the mouse, in the same order in which HasPointer looks.
  if (input.TouchCount() > 0) return input.Touches().front().position;
  return input.MousePosition();
}

void ImmersiveUiHostClickGuard::Describe(Fields& fields) {
  fields("adUiHost", adUiHost)("pointerUiHit", pointerUiHit)("logOnChange", logOnChange);
}

void ImmersiveUiHostClickGuard::OnUpdate() {
  if (!adUiHost || !pointerUiHit) return;
  // With no finger down and no button held the ad stays clickable, so the colliders come back once
  // the pointer is lifted.
  bool clicks = true;
  Probe probe;
  if (ImmersivePointerInput::HasPointer()) {
    probe = ProbePointer(*pointerUiHit);
    // Over empty space nothing is hit and clicks turns false, the opposite of the world guard's
    // answer.
    clicks = probe.hitSomething && (probe.hit == adUiHost.Get() || probe.hit->IsWithin(*adUiHost));
  }
  Change(*this, clicksEnabled_, clicks, probe, logOnChange, "ImmersiveUiHostClickGuard");
}

void ImmersiveWorldClickGuard::Describe(Fields& fields) {
  fields("pointerUiHit", pointerUiHit)("logOnChange", logOnChange)("ignoreUi", ignoreUi);
}

void ImmersiveWorldClickGuard::OnUpdate() {
  if (!pointerUiHit) return;
  bool clicks = true;
  Probe probe;
  if (ImmersivePointerInput::HasPointer()) {
    probe = ProbePointer(*pointerUiHit);
    bool ignored = false;
    for (const Ref<Node>& root : ignoreUi) {
      if (root && probe.hit && (probe.hit == root.Get() || probe.hit->IsWithin(*root))) {
        ignored = true;
        break;
      }
    }
    clicks = !probe.hitSomething || ignored;
  }
  Change(*this, clicksEnabled_, clicks, probe, logOnChange, "ImmersiveWorldClickGuard");
}

void ImmersiveWorldClickGuard::AddIgnoreUi(Node* root) {
  if (!root) return;
  // Entries whose node is gone are dropped here; OnUpdate only skips them.
  std::erase_if(ignoreUi, [](const Ref<Node>& listed) { return !listed; });
  for (const Ref<Node>& listed : ignoreUi) {
    if (listed.Get() == root) return;
  }
  ignoreUi.emplace_back(root);
}

void ImmersiveWorldClickGuard::RemoveIgnoreUi(Node* root) {
  if (!root) return;
  std::erase_if(ignoreUi, [root](const Ref<Node>& listed) { return listed.Get() == root; });
}

void WidgetImmersiveAdAlphaSource::OnCreate() {
  // The search starts at the parent and runs once, so a widget on this very node doesn't count and
  // a later move to another parent isn't followed.
  for (Node* node = GetNode().Parent(); node; node = node->Parent()) {
    if (Fadable* widget = node->Get<Fadable>()) {
      widget_ = widget;
      return;
    }
  }
}

bool WidgetImmersiveAdAlphaSource::TryGetAlpha(float& alpha) {
  if (!widget_) {
    alpha = 1;
    return false;
  }
  alpha = widget_->FinalAlpha();
  return true;
}

bool WidgetImmersivePointerUiHit::TryGetTopUi(Vec2 screenPosition, Node*& hit,
                                              std::string& hitName) {
  TouchArea* area = Ui::TopHit(screenPosition);
  hit = area ? &area->GetNode() : nullptr;
  hitName = hit ? hit->Name() : std::string();
  return hit != nullptr;
}

}  // namespace dw
