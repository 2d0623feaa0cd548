/*
 * When a place is created, its controllers turn child nodes into activities, stops and rounds, and
 * later pick among them for people who ask. GetNpcLifeStyle only chooses: an activity counts as
 * taken once SetHasPeople has marked it, and is free again when the mark is cleared. Walkers keep
 * their own index and direction, so a line stores nothing about who walks it.
 */
#include "game/world/activity_points.h"

#include "engine/base/random.h"

namespace dw {
namespace {

std::vector<Node*> ChildrenOf(const Node& node, std::string_view path) {
  const Node* parent = node.Find(path);
  return parent ? parent->Children() : std::vector<Node*>{};
}

// The kind is the name up to its first digit: "Sitting12" gives Sitting, and a name without digits
// is taken whole. A node whose name is no kind, or that already has an activity, is left as it is.
void AdoptActivity(Node& node) {
  const std::string& name = node.Name();
  const auto kind =
      ParseEnum<NonPermanentNpcPointType>(name.substr(0, name.find_first_of("0123456789")));
  if (!kind || node.Get<NonPermanentNpcPos>()) return;
  NonPermanentNpcPos& point = node.Add<NonPermanentNpcPos>();
  point.pointType = *kind;
  for (Node* target : ChildrenOf(node, "Targets")) point.tragetTransform.emplace_back(target);
}

}  // namespace

void NonPermanentNpcPos::Describe(Fields& fields) {
  fields("tragetTransform", tragetTransform)("burnPosTransform", burnPosTransform);
  fields.Required("pointType", pointType)("CanManyPeople", CanManyPeople);
}

Node* NonPermanentNpcPos::GetBurnTransform() const {
  const auto& spots = burnPosTransform.empty() ? tragetTransform : burnPosTransform;
  return spots.empty() ? nullptr : Random::Shared().OneOf(spots).Get();
}

Node* NonPermanentNpcPos::GetCommonTargetTransform() const {
  return tragetTransform.empty() ? nullptr : tragetTransform.front().Get();
}

// With three targets the walk gives 0, 0, 1, 2, 2, 2, 1, 0, 0, 0, 1: the index steps past an end,
// and the next call brings it back and turns the direction.
Node* NonPermanentNpcPos::GetWalkLineTransform(int& index, bool& increase) const {
  const int count = GetTargetTransformCount();
  if (count == 0) return nullptr;
  if (index < 0) {
    index = 0;
    increase = true;
    return tragetTransform.front();
  }
  if (index >= count) {
    const bool atEnd = index == count;
    index = count - 1;
    increase = false;
    return atEnd ? tragetTransform.back() : tragetTransform.front();
  }
  return tragetTransform[increase ? index++ : index--];
}

void NonPermanentNpcAreaCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  for (Node* child : ChildrenOf(GetNode(), "Activities")) {
    // Adoption comes first, so that the search below also finds the activity just added.
    AdoptActivity(*child);
    for (auto* point : child->GetAllInSubtree<NonPermanentNpcPos>()) listNonNpcPos.push_back(point);
  }
}

NonPermanentNpcPos* NonPermanentNpcAreaCtrl::GetNpcLifeStyle(
    const NonPermanentNpcPos* curNpcPos, NonPermanentNpcPointType ignoreType) const {
  if (listNonNpcPos.empty()) {
    LogWarning("{} holds no activity for townsfolk", GetNode().Path());
    return nullptr;
  }
  std::vector<Ref<NonPermanentNpcPos>> open;
  for (NonPermanentNpcPos* point : listNonNpcPos) {
    const bool hasRoom = point->CanManyPeople || !point->hasPeople;
    if (hasRoom && point->pointType != ignoreType && point != curNpcPos) open.emplace_back(point);
  }
  // With none open it draws from the whole list, so the answer can be the current activity, an
  // occupied one or one of the ignored kind.
  return Random::Shared().OneOf(open.empty() ? listNonNpcPos : open);
}

void NonPermanentNpcAreaCtrl::SetHasPeople(NonPermanentNpcPos* point, bool hasPeople) {
  for (NonPermanentNpcPos* own : listNonNpcPos) {
    if (own && own == point) own->hasPeople = hasPeople;
  }
}

void PermanentNpcPos::Describe(Fields& fields) { fields("WaitingTime", WaitingTime); }

void PermanentNpcPosCtrl::OnCreate() {
  for (Node* child : GetNode().Children()) {
    PermanentNpcPos* stop = child->Get<PermanentNpcPos>();
    posList.emplace_back(stop ? stop : &child->Add<PermanentNpcPos>());
  }
}

void PermanentNpcLineCtrl::OnCreate() {
  ComponentSingleton::OnCreate();
  for (Node* child : ChildrenOf(GetNode(), "NpcLines")) {
    PermanentNpcPosCtrl* line = child->Get<PermanentNpcPosCtrl>();
    listLines.emplace_back(line ? line : &child->Add<PermanentNpcPosCtrl>());
  }
}

PermanentNpcPosCtrl* PermanentNpcLineCtrl::GetPermanentNpcPosLine(int index) const {
  // Checking the count here lets a caller ask for stop 0 without a throw.
  if (index >= 0 && index < std::ssize(listLines) && listLines[index]->Count() > 0) {
    return listLines[index];
  }
  LogWarning("{} holds no walking line {}", GetNode().Path(), index);
  return nullptr;
}

}  // namespace dw
