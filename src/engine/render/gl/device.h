#pragma once

#include <span>
#include <string>

#include "engine/render/gl/program.h"
#include "engine/render/gl/view_block.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace dw::gl {

// Issues and counts the draw calls of one context.
class Device {
 public:
  Device();

  const std::string& Name() const { return name_; }
  bool IsSoftware() const { return isSoftware_; }

  // Begins a run of meshes, during which no material may change.
  void SetView(const ViewBlock& view);
  // It adds the features that follow from the mesh and the material. `matrices` are a renderer's.
  void DrawMesh(const Mesh& mesh, std::span<const Mat4> matrices, bool skinned,
                const Material& material, Features features, Vec4 probe = {});
  // From whatever is bound.
  void DrawTriangles(int firstIndex, int indexCount);

  FrameStats stats;

 private:
  std::string name_;
  bool isSoftware_;
  BufferObject view_;
  const Program* program_ = nullptr;
  const Material* material_ = nullptr;
};

}  // namespace dw::gl
