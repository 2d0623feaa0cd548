#include "baker/places/indoors/glow.h"

namespace dw::baker::glow {
namespace {

// A grid like Surface's, but with colours that run smoothly from corner to corner.
Shape Blended(int columns, int rows, const std::function<Vertex(float u, float v)>& point) {
  Shape shape;
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < columns; ++i) {
      const auto corner = [&](float di, float dj) {
        return point((i + di) / columns, (j + dj) / rows);
      };
      shape.Quad(corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1));
    }
  }
  return shape;
}

}  // namespace

Shape Pool(float radius, Rgb colour) {
  return Blended(2, 8, [&](float out, float around) {
    const float reach = radius * out * (.6f + .4f * out), angle = kTau * around;
    return Vertex{Vec3(sin(angle), 0, cos(angle)) * reach, colour * (1 - out) * (1 - out)};
  });
}

// Crossed discs, since baked geometry cannot turn to face the eye.
Shape Halo(float radius, Rgb colour) {
  Shape halo;
  for (const float yaw : {0, 60, 120}) halo += Pool(radius, colour / 3.f).Turned({90, yaw, 0});
  return halo;
}

Shape Shaft(Vec3 left, Vec3 right, Vec3 ray, Rgb colour) {
  return Blended(4, 3, [&](float across, float along) {
    const float strength = sin(across * kPi) * (1 - along);
    return Vertex{mix(left, right, across) + ray * along, colour * std::max(strength, 0.f)};
  });
}

}  // namespace dw::baker::glow
