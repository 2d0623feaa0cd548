#include "baker/runner/bake.h"

#include "baker/scenes/scenes.h"

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/io/gzip.h"
#include "support/support.h"

namespace dw::baker {
namespace {

namespace fs = std::filesystem;

// Compressible bytes of the given size.
std::string Filler(size_t size, char seed) {
  std::string bytes;
  while (bytes.size() < size) bytes += fmt::format("{}{} ", seed, bytes.size() % 251);
  return bytes.substr(0, size);
}

TEST(Bake, StoresLargeResourcesButPicturesPackedAndTheRestAsTheyAre) {
  const Files made = {
      {"Resources/Places/Town/scenery.glb", Filler(300'000, 'g')},
      {"Resources/Places/Town/ground.nav", Filler(70'000, 'n')},
      {"Resources/Places/Town/small.json", Filler(1'000, 'j')},
      {"Resources/Audio/music.wav", Filler(300'000, 'w')},
      {"Resources/Sprites/kit0.png", Filler(300'000, 'k')},
      {"ServerDownload/scenes1.scnpack", Filler(300'000, 'p')},
  };
  const Jobs jobs = {{.name = "town", .run = [&](const JobInputs&) { return made; }}};
  const BakeOptions options{.project = test::Folder(),
                            .output = test::Folder() / "data",
                            .cache = test::Folder() / "cache"};
  const auto check = [&] {
    const AssetSourcePtr resources = FolderAssets(options.output / "Resources");
    for (const auto& [path, bytes] : made) {
      const bool packed =
          bytes.size() >= 64 << 10 && path.starts_with("Resources/") && !path.ends_with(".png");
      const std::string stored = ReadFile(options.output / path);
      EXPECT_EQ(IsGzip(stored), packed) << path;
      EXPECT_EQ(packed ? Gunzip(stored) : stored, bytes) << path;
      if (path.starts_with("Resources/")) {
        EXPECT_EQ(resources->Read(path.substr(10)), bytes);
      }
    }
  };
  EXPECT_EQ(Bake(jobs, options), 1);
  check();
  const std::string first = ReadFile(options.output / "Resources/Places/Town/scenery.glb");

  // A plain copy left by an earlier baker, with its original's time stamp, is stored again packed.
  const fs::path model = options.output / "Resources/Places/Town/scenery.glb";
  const auto stamp = fs::last_write_time(model);
  WriteFile(model, made.at("Resources/Places/Town/scenery.glb"));
  fs::last_write_time(model, stamp);
  EXPECT_EQ(Bake(jobs, options), 0);
  check();
  EXPECT_EQ(ReadFile(model), first);
}

// The models of a place's mini-games are baked by jobs named after it, into the data folder itself;
// a scene pack that took them in too held copies under paths that nothing reads.
TEST(Bake, AScenePackGathersItsPlacesButNotTheModelsNamedAfterThem) {
  Jobs jobs{{.name = "places/Bar"},
            {.name = "places/Bar darts"},
            {.name = "places/NoviceVillage (draft)"},
            {.name = "places/NoviceVillage range targets"}};
  AddSceneJobs(jobs);
  const auto needsOf = [&](std::string_view name) {
    const auto job = std::ranges::find(jobs, name, &Job::name);
    return job == jobs.end() ? std::vector<std::string>{"none"} : job->needs;
  };
  EXPECT_EQ(needsOf("scenes/pack3"), std::vector<std::string>{"places/Bar"});
  EXPECT_EQ(needsOf("scenes/resources"), std::vector<std::string>{"places/NoviceVillage (draft)"});
}

}  // namespace
}  // namespace dw::baker
