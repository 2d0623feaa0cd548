/*
 * Works out the colour of the sky in a direction and the pull of the lamps on a point, and keeps
 * track of which environment counts. Enabled environments stand in one shared list whose last
 * entry is current, so disabling that one hands over to the one enabled before it. Enabling also
 * takes a new version number, by which a reader can tell that shadows drawn for an earlier one are
 * stale.
 */
#include "engine/render/environment.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"

namespace dw {
namespace {

// In order of enabling, and not owned: OnDisable has to take an entry out before its environment
// dies.
std::vector<Environment*> running;

}  // namespace

void Lamp::Describe(Fields& fields) {
  fields("position", position)("range", range)("strength", strength);
}

Atmosphere Atmosphere::Studio(Quat view) {
  Atmosphere studio;
  studio.toSun = view * Vec3(-0.62f, 0.5f, -0.6f);
  studio.sunLight = {1.1f, 0.88f, 0.52f};
  studio.skyFill = {0.33f, 0.37f, 0.54f};
  studio.fog = false;
  return studio;
}

void Atmosphere::Describe(Fields& fields) {
  fields("toSun", toSun)("sunLight", sunLight)("skyFill", skyFill)("bounce", bounce);
  fields("lampLight", lampLight)("lamps", lamps);
  fields("fog", fog)("fogColour", fogColour)("haze", haze)("hazeDensity", hazeDensity);
  fields("fogLimit", fogLimit)("fogDensity", fogDensity);
  fields("sky", sky)("zenith", zenith)("skyColour", skyColour)("horizon", horizon);
  fields("sunGlow", sunGlow)("sunCore", sunCore);
  fields("shadowLow", shadowBounds.low)("shadowHigh", shadowBounds.high);
}

Colour Atmosphere::SkyColour(Vec3 direction) const {
  const float up = std::max(direction.y, 0.f);
  // Turns the cosine from -1..1 into 0..1: 1 straight at the sun, 0.5 at right angles to it, 0
  // opposite. This holds for a direction of length 1.
  const float sunward = Clamp01(glm::dot(direction, Normalised(toSun)) / 2 + 0.5f);
  const Vec3 glow = sunGlow;
  Vec3 colour = Lerp<Vec3>(skyColour, zenith, glm::smoothstep(0.14f, 0.62f, up));
  // Level with the horizon, and below it, the exponent is 0 and the horizon's colour covers all.
  // The factor is 3.6 toward the sun and 6.2 away from it, so the pale band reaches higher on the
  // sun's side.
  colour = Lerp<Vec3>(colour, horizon, std::exp(-std::pow(up * (6.2f - 2.6f * sunward), 1.5f)));
  // Screening the glow on first keeps blue-to-orange from passing through grey.
  const float halo = 0.55f * std::pow(sunward, 7.f) * (1 - 0.7f * std::exp(-up * 5));
  colour += (1.f - colour) * glow * halo * sunGlow.a;
  colour = Lerp(colour, glow, 0.85f * std::pow(sunward, 18.f) * sunGlow.a);
  // The high power keeps the disc small: some 11 degrees from the sun, sunward is 0.99 and the
  // share of sunCore is down to about 0.27.
  return {Lerp<Vec3>(colour, sunCore, std::pow(sunward, 130.f) * sunCore.a), 1};
}

LightProbe Atmosphere::Probe(Vec3 point) const {
  LightProbe probe;
  for (const Lamp& lamp : lamps) {
    // 1 at the lamp and 0 at its range. Squared below, so that at half the range a lamp gives a
    // quarter of its strength.
    const float nearness = InverseLerp(lamp.range, 0, glm::distance(lamp.position, point));
    const float strength = lamp.strength * nearness * nearness;
    probe.strength += strength;
    probe.direction += Normalised(lamp.position - point) * strength;
  }
  // Divides by the sum before that is clamped. Two lamps of strength 1 on the same side give 2 / 2
  // = 1; after clamping it would be 2 / 1, longer than a direction may be. Lamps on opposite sides
  // cancel out.
  if (probe.strength > 0) probe.direction /= probe.strength;
  probe.strength = Clamp01(probe.strength);
  return probe;
}

Environment* Environment::Current() { return running.empty() ? nullptr : running.back(); }

void Environment::RedrawShadows() {
  // One counter for all environments, so that no two share a number. The first is 1, which leaves
  // 0 for an environment that was never enabled.
  static uint32_t latest = 0;
  version_ = ++latest;
}

void Environment::OnCreate() {
  for (Node* top : Scene::TopNodes()) {
    for (MeshRenderer* renderer : top->GetAllInSubtree<MeshRenderer>()) {
      // Renderers born in an earlier frame are passed over, even if they are in the scene by now.
      if (renderer->FrameOfBirth() == Time::FrameCount()) renderer->MarkAsScenery();
    }
  }
}

void Environment::OnEnable() {
  running.push_back(this);
  RedrawShadows();
}

void Environment::OnDisable() { std::erase(running, this); }

}  // namespace dw
