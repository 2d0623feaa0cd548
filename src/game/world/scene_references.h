// The objects of each place that code switches on and off. Most places have none.
#pragma once

#include "game/core/singleton.h"

namespace dw {

class NoviceVillageSceneReference : public ComponentSingleton<NoviceVillageSceneReference> {
 public:
  void Describe(Fields& fields) override {
    fields("objectFence", objectFence)("objectShootTarget", objectShootTarget);
    fields("objectFenceForTutorial", objectFenceForTutorial);
  }

  Ref<Node> objectFence;        // shown during the horse race
  Ref<Node> objectShootTarget;  // hidden during the shooting practice
  Ref<Node> objectFenceForTutorial;
};

class BarSceneReference : public ComponentSingleton<BarSceneReference> {
 public:
  void Describe(Fields& fields) override { fields("TablePokerShow", TablePokerShow); }

  Ref<Node> TablePokerShow;  // hidden while twenty-one is played
};

class CanyonSceneReference : public ComponentSingleton<CanyonSceneReference> {};
class CellSceneReference : public ComponentSingleton<CellSceneReference> {};
class CemeterySceneReference : public ComponentSingleton<CemeterySceneReference> {};
class ForestSceneReference : public ComponentSingleton<ForestSceneReference> {};
class MineSceneReference : public ComponentSingleton<MineSceneReference> {};

}  // namespace dw
