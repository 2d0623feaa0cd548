// Where townsfolk pass their time, and the rounds that job holders walk. Both controllers sit on a
// place's top node, as most places have nothing for them.
#pragma once

#include <vector>

#include "engine/base/named_enum.h"
#include "game/core/singleton.h"

namespace dw {

NAMED_ENUM(NonPermanentNpcPointType, WanderLine = 0, Disapear = 10, CrowdOfOnlook = 20,
           Sitting = 30, Null = 100);

// One activity. Its queries give null when it has no target.
class NonPermanentNpcPos final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Where somebody first appears: any of the spots meant for that, or else any target.
  Node* GetBurnTransform() const;
  int GetTargetTransformCount() const { return static_cast<int>(tragetTransform.size()); }
  Node* GetCommonTargetTransform() const;
  // The next stop of a walk up and down the line, which begins with an index of -1. The two ends
  // come up several times in a row.
  Node* GetWalkLineTransform(int& index, bool& increase) const;

  std::vector<Ref<Node>> tragetTransform;
  std::vector<Ref<Node>> burnPosTransform;
  NonPermanentNpcPointType pointType = NonPermanentNpcPointType::Null;
  bool CanManyPeople = false;
  bool hasPeople = false;
};

// Only marks the parent of wander lines.
class NonPermanentWanderLines final : public Component {};

// A node "Activities/<kind><n>" becomes an activity by itself, with the children of its "Targets".
class NonPermanentNpcAreaCtrl final : public ComponentSingleton<NonPermanentNpcAreaCtrl> {
 public:
  // Any other activity that has room and is not of the ignored kind, or failing that any at all.
  // In a place with none it logs a line and gives null.
  NonPermanentNpcPos* GetNpcLifeStyle(const NonPermanentNpcPos* curNpcPos,
                                      NonPermanentNpcPointType ignoreType) const;
  // Null, and a stranger to this place, are ignored.
  void SetAreaOwned(NonPermanentNpcPos* point) { SetHasPeople(point, true); }
  void SetAreaRelease(NonPermanentNpcPos* point) { SetHasPeople(point, false); }

 private:
  void OnCreate() override;
  void SetHasPeople(NonPermanentNpcPos* point, bool hasPeople);

  std::vector<Ref<NonPermanentNpcPos>> listNonNpcPos;
};

// A stop on a round.
class PermanentNpcPos final : public Component {
 public:
  void Describe(Fields& fields) override;

  float WaitingTime = 5;  // seconds
};

// A round, whose stops are its children. Asking for a stop that is not there throws.
class PermanentNpcPosCtrl final : public Component {
 public:
  int Count() const { return static_cast<int>(posList.size()); }
  Vec3 GetPosition(int index) const { return posList.at(index)->GetNode().Position(); }
  Quat GetRotation(int index) const { return posList.at(index)->GetNode().Rotation(); }
  float GetWaitingTime(int index) const { return posList.at(index)->WaitingTime; }

 private:
  void OnCreate() override;

  std::vector<Ref<PermanentNpcPos>> posList;
};

// The children of "NpcLines" become rounds by themselves.
class PermanentNpcLineCtrl final : public ComponentSingleton<PermanentNpcLineCtrl> {
 public:
  // For a round that is missing or has no stop it logs a line and gives null.
  PermanentNpcPosCtrl* GetPermanentNpcPosLine(int index) const;

 private:
  void OnCreate() override;

  std::vector<Ref<PermanentNpcPosCtrl>> listLines;
};

}  // namespace dw
