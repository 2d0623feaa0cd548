#pragma once

#include <memory>

namespace dw {

// What the graphics driver holds of a mesh, a texture or a shader. It is made when its owner is
// first drawn, so that all of those work without a window.
class GpuCopy {
 public:
  virtual ~GpuCopy() = default;
};
using GpuSlot = std::unique_ptr<GpuCopy>;

}  // namespace dw
