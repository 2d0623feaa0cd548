// The resource "Shaders/shaders.json" lists the shaders by name, and says what each is for.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/fields.h"
#include "engine/render/gpu_copy.h"

namespace dw {

NAMED_ENUM(Blend, Opaque, Alpha, Additive, Multiply);

// Where a lit surface learns whether the sun reaches it.
NAMED_ENUM(ShadowLookup, None, PerVertex, PerPixel);

// The order of drawing. Solids go from near to far, and translucent things from far to near; the
// sky comes after the backdrop.
NAMED_ENUM(Queue, Solid, Ground, Backdrop, Stain, Decal, Translucent);

struct Shader {
  // Throws an Error for a name that no shader has.
  static const Shader& Named(std::string_view name);

  void Describe(Fields& fields);

  std::string name;
  std::string source;  // "Shaders/<source>.vert" and ".frag"
  std::vector<std::string> defines;
  Blend blend = Blend::Opaque;
  Queue queue = Queue::Solid;
  ShadowLookup shadows = ShadowLookup::None;
  bool twoSided = false;
  bool depthTest = true;
  bool depthWrite = true;  // never while blending
  // For the properties that a material leaves unset.
  std::map<std::string, Vec4, std::less<>> defaults;
  mutable GpuSlot gpu;
};

// A number, a list of up to four, or a colour's text.
Vec4 ReadShaderValue(const Json& json);

}  // namespace dw
