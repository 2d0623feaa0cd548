#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace dw {

// Tells whether the body on its node is in any camera's view.
class InCameraVisable final : public Component {
 public:
  // Call it once the model is built, and again when a mesh of it was replaced.
  void FindSkinMeshRenders();
  bool IsVisable() const;

 private:
  std::vector<Ref<SkinnedRenderer>> skins;
};

}  // namespace dw
