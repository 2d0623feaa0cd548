// Bands through points that turn their face to the camera. A texture's u runs along them.
#pragma once

#include <vector>

#include "engine/render/renderer.h"

namespace dw {

class Ribbon : public Renderer {
 public:
  Ribbon() { castsShadow = false; }

  void Describe(Fields& fields) override;
  Bounds WorldBounds() const override;
  const Mesh* MeshFor(const Viewpoint& viewpoint) override;
  void AddLook(Fingerprint& print) const override;

  // In metres. These four blend along its length.
  float startWidth = 0.02f;
  float endWidth = 0.02f;
  Colour startColour = kWhite;
  Colour endColour = kWhite;

 private:
  virtual std::vector<Vec3> WorldPoints() const = 0;
  std::string_view DefaultShader() const override { return "Transparent"; }

  Mesh mesh_;
};

class LineRenderer final : public Ribbon {
 public:
  void Describe(Fields& fields) override;

  std::vector<Vec3> points;
  bool worldSpace = true;

 private:
  std::vector<Vec3> WorldPoints() const override;
};

// Starts at its node, and runs back through where that has lately been. It runs on scaled time.
class TrailRenderer final : public Ribbon {
 public:
  void Describe(Fields& fields) override;

  // Begins again from where the node is now: call it after a jump.
  void Clear();

  float time = 0.5f;  // seconds of the past that it shows
  float minVertexDistance = 0.1f;

 private:
  struct Mark {
    Vec3 position;
    double time;
  };

  void OnEnable() override;
  void OnLateUpdate() override;
  std::vector<Vec3> WorldPoints() const override;

  std::vector<Mark> marks_;  // oldest first
};

}  // namespace dw
