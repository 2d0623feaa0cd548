/*
 * Builds a ring of clouds as one unlit shape. Puffs are merged into a cloud, the clouds are pushed
 * out and turned round the origin, and the colours come last, because they depend on each vertex's
 * final direction and normal.
 */
#include "baker/scenery/nature.h"

namespace dw::baker {
namespace {

constexpr float kRange = 1500;
constexpr Rgb kBacklit = Hex(0xeeb092);

Shape Cloud(float size, Dice& dice) {
  const int puffs = dice(4, 7);
  Shape cloud;
  for (int i = 0; i < puffs; ++i) {
    const float r = size * (.35f + sin(kPi * (i + .5f) / puffs) * dice(.2f, 1.05f));
    cloud += Ellipsoid({r * 1.45f, r * .95f, r}, 8, {})
                 .At({(i - puffs / 2.f) * size * 1.15f, r * .15f, dice(-1, 1) * size * .6f});
  }
  return cloud.Displaced(size * .1f, 1.5f / size)
      .Warped([](Vec3 p) { return Vec3(p.x, p.y < 0 ? p.y * .15f : p.y, p.z); })
      .Smoothed();
}

}  // namespace

Piece Clouds(const Atmosphere& atmosphere, int count, Rgb lit, Rgb shade) {
  Shape clouds;
  Dice dice{31};
  for (int i = 0; i < count; ++i) {
    // Stepping by .382 and keeping the fraction scatters neighbours in height: the first three
    // clouds sit at about 266, 419 and 572, and none reaches 610.
    const float altitude = 210 + 400 * glm::fract(i * .382f + .14f);
    const Shape cloud = Cloud(dice(.7f, 1.2f) * (18 + altitude * .065f), dice);
    clouds += cloud.At({0, altitude, kRange}).Turned({0, i * 360.f / count + dice(-4, 4), 0});
  }
  const Vec3 toSun = Normalised(atmosphere.toSun);
  return {.unlit = clouds.Edited([&](Vertex& v) {
    const Vec3 direction = normalize(v.position);
    const float light = smoothstep(-.85f, .35f, dot(v.normal, normalize(toSun + kY * .7f)));
    const Rgb dark = mix(shade, kBacklit, smoothstep(.3f, 1.f, dot(direction, toSun)));
    v.colour = mix(mix(dark, lit, light), Rgb(atmosphere.SkyColour(direction)), .12f);
  })};
}

}  // namespace dw::baker
