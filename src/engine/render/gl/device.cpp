#include "engine/render/gl/device.h"

#include <algorithm>
#include <array>

#include "engine/render/gl/meshes.h"

namespace dw::gl {
namespace {

// A software rasteriser transforms and bins on the calling thread, and wakes its pixel threads only
// at a flush. Flushing now and then lets the two overlap.
constexpr int kTrianglesPerFlush = 9000;
// Each flushed batch keeps its binned triangles until the pixel threads have drawn it. On a busy
// machine those threads fall behind, and a frame's batches would pile up, each holding megabytes.
// So after a flush the calling thread waits until no more than this many flushed batches are left
// to draw: the pixel threads draw one while the next is binned.
constexpr size_t kBatchesLeft = 1;

bool IsSoftwareRasteriser(std::string_view name) {
  return name.find("llvmpipe") != name.npos || name.find("softpipe") != name.npos;
}

bool HasExtension(std::string_view name) {
  GLint count = 0;
  glGetIntegerv(GL_NUM_EXTENSIONS, &count);
  for (GLint i = 0; i < count; ++i) {
    if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)) == name) return true;
  }
  return false;
}

void SetMatrices(GLint location, std::span<const Mat4> matrices) {
  static std::array<glm::mat3x4, kMostBones> rows;
  const size_t count = std::min(matrices.size(), rows.size());
  for (size_t i = 0; i < count; ++i) rows[i] = glm::transpose(matrices[i]);
  glUniform4fv(location, static_cast<GLsizei>(count * 3), &rows[0][0].x);
}

}  // namespace

Device::Device()
    : name_(reinterpret_cast<const char*>(glGetString(GL_RENDERER))),
      isSoftware_(IsSoftwareRasteriser(name_)) {
  Texture::SetDriverKeepsBlocks(HasExtension("GL_EXT_texture_compression_s3tc"));
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_DITHER);
  SetView({});
}

Device::~Device() {
  for (GLsync batch : batches_) glDeleteSync(batch);
}

void Device::SetView(const ViewBlock& view) {
  glBindBufferBase(GL_UNIFORM_BUFFER, kViewBinding, view_);
  glBufferData(GL_UNIFORM_BUFFER, sizeof view, &view, GL_STREAM_DRAW);
  program_ = nullptr;
}

void Device::Draw(const MeshDraw& draw) {
  if (draw.mesh->TriangleCount() == 0) return;
  Prepare(draw);
  DrawTriangles(0, draw.mesh->TriangleCount() * 3, indexType_);
}

void Device::Draw(const MeshDraw& draw, std::span<const uint16_t> indices) {
  if (indices.empty()) return;
  Prepare(draw);
  if (indexType_ != GL_UNSIGNED_SHORT) throw Error("short indices for a mesh of long ones");
  DrawChosen(indices.data(), indices.size_bytes(), static_cast<int>(indices.size()));
}

void Device::Draw(const MeshDraw& draw, std::span<const uint32_t> indices) {
  if (indices.empty()) return;
  Prepare(draw);
  const int count = static_cast<int>(indices.size());
  if (indexType_ == GL_UNSIGNED_SHORT) {
    shortened_.assign(indices.begin(), indices.end());
    DrawChosen(shortened_.data(), std::span(shortened_).size_bytes(), count);
  } else {
    DrawChosen(indices.data(), indices.size_bytes(), count);
  }
}

void Device::DrawChosen(const void* indices, size_t bytes, int indexCount) {
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, chosenIndices_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), indices, GL_STREAM_DRAW);
  DrawTriangles(0, indexCount, indexType_);
}

void Device::Prepare(const MeshDraw& draw) {
  const Mesh& mesh = *draw.mesh;
  const Material& material = *draw.material;
  Features features = draw.features;
  if (draw.skinned) features |= mesh.Influences() > 2 ? kSkinned | kFourBones : kSkinned;
  if (material.GetTexture()) features |= kTextured;

  const Program& program = Program::For(material.GetShader(), features);
  if (&program != program_) program.Use();
  if (&program != program_ || &material != material_) program.Apply(material);
  program_ = &program;
  material_ = &material;

  SetMatrices(program.rows, draw.matrices);
  glUniform4fv(program.probe, 1, &draw.probe.x);
  // Outward faces wind clockwise, but targets are upside down, and a mirror turns them again.
  glFrontFace(glm::determinant(glm::mat3(draw.matrices[0])) < 0 ? GL_CW : GL_CCW);
  indexType_ = BindMesh(mesh);
}

void Device::DrawTriangles(int firstIndex, int indexCount, GLenum indexType) {
  const size_t indexBytes = indexType == GL_UNSIGNED_SHORT ? sizeof(uint16_t) : sizeof(uint32_t);
  glDrawElements(GL_TRIANGLES, indexCount, indexType, BufferOffset(firstIndex * indexBytes));
  const int flushes = stats.triangles / kTrianglesPerFlush;
  stats.triangles += indexCount / 3;
  ++stats.draws;
  if (isSoftware_ && stats.triangles / kTrianglesPerFlush != flushes) FlushBatch();
}

void Device::FlushBatch() {
  batches_.push_back(glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
  glFlush();
  while (batches_.size() > kBatchesLeft) {
    glClientWaitSync(batches_.front(), 0, GL_TIMEOUT_IGNORED);
    glDeleteSync(batches_.front());
    batches_.pop_front();
  }
}

}  // namespace dw::gl
