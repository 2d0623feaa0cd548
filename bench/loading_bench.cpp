/*
 * Times the reading of a large scene from memory: random quads are written as a GLB inside a zip,
 * and each pass opens the zip and reads the model back. Building and packing happen once, before
 * the clock runs.
 */
#include <benchmark/benchmark.h>

#include "engine/base/random.h"
#include "engine/io/model_data.h"
#include "engine/io/zip.h"

namespace dw {
namespace {

// Flat-shaded quads that share no vertices, which is the dearest kind of scenery.
MeshData LooseQuads(int count, Random& random) {
  const auto draw = [&] { return Vec3{random.Value(), random.Value(), random.Value()}; };
  MeshData mesh;
  for (int quad = 0; quad < count; ++quad) {
    const uint32_t first = mesh.positions.size();
    const Vec3 corner = draw() * 100.f;
    for (Vec3 step : {Vec3(0), kUp, kUp + kRight, kRight}) mesh.positions.push_back(corner + step);
    // Resizing fills only the four new places, so the quad's corners share one normal, and
    // likewise one colour and light below.
    mesh.normals.resize(first + 4, PackNormal(draw()));
    mesh.colours.resize(first + 4, ToFractions(Colour(draw(), 1)));
    mesh.light.resize(first + 4, ToFractions(Vec4(draw(), 0)));
    // The third quad has first = 8, which gives the triangles 8, 9, 10 and 8, 10, 11.
    for (uint32_t index : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + index);
  }
  return mesh;
}

// From a bundle's bytes to plain meshes.
void LargeScene(benchmark::State& state) {
  constexpr int kMeshes = 200, kQuadsEach = 1500;
  Random random;
  ModelData model;
  for (int i = 0; i < kMeshes; ++i)
    model.meshes.push_back({.data = LooseQuads(kQuadsEach, random)});
  const std::string bundle = WriteZip({{"scene.glb", WriteGlb(model)}});

  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(ReadGlb(OpenZip("bundle", bundle)->Read("scene.glb")));
  }
  state.counters["triangles"] = kMeshes * kQuadsEach * 2;
  state.counters["bundleBytes"] = static_cast<double>(bundle.size());
}
BENCHMARK(LargeScene)->Name("Load/LargeScene")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dw
