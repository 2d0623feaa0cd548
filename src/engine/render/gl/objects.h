// Ownership of GL objects. A mesh or a texture may outlive the context that it was drawn in, and be
// drawn again in another.
#pragma once

#include <GLES3/gl3.h>

#include <cstdint>

#include "engine/render/gpu_copy.h"

namespace dw::gl {

// Changes when a context begins and when it ends.
inline int contextEpoch = 0;

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &id_); }
  ~Object() {
    if (epoch_ == contextEpoch) Delete(1, &id_);
  }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  operator GLuint() const { return id_; }

 private:
  GLuint id_ = 0;
  int epoch_ = contextEpoch;
};

inline void GeneratePrograms(GLsizei, GLuint* id) { *id = glCreateProgram(); }
inline void DeletePrograms(GLsizei, const GLuint* id) { glDeleteProgram(*id); }

using BufferObject = Object<glGenBuffers, glDeleteBuffers>;
using FramebufferObject = Object<glGenFramebuffers, glDeleteFramebuffers>;
using ProgramObject = Object<GeneratePrograms, DeletePrograms>;
using RenderbufferObject = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using TextureObject = Object<glGenTextures, glDeleteTextures>;
using VertexArrayObject = Object<glGenVertexArrays, glDeleteVertexArrays>;

struct ContextCopy : GpuCopy {
  int epoch = contextEpoch;
};

// The copy in that slot, made from `args` if this context has none yet.
template <class Copy, class... Args>
Copy& CopyIn(GpuSlot& slot, const Args&... args) {
  if (!slot || static_cast<ContextCopy&>(*slot).epoch != contextEpoch) {
    slot = std::make_unique<Copy>(args...);
  }
  return static_cast<Copy&>(*slot);
}

// The locations of the shaders' inputs.
enum Attribute : GLuint { kPosition, kColour, kUv, kNormal, kLight, kJoints, kWeights };

inline const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <class Vertex>
void DescribeAttribute(Attribute location, int count, GLenum type, bool normalised, size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, type, normalised, sizeof(Vertex), BufferOffset(offset));
}

}  // namespace dw::gl
