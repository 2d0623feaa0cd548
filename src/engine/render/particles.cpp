/*
 * Simulates particles on the processor and turns them into one mesh for drawing. Each frame
 * OnLateUpdate calls Simulate, which moves and ages the particles in flight and then emits new
 * ones while a run lasts. Particles are kept either in world space or in the node's, as
 * `worldSpace` says; Move and Spawn work in that space, and Space leads from it to the world for
 * the bounds and the mesh. MeshFor builds the mesh for a viewpoint, since most ways of facing
 * depend on the camera.
 */
#include "engine/render/particles.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/render/image.h"

namespace dw {
namespace {

// The keys lie evenly over 0 to 1. With sizes 0.5, 1 and 1.4, a fraction of 0.25 gives place 0.5,
// halfway between the first two, so 0.75. At 1 the place is the last key itself, and the minimum
// keeps the next one within the list.
template <class T>
T Along(const std::vector<T>& keys, float fraction, T fallback) {
  if (keys.empty()) return fallback;
  const float place = Clamp01(fraction) * (keys.size() - 1);
  const auto before = static_cast<size_t>(place);
  return Lerp(keys[before], keys[std::min(before + 1, keys.size() - 1)], place - before);
}

// Counts up from 1, so that systems made together do not move alike.
uint64_t NextSeed() {
  static uint64_t seed = 0;
  return ++seed;
}

}  // namespace

ParticleSystem::ParticleSystem() : random_(NextSeed()) { castsShadow = false; }

void ParticleSystem::Describe(Fields& fields) {
  Renderer::Describe(fields);
  fields("playOnAwake", playOnAwake)("loops", loops)("realTime", realTime)("duration", duration);
  fields("burst", burst)("rate", rate)("maxParticles", maxParticles);
  fields("worldSpace", worldSpace)("radius", radius)("box", box)("spread", spread);
  fields("lifetime", lifetime)("speed", speed)("outward", outward)("gravity", gravity);
  fields("drag", drag)("swirl", swirl)("roll", roll)("spin", spin);
  fields("flake", flake)("facing", facing)("size", size)("stretch", stretch)("sizes", sizes);
  fields("colours", colours)("brightness", brightness);
}

void ParticleSystem::Play() {
  emitting_ = burstDue_ = true;
  // The fraction owed from an earlier run is dropped, so that each run starts the same.
  runTime_ = owed_ = 0;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Stop();
  Clear();
}

void ParticleSystem::OnLateUpdate() {
  // The cap keeps a long stall from passing in a single step.
  Simulate(realTime ? std::min(Time::RealDelta(), Time::kLongestFrame) : Time::Delta());
}

// New particles come last, so that even the briefest is seen for a frame.
void ParticleSystem::Simulate(float seconds) {
  if (seconds <= 0) return;
  if (!particles_.empty()) Move(seconds);
  if (emitting_) Emit(seconds);
}

void ParticleSystem::Move(float seconds) {
  const Node& node = GetNode();
  // In world space the node's scale must be put in here. In the node's own space the world's down
  // is turned into its axes, and the scale comes in later through Space.
  const Vec3 down = worldSpace ? -kUp * Scale() : glm::conjugate(node.Rotation()) * -kUp;
  const Vec3 pivot = worldSpace ? node.Position() : Vec3(0);
  const Quat turn = AngleAxis(swirl * seconds, worldSpace ? node.Forward() : kForward);
  // Exponential, so that drag alone slows as much over two half steps as over one whole: a drag of
  // 4 leaves about 0.67 of the speed after 0.1 seconds.
  const float slowing = std::exp(-drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = (particle.velocity + down * gravity * seconds) * slowing;
    particle.position += particle.velocity * seconds;
    particle.roll += particle.spin * seconds;
    if (swirl == 0) continue;
    particle.position = pivot + turn * (particle.position - pivot);
    // The velocity turns along with the position; otherwise a particle would keep its old heading
    // while being carried round.
    particle.velocity = turn * particle.velocity;
  }
  std::erase_if(particles_, [](const Particle& old) { return old.age >= old.lifetime; });
}

void ParticleSystem::Emit(float seconds) {
  // At a rate of 25 and a step of 0.1, 2.5 are owed: two appear now and the half is carried on.
  // Without looping, only the part of the step that falls within the duration counts.
  owed_ += rate * (loops ? seconds : Clamp(duration - runTime_, 0.f, seconds));
  const int steady = static_cast<int>(owed_);
  owed_ -= steady;
  // Those beyond the limit are dropped, not put off, as they have been taken from `owed_` already.
  // If the limit was lowered below the present count, this is negative and none appear.
  const int count = std::min(steady + (burstDue_ ? burst : 0), maxParticles - Count());
  for (int i = 0; i < count; ++i) Spawn();

  runTime_ += seconds;
  // The end of one run makes the next one's burst due, which the following call emits if the
  // system loops.
  burstDue_ = runTime_ >= duration;
  // Keeps the excess, so a run of 1 that reached 1.05 goes on from 0.05. The longer of the two
  // lengths is above zero even for a duration of 0, since Simulate passes on no empty step.
  if (burstDue_) runTime_ = Repeat(runTime_, std::max(duration, seconds));
  // With no rate there is nothing left after the first burst, so the run need not last its
  // duration.
  if (!loops && (burstDue_ || rate <= 0)) Stop();
}

void ParticleSystem::Spawn() {
  // One direction around z serves for the place on the disc, the lean of the cone and the outward
  // speed, so a particle starts on the side it flies towards.
  const Vec3 away = AngleAxis(Draw({0, 360}), kForward) * kRight;
  // Drawing the cosine spreads the directions evenly over the cone.
  const float ahead = Draw({std::cos(glm::radians(spread)), 1});
  // The sideways part is the sine that belongs to the cosine: 0.6 ahead leaves 0.8. The maximum
  // keeps a rounding error from giving the root of a negative number.
  const Vec3 direction = kForward * ahead + away * std::sqrt(std::max(1 - ahead * ahead, 0.f));
  const Vec3 inBox{random_.Value(), random_.Value(), random_.Value()};

  // The box is centred by taking off a half. The lifetime has a floor because MeshFor divides by
  // it.
  Particle particle{.position = away * Draw(radius) + (inBox - 0.5f) * box,
                    .velocity = direction * Draw(speed),
                    .age = 0,
                    .lifetime = std::max(Draw(lifetime), 1e-3f),
                    .size = Draw(size),
                    .roll = Draw(roll),
                    .spin = Draw(spin),
                    .brightness = Draw(brightness)};
  particle.velocity += away * Draw(outward);
  // Done once, at birth, and after the outward speed is added, as that is still in the node's
  // axes.
  if (worldSpace) {
    particle.position = GetNode().ToWorld(particle.position);
    particle.velocity = TransformVector(GetNode().WorldMatrix(), particle.velocity);
  }
  particles_.push_back(particle);
}

Mat4 ParticleSystem::Space() const { return worldSpace ? Mat4(1) : GetNode().WorldMatrix(); }

Bounds ParticleSystem::WorldBounds() const {
  if (particles_.empty()) return {};
  Bounds centres;
  for (const Particle& particle : particles_) centres.Include(particle.position);
  centres = centres.Transformed(Space());
  const float growth = sizes.empty() ? 1 : std::ranges::max(sizes);
  // A stretch below 1 leaves the width as the longer side, hence the maximum.
  const float reach = std::max(size.x, size.y) * growth * std::max(stretch, 1.f) * Scale() / 2;
  return {centres.low - reach, centres.high + reach};
}

Quat ParticleSystem::Orientation(const Particle& particle, const Mat4& space,
                                 const Viewpoint& viewpoint) const {
  const Quat rolled = AngleAxis(particle.roll, kForward);
  switch (facing) {
    case ParticleFacing::Camera:
      break;
    case ParticleFacing::Motion:
      // The velocity serves as the up direction, along which `stretch` lengthens the flake. Roll
      // has no part here.
      return LookRotation(viewpoint.rotation * kForward, TransformVector(space, particle.velocity));
    case ParticleFacing::Level:
      return AngleAxis(90, kRight) * rolled;
    case ParticleFacing::Node:
      return GetNode().Rotation() * rolled;
  }
  return viewpoint.rotation * rolled;
}

// Adds what shapes the mesh. The ranges for size and brightness are not needed, as each particle
// carries the values it drew.
void ParticleSystem::AddLook(Fingerprint& print) const {
  Renderer::AddLook(print);
  print.Add(std::span(particles_)).Add(worldSpace).Add(flake).Add(facing).Add(stretch);
  print.Add(std::span(sizes)).Add(std::span(colours));
}

// The mesh is in world space and belongs to the system; the next call replaces its contents, for
// whichever viewpoint that is.
const Mesh* ParticleSystem::MeshFor(const Viewpoint& viewpoint) {
  const MeshData& shape = FlakeShape(flake);
  const Mat4 space = Space();
  MeshData data;
  for (const Particle& particle : particles_) {
    const float life = particle.age / particle.lifetime;
    const float width = particle.size * Along(sizes, life, 1.f) * Scale();
    const Colour colour = Along(colours, life, kWhite) * Colour(Vec3(particle.brightness), 1);
    const Mat4 placement =
        Compose(TransformPoint(space, particle.position), Orientation(particle, space, viewpoint),
                {width, width * stretch, 1});
    const auto first = static_cast<uint32_t>(data.positions.size());
    for (size_t i = 0; i < shape.positions.size(); ++i) {
      data.positions.push_back(TransformPoint(placement, shape.positions[i]));
      data.colours.push_back(ToPixel(ToColour(shape.colours[i]) * colour));
      data.uvs.push_back(shape.uvs[i]);
    }
    for (const uint32_t index : shape.indices) data.indices.push_back(first + index);
  }
  mesh_.SetData(std::move(data));
  return &mesh_;
}

}  // namespace dw
