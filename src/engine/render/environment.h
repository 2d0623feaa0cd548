// The light and air of a place. Light values are linear and may exceed 1: a surface shows its own
// colour times the square root of the light that reaches it. The other colours are as displayed.
#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace dw {

// Lights what moves. Scenery has the lamps baked into its vertices.
struct Lamp {
  Vec3 position{0};  // in the world
  float range = 8;
  float strength = 1;  // times the atmosphere's `lampLight`

  void Describe(Fields& fields);
};

// What the lamps around a point add up to.
struct LightProbe {
  float strength = 0;
  Vec3 direction{0};  // toward them; shorter when they surround the point
};

// The defaults are a late afternoon in the desert.
struct Atmosphere {
  // For cameras that have no environment: no fog, and light from over the left shoulder of one
  // that is turned so.
  static Atmosphere Studio(Quat view);

  void Describe(Fields& fields);
  Colour SkyColour(Vec3 direction) const;
  LightProbe Probe(Vec3 point) const;
  bool HasSun() const { return sunLight != Vec3(0); }

  Vec3 toSun{-0.83f, 0.43f, -0.36f};
  Vec3 sunLight{1.3f, 0.95f, 0.46f};  // 0 indoors
  Vec3 skyFill{0.29f, 0.35f, 0.58f};  // from above; indoors, the ambient light
  Vec3 bounce{0.47f, 0.34f, 0.27f};   // from below
  Vec3 lampLight{1.6f, 1.0f, 0.45f};  // at a baked lamp value of 1
  std::vector<Lamp> lamps;

  // The veil at d metres is haze * (1 - exp(-d * hazeDensity)) + fogLimit * (1 - exp(-d *
  // fogDensity)): a thin layer that separates near from middle, and a deep one for the distance.
  bool fog = true;
  Colour fogColour = HexColour(0xcdb0ae);
  float haze = 0.14f;
  float hazeDensity = 0.012f;
  float fogLimit = 0.8f;
  float fogDensity = 0.00055f;

  bool sky = true;
  Colour zenith = HexColour(0x3a6cb0);
  Colour skyColour = HexColour(0x86b2d4);
  Colour horizon = HexColour(0xffd6a4);
  Colour sunGlow = HexColour(0xffcf94);  // its alpha is its strength
  Colour sunCore = HexColour(0xfff6d2);  // alpha 0 hides the disc

  // The box in the world within which scenery casts crisp shadows; outside it the baked sun
  // visibility serves. Left empty, it is the box around all the scenery, within reason.
  Bounds shadowBounds;
};

// Gives the scene its atmosphere; the one enabled last counts. The mesh renderers that were loaded
// together with it are the scenery, which is drawn once into the sun's shadow map.
class Environment final : public Component, public Atmosphere {
 public:
  static Environment* Current();

  void Describe(Fields& fields) override { Atmosphere::Describe(fields); }

  // After the sun or the scenery has changed.
  void RedrawShadows();
  // Differs between environments, and after each RedrawShadows.
  uint32_t Version() const { return version_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  uint32_t version_ = 0;
};

}  // namespace dw
