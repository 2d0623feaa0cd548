#pragma once

#include <string>
#include <vector>

#include "engine/render/gl/objects.h"
#include "engine/render/material.h"

namespace dw::gl {

// A shader is compiled anew for each set of these that it meets, with a define for each.
using Features = uint32_t;
enum Feature : Features {
  kSkinned = 1 << 0,
  kFourBones = 1 << 1,  // rather than two
  kFigure = 1 << 2,     // not scenery
  kTextured = 1 << 3,
  kDetailed = 1 << 4,
  kPixelShadows = 1 << 5,
  kSceneryShadows = 1 << 6,
  kMovingShadows = 1 << 7,
  kMasked = 1 << 8,
};

class Program {
 public:
  // Throws a FatalError with the compiler's message.
  static const Program& For(const Shader& shader, Features features);
  Program(const Shader& shader, Features features);

  // Also sets the blending, culling and depth tests that its shader asks for.
  void Use() const;
  // `mainTexture`, if given, stands in for the material's.
  void Apply(const Material& material, const Texture* mainTexture = nullptr) const;

  GLint rows, probe, target, mask;  // locations of uniforms

 private:
  struct Property {
    std::string name;
    GLint location;
    GLenum type;
    int unit = 0;
  };

  void Compile(GLenum stage, const std::string& preamble, std::string_view extension);
  void FindUniforms();

  const Shader& shader_;
  ProgramObject id_;
  std::vector<Property> properties_;
};

}  // namespace dw::gl
