// Particles are only for the eye: they touch nothing, and draw on a random source of their own.
//
//   "ParticleSystem": {"material": "Smoke", "flake": "Puff", "burst": 8, "spread": 40,
//                      "lifetime": [0.4, 0.7], "speed": [1, 2], "size": 0.3, "drag": 4,
//                      "sizes": [0.5, 1, 1.4], "colours": ["#E8D0B0C0", "#E8D0B000"]}
#pragma once

#include <vector>

#include "engine/base/random.h"
#include "engine/render/flakes.h"
#include "engine/render/renderer.h"

namespace dw {

// How a particle stands: square to the camera, drawn out along its motion, lying level, or square
// to its node's z.
NAMED_ENUM(ParticleFacing, Camera, Motion, Level, Node);

// Emits along its node's +z. Lengths and speeds are scaled with the node. Each Vec2 is a range,
// from which every particle draws a value; in a template one number serves for both ends.
class ParticleSystem final : public Renderer {
 public:
  ParticleSystem();

  void Describe(Fields& fields) override;

  // Starts emitting from the beginning; particles in flight fly on.
  void Play();
  // Stops emitting. Deactivation also clears.
  void Stop() { emitting_ = false; }
  void Clear();
  // True until the last particle has gone.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }
  int Count() const { return static_cast<int>(particles_.size()); }
  // Each frame does this with its own time.
  void Simulate(float seconds);

  Bounds WorldBounds() const override;
  const Mesh* MeshFor(const Viewpoint& viewpoint) override;
  void AddLook(Fingerprint& print) const override;

  // --- When
  bool playOnAwake = true;  // whenever it is enabled
  bool loops = false;
  bool realTime = false;  // runs on at time scale 0
  float duration = 1;
  int burst = 0;   // at the start of each run
  float rate = 0;  // a second
  int maxParticles = 200;

  // --- Where
  bool worldSpace = true;  // particles stay behind when the node moves
  Vec2 radius{0};          // of a disc, or a ring, around z
  Vec3 box{0};             // and anywhere within a box of this size
  float spread = 0;        // degrees from z; 180 is every way

  // --- How they move
  Vec2 lifetime{1};
  Vec2 speed{0};
  Vec2 outward{0};    // further speed away from the z axis
  float gravity = 0;  // metres a second squared, downward
  float drag = 0;     // a second
  float swirl = 0;    // degrees a second around z
  Vec2 roll{0, 360};
  Vec2 spin{0};

  // --- How they look. The two lists are spread evenly over a particle's life.
  Flake flake = Flake::Glow;
  ParticleFacing facing = ParticleFacing::Camera;
  Vec2 size{0.2f};
  float stretch = 1;  // length over width
  std::vector<float> sizes;
  std::vector<Colour> colours;
  Vec2 brightness{1};

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;
    float roll;
    float spin;
    float brightness;
  };

  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;
  std::string_view DefaultShader() const override { return "Transparent"; }

  float Draw(Vec2 range) { return random_.Range(range.x, range.y); }
  void Move(float seconds);
  void Emit(float seconds);
  void Spawn();
  // From the space that the particles are kept in to the world.
  Mat4 Space() const;
  float Scale() const { return std::abs(GetNode().WorldScale().x); }
  Quat Orientation(const Particle& particle, const Mat4& space, const Viewpoint& viewpoint) const;

  Random random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool burstDue_ = false;
  float runTime_ = 0;
  float owed_ = 0;  // the fraction of a particle carried between frames
  Mesh mesh_;
};

}  // namespace dw
