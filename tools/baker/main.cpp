// Turns content/ and the modelling recipes into the files that the game loads.
#include <cstdio>
#include <cstdlib>

#include "baker/cast/cast.h"
#include "baker/maps/maps.h"
#include "baker/markers/markers.h"
#include "baker/places/bar/bar.h"
#include "baker/places/bar/cards/cards.h"
#include "baker/places/canyon/canyon.h"
#include "baker/places/cell/cell.h"
#include "baker/places/cemetery/cemetery.h"
#include "baker/places/forest/forest.h"
#include "baker/places/mine/mine.h"
#include "baker/places/village/village.h"
#include "baker/posters/posters.h"
#include "baker/resources/resources.h"
#include "baker/runner/bake.h"
#include "baker/scenery/textures.h"
#include "baker/scenes/scenes.h"
#include "baker/sound/sounds.h"
#include "baker/sprites/sprites.h"
#include "engine/base/error.h"

namespace dw::baker {
namespace {

constexpr const char* kUsage =
    "usage: dustwater_baker PROJECT OUTPUT [JOB...]\n"
    "Bakes the jobs whose names begin with a JOB, or all. DUSTWATER_BAKE_JOBS limits the threads,\n"
    "and DUSTWATER_BAKE_CACHE names a cache that several checkouts share.\n";

// The order of the list matters. AddMapJobs searches the jobs added so far for each drawn place by
// name, and throws when one is not there yet.
Jobs AllJobs() {
  Jobs jobs;
  AddResourceJobs(jobs);
  AddSoundJobs(jobs);
  AddMarkerJobs(jobs);
  AddCastJobs(jobs);
  AddSpriteJobs(jobs);  // after the weapons
  AddPosterJob(jobs);
  AddSceneryTextureJobs(jobs);
  AddVillageJob(jobs);
  AddRangeTargetJob(jobs);
  AddForestJob(jobs);
  AddCemeteryJob(jobs);
  AddBarJob(jobs);
  AddCardJob(jobs);
  AddMineJob(jobs);
  AddCanyonJob(jobs);
  AddCellJob(jobs);
  // These two come after every place.
  AddMapJobs(jobs);
  AddSceneJobs(jobs);
  return jobs;
}

void PrintLine(std::string_view line) {
  fmt::print("{}\n", line);
  // Without the flush, progress would sit in a buffer whenever stdout is a pipe or a file.
  std::fflush(stdout);
}

// Expects PROJECT and OUTPUT at the front, which main's count guarantees. With nothing after them,
// begin() + 2 is the end and `only` stays empty.
BakeOptions OptionsFrom(std::span<char*> arguments) {
  const char* sharedCache = std::getenv("DUSTWATER_BAKE_CACHE");
  // OUTPUT need not exist yet. Without a shared cache, one goes beside it: build/Resources gets
  // build/bake-cache.
  const std::filesystem::path output = std::filesystem::weakly_canonical(arguments[1]);
  return {.project = arguments[0],
          .output = output,
          .cache = sharedCache ? sharedCache : output.parent_path() / "bake-cache",
          .cacheIsShared = sharedCache != nullptr,
          .only = {arguments.begin() + 2, arguments.end()},
          .report = PrintLine};
}

}  // namespace
}  // namespace dw::baker

int main(int argc, char** argv) {
  using namespace dw::baker;
  // argv[0] is the program, so three is the least that holds PROJECT and OUTPUT. Misuse returns 2
  // and a failed bake 1, which a script can tell apart.
  if (argc < 3) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  // Listing the jobs belongs inside the try too, since it can throw before anything is baked.
  try {
    Bake(AllJobs(), OptionsFrom({argv + 1, argv + argc}));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "dustwater_baker: {}\n", error.what());
    return 1;
  }
}
