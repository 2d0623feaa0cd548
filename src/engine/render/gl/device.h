#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/render/gl/program.h"
#include "engine/render/gl/view_block.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh.h"

namespace dw::gl {

struct MeshDraw {
  const Mesh* mesh;
  const Material* material;
  std::span<const Mat4> matrices;  // as a renderer gives them
  bool skinned = false;
  Features features = 0;  // beyond those that follow from the mesh and the material
  Vec4 probe{0};
};

// Issues and counts the draw calls of one context.
class Device {
 public:
  Device();
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  const std::string& Name() const { return name_; }
  bool IsSoftware() const { return isSoftware_; }

  // Begins a run of meshes, during which no material may change.
  void SetView(const ViewBlock& view);
  void Draw(const MeshDraw& draw);
  // Only the triangles of these indices. Short ones are for a mesh that has short indices of its
  // own; long ones are made short for such a mesh.
  void Draw(const MeshDraw& draw, std::span<const uint16_t> indices);
  void Draw(const MeshDraw& draw, std::span<const uint32_t> indices);
  // From whatever is bound.
  void DrawTriangles(int firstIndex, int indexCount, GLenum indexType = GL_UNSIGNED_INT);

  FrameStats stats;

 private:
  void Prepare(const MeshDraw& draw);
  void DrawChosen(const void* indices, size_t bytes, int indexCount);
  void FlushBatch();

  std::string name_;
  bool isSoftware_;
  BufferObject view_;
  BufferObject chosenIndices_;
  GLenum indexType_ = GL_UNSIGNED_INT;  // of the mesh prepared last
  std::vector<uint16_t> shortened_;
  std::deque<GLsync> batches_;  // flushed, and perhaps not yet drawn
  const Program* program_ = nullptr;
  const Material* material_ = nullptr;
};

}  // namespace dw::gl
