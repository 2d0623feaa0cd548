#pragma once

#include <vector>

#include "engine/render/gl/shadows.h"
#include "engine/render/gl/sieve.h"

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

  // One call, of a whole mesh or of a run of `indices_`, or of `shortIndices_` for a mesh that has
  // short ones.
  struct Call {
    MeshDraw draw;
    size_t firstIndex = 0;
    size_t indexCount = 0;  // 0 is the whole mesh
  };

  void Collect(const Camera& camera);
  void AddCalls(const Item& item, const Camera& camera, const Atmosphere& atmosphere);
  void AddSiftedCalls(MeshDraw draw);
  void MakeCalls();
  void PaintSky(const Atmosphere& atmosphere, uint32_t version);

  Device& device_;
  Shadows shadows_;
  std::vector<Item> items_;
  SieveView sieveView_;
  Sifted sifted_;
  std::vector<Call> calls_;
  std::vector<uint32_t> indices_;
  std::vector<uint16_t> shortIndices_;
  Material skyMaterial_{"Sky"};
  Mesh sky_;
  std::optional<uint32_t> skyVersion_;
};

}  // namespace dw::gl
