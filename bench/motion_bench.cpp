/*
 * Times the engine's moving parts: clips on a skeleton, the navigation mesh from baking to walking
 * agents, and collision. One height function, OnLand, shapes both the ground mesh and the points
 * drawn in town, so walkers, houses and boxes are placed by the same hills. The large inputs are
 * made before the timed loops. Benchmarks that create nodes clear the scene when they finish,
 * since the next one in the process would otherwise carry their load.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/animator.h"
#include "engine/base/random.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_builder.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision_mesh.h"
#include "engine/physics/physics.h"
#include "engine/scene/scene.h"

namespace dw {
namespace {

constexpr float kFrame = 1 / 60.f;
constexpr int kBones = 40;
constexpr int kBodies = 200;
constexpr int kLandSide = 300;  // metres, and squares of two triangles

ClipPtr Sway(std::string name, Vec3 axis) {
  constexpr int kKeys = 30;
  ClipData clip{std::move(name), 1, true, {}};
  for (int bone = 0; bone < kBones; ++bone) {
    // Tracks are named by the bone's number, the same names that PoseBody gives its nodes, which
    // is how a clip finds its bones.
    ClipTrack& track = clip.tracks.emplace_back();
    track.node = std::to_string(bone);
    // The loop includes kKeys itself, so there are 31 keys from time 0 to 1. The turn swings up to
    // 30 degrees either way and comes back to nought at the end, to meet the first key.
    for (int key = 0; key <= kKeys; ++key) {
      const float time = static_cast<float>(key) / kKeys;
      track.rotation.times.push_back(time);
      track.rotation.values.push_back(AngleAxis(30 * std::sin(time * kTau), axis));
      track.position.values.push_back(axis * time);
    }
    track.position.times = track.rotation.times;
  }
  return std::make_shared<ClipData>(std::move(clip));
}

// With the world matrices that skinning then asks for.
void PoseBody(benchmark::State& state) {
  std::vector<Node*> nodes{&Node::Create("Body")};
  for (int bone = 0; bone < kBones; ++bone) {
    // The body is nodes[0], so bone n sits at n + 1. Halving makes a branching tree: bones 0 and 1
    // hang from the body, 2 and 3 from bone 0, and 39 from bone 18. The parent is already in the
    // list each time.
    nodes.push_back(&Node::Create(std::to_string(bone), nodes[bone / 2]));
  }
  Animator& animator = nodes[0]->Add<Animator>();
  animator.AddClip(Sway("walk", kRight)).layer = -1;
  animator.AddClip(Sway("wave", kUp));
  animator.Play("walk");
  animator.Play("wave");
  animator.State("wave").weight = 0.5f;
  for ([[maybe_unused]] auto iteration : state) {
    animator.Advance(kFrame);
    for (const Node* node : nodes) benchmark::DoNotOptimize(node->WorldMatrix());
  }
  Scene::Clear();
}
BENCHMARK(PoseBody)->Name("Clips/TwoOnFortyBones")->Unit(benchmark::kMicrosecond);

Vec3 OnLand(float x, float z) { return {x, 6 * std::sin(x / 23) * std::cos(z / 17), z}; }

Vec3 InTown(Random& random) {
  // Drawn in a statement of its own because C++ leaves the order of a call's arguments open; two
  // draws in one call could swap x and z between compilers.
  const float x = random.Range(100, 200);
  return OnLand(x, random.Range(100, 200));
}

MeshData Land() {
  // A row of 300 squares needs 301 vertices.
  constexpr uint32_t kRow = kLandSide + 1;
  MeshData land;
  for (uint32_t at = 0; at < kRow * kRow; ++at) {
    land.positions.push_back(OnLand(at % kRow, at / kRow));
    // The last vertex of a row or column starts no square, but must still be added for its
    // neighbours to use. That leaves 300 x 300 squares, or 180,000 triangles.
    if (at % kRow == kLandSide || at / kRow == kLandSide) continue;
    land.indices.insert(land.indices.end(),
                        {at, at + kRow, at + 1, at + 1, at + kRow, at + kRow + 1});
  }
  return land;
}

NavGeometry LandWithHouses() {
  const MeshData land = Land();
  NavGeometry geometry;
  geometry.Add(land.positions, land.indices);
  Random random;
  for (int house = 0; house < 60; ++house) {
    const Vec3 corner = InTown(random);
    // A house is a footprint of 6 by 5 on the ground plane, so the corner's height is dropped.
    // Nothing keeps two houses apart, and they may overlap.
    const Vec2 at(corner.x, corner.z);
    geometry.volumes.push_back({{at, at + Vec2(6, 0), at + Vec2(6, 5), at + Vec2(0, 5)}});
  }
  return geometry;
}

void BakeGround(benchmark::State& state) {
  const NavGeometry geometry = LandWithHouses();
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(BuildNavMesh(geometry));
}
BENCHMARK(BakeGround)->Name("Navigation/Bake300m")->Unit(benchmark::kMillisecond)->UseRealTime();

// As a place loads, with the room about each polygon measured.
void LoadGround(benchmark::State& state) {
  const std::string bytes = BuildNavMesh(LandWithHouses());
  for ([[maybe_unused]] auto iteration : state) benchmark::DoNotOptimize(NavMesh(bytes));
}
BENCHMARK(LoadGround)->Name("Navigation/Load300m")->Unit(benchmark::kMillisecond);

// A walker's way across the town, and with a berth the minimap's, which keeps to open ground.
void FindPathInTown(benchmark::State& state) {
  const NavMesh ground(BuildNavMesh(LandWithHouses()));
  // Benchmark arguments are whole numbers, so the berth comes in tenths of a metre: 15 means 1.5.
  const float berth = static_cast<float>(state.range(0)) / 10;
  Random random(2);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(ground.FindPath(InTown(random), InTown(random), kAllAreas, berth));
  }
}
BENCHMARK(FindPathInTown)
    ->Name("Navigation/PathInTown")
    ->ArgName("berth_dm")
    ->Arg(0)
    ->Arg(15)
    ->Unit(benchmark::kMicrosecond);

void MoveAgents(benchmark::State& state) {
  Node::Create("Ground").Add<NavSurface>().mesh =
      std::make_shared<NavMesh>(BuildNavMesh(LandWithHouses()));
  Random random(1);
  std::vector<NavAgent*> agents;
  for (int body = 0; body < kBodies; ++body) {
    Node& node = Node::Create("Body");
    node.SetPosition(InTown(random));
    agents.push_back(&node.Add<NavAgent>());
  }
  for ([[maybe_unused]] auto iteration : state) {
    for (NavAgent* agent : agents) {
      // An agent that has no destination gets a new one at once, so the crowd doesn't come to rest
      // as the passes go on. Setting it is part of the time measured.
      if (!agent->HasDestination()) agent->SetDestination(InTown(random));
    }
    NavAgent::MoveAll(kFrame);
  }
  Scene::Clear();
}
BENCHMARK(MoveAgents)->Name("Navigation/200Agents")->Unit(benchmark::kMicrosecond);

void SortScenery(benchmark::State& state) {
  const MeshData land = Land();
  for ([[maybe_unused]] auto iteration : state) {
    // The collision mesh is built afresh in each pass; asking for its extent gives the pass a
    // result to keep.
    benchmark::DoNotOptimize(CollisionMesh(land.positions, land.indices).Extent());
  }
}
BENCHMARK(SortScenery)->Name("Physics/Load180kTriangles")->Unit(benchmark::kMillisecond);

// Bodies of three hit boxes each, and twenty zones.
Node& AddBodiesAndZones() {
  Random random;
  Node& bodies = Node::Create("Bodies");
  // This makes 620 boxes: 0 to 599 are the hit boxes and 600 to 619 the zones, the only ones whose
  // contacts are asked for here.
  for (int box = 0; box < 3 * kBodies + 20; ++box) {
    Node& node = Node::Create("Box", &bodies);
    node.SetPosition(InTown(random));
    BoxCollider& collider = node.Add<BoxCollider>();
    collider.isTrigger = true;
    if (box >= 3 * kBodies) collider.Contacts();
  }
  return bodies;
}

void StepContacts(benchmark::State& state) {
  Node& bodies = AddBodiesAndZones();
  for ([[maybe_unused]] auto iteration : state) {
    bodies.SetLocalPosition(Vec3(0));  // so that every box must be placed anew
    Physics::Step();
  }
  Scene::Clear();
}
BENCHMARK(StepContacts)->Name("Physics/Contacts200Bodies")->Unit(benchmark::kMicrosecond);

void CastRay(benchmark::State& state) {
  AddBodiesAndZones();
  Random random(1);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(Physics::Raycast({InTown(random), kForward}));
  }
  Scene::Clear();
}
BENCHMARK(CastRay)->Name("Physics/Ray200Bodies")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
