#pragma once

#include <vector>

#include "engine/render/gl/shadows.h"

namespace dw::gl {

// Draws what one camera sees.
class ScenePainter {
 public:
  explicit ScenePainter(Device& device) : device_(device), shadows_(device) {}

  void Paint(const Camera& camera, Target& target);

 private:
  struct Item {
    Renderer* renderer;
    Bounds box;
    float distance;  // to the box
    Queue queue;
    int order;
    float rank;  // among equals in those two
  };

  void Collect(const Camera& camera);
  void Paint(const Item& item, const Camera& camera, const Atmosphere& atmosphere);
  void PaintSky(const Atmosphere& atmosphere, uint32_t version);

  Device& device_;
  Shadows shadows_;
  std::vector<Item> items_;
  Material skyMaterial_{"Sky"};
  Mesh sky_;
  std::optional<uint32_t> skyVersion_;
};

}  // namespace dw::gl
