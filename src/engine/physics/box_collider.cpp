/*
 * Tracks the running boxes, casts against a single box and finds which boxes touch. ReportContacts
 * works in two stages: UpdateContacts compares each listening box with the running ones and queues
 * reports, then the queue is sent to the handlers. A Spell pairs a box with the number of its
 * current run, which OnDisable raises, so queued reports and remembered contacts from an earlier
 * run no longer count.
 */
#include "engine/physics/box_collider.h"

namespace dw {
namespace {

std::vector<BoxCollider*> runningBoxes;

}  // namespace

// `signal` points into the listener's own ContactSignals, so it may only be followed while the
// listener lasts.
struct BoxCollider::Report {
  Spell listener;
  Spell other;
  const Signal<BoxCollider&>* signal;
};

struct BoxCollider::Placed {
  Bounds bounds;
  BoxCollider* box;
};

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields("centre", centre)("size", size);
}

ContactSignals& BoxCollider::Contacts() {
  if (!signals_) signals_ = std::make_unique<ContactSignals>();
  return *signals_;
}

const OrientedBox& BoxCollider::WorldBox() const {
  const Node& node = GetNode();
  // `centre` and `size` are plain public fields, so a change to them shows only by comparison with
  // the values last used.
  if (world_.poseVersion != node.PoseVersion() || world_.centre != centre || world_.size != size) {
    const OrientedBox box{node.ToWorld(centre), glm::mat3_cast(node.Rotation()),
                          glm::abs(size * node.WorldScale()) / 2.f};
    world_ = {box, node.PoseVersion(), centre, size};
  }
  return world_.box;
}

std::optional<SurfaceHit> BoxCollider::Cast(const Ray& ray, float radius, float reach) const {
  const auto crossing = WorldBox().Grown(radius).Cross(ray);
  if (!crossing || crossing->entry > reach) return std::nullopt;
  if (crossing->entry >= 0) return SurfaceHit{crossing->entry, crossing->entryNormal};
  if (radius == 0) return std::nullopt;

  // A sphere that touches from the start must still not carry its centre through.
  const std::optional<SurfaceHit> ahead = Cast(ray, 0, reach + radius);
  if (!ahead) return std::nullopt;
  // With radius 0.5 and a face 0.3 ahead, the grown box is entered at -0.2, the point cast gives
  // 0.3, and the sphere stops at 0.
  return SurfaceHit{std::max(0.f, ahead->distance - radius), ahead->normal};
}

void BoxCollider::OnEnable() {
  Collider::OnEnable();
  runningBoxes.push_back(this);
}

void BoxCollider::OnDisable() {
  Collider::OnDisable();
  std::erase(runningBoxes, this);
  touching_.clear();
  ++spell_;
}

void BoxCollider::ReportContacts() {
  const auto listens = [](const BoxCollider* box) { return box->signals_ != nullptr; };
  if (std::ranges::none_of(runningBoxes, listens)) return;

  std::vector<Placed> boxes;
  boxes.reserve(runningBoxes.size());
  for (BoxCollider* box : runningBoxes) boxes.push_back({box->WorldBounds(), box});

  std::vector<Report> reports;
  for (BoxCollider* box : runningBoxes) {
    if (listens(box)) box->UpdateContacts(boxes, reports);
  }
  // Exits go first: one who steps from a zone into the next is then left with the second's prompt.
  std::ranges::stable_partition(reports, [](const Report& report) {
    return report.signal == &report.listener.box->signals_->exited;
  });
  for (const Report& report : reports) {
    // An earlier handler in this loop may have disabled or destroyed either box.
    if (!report.listener.Lasts() || !report.other.Lasts()) continue;
    const BoxCollider& listener = *report.listener.box;
    Guarded([&] { return listener.Description(); },
            [&] { report.signal->Emit(*report.other.box); });
  }
}

void BoxCollider::UpdateContacts(std::span<const Placed> boxes, std::vector<Report>& reports) {
  const Spell self{this, spell_};
  const Bounds bounds = WorldBounds();
  std::vector<Spell> before = std::exchange(touching_, {});
  for (const auto& [otherBounds, other] : boxes) {
    // Nearly all are ruled out by this first line.
    if (otherBounds.low.x > bounds.high.x || otherBounds.high.x < bounds.low.x) continue;
    // The list holds this box too; the node test drops it along with any others on the same node.
    if (!bounds.Overlaps(otherBounds) || &other->GetNode() == &GetNode()) continue;
    if (!(isTrigger || other->isTrigger) || !WorldBox().Overlaps(other->WorldBox())) continue;
    touching_.push_back({other, other->spell_});
    // If A and B were touched before and B and C are now, B stays, C enters, and A is left in
    // `before` to exit.
    const bool stays = std::erase(before, touching_.back()) > 0;
    reports.push_back({self, touching_.back(), stays ? &signals_->stayed : &signals_->entered});
  }
  // A box disabled since the last step is still in `before`; its exit is queued here and dropped
  // by Lasts when the reports are sent.
  for (const Spell& left : before) reports.push_back({self, left, &signals_->exited});
}

}  // namespace dw
