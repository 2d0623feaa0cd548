// Components that adjust a scene's objects once, when they are created.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace dw {

class HideCtrl final : public Component {
 public:
  void Describe(Fields& fields) override { fields("hideObjects", hideObjects); }

 private:
  void OnCreate() override;

  std::vector<Ref<Node>> hideObjects;
};

// Lays the playing cards out at full size, for the weakest phones' small screens.
class CardForBadPhone final : public Component {
 public:
  void Describe(Fields& fields) override { fields("CardsForBadPhone", CardsForBadPhone); }

 private:
  void OnCreate() override;

  std::vector<Ref<Node>> CardsForBadPhone;
};

// Sits at the root of a place's scenery: takes the fog away on weak devices, and batches its
// meshes.
class SetStaticBatch final : public Component {
 public:
  void Describe(Fields& fields) override;

 private:
  void OnCreate() override;
  void LoadSceneResource();
  void CheckFogEnable();

  // Templates of extra scenery, for devices that can afford it.
  std::string SceneModel_NV = "Prefabs/SceneModel_NV";
  std::string SceneModel_CY = "Prefabs/SceneModel_CY";
  std::string SceneModel_Cemetery = "Prefabs/SceneModel_Cemetery";
  std::string SceneModel_Cell = "Prefabs/SceneModel_Cell";
  std::string SceneModel_Forest = "Prefabs/SceneModel_Forest";
};

// Makes one mesh with one atlas texture of all the meshes below it, in its first frame.
class CombineTexture final : public Component {
  void OnStart() override { CombineMesh(); }
  void CombineMesh();
};

}  // namespace dw
