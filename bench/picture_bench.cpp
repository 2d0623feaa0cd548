#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/render/image.h"

namespace dw {
namespace {

long StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// The most memory that one decode holds at once, its result included, in megabytes. It is taken
// in a child process of its own, as the rise of the resident size over the decode, with every
// large block given to the system when it is freed, so that no block kept from before hides a new
// one.
double DecodePeak(const std::string& bytes, int halvings) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKilobytes("VmRSS:");
    const Image image = Image::FromPng(bytes, [&] { return halvings; });
    benchmark::DoNotOptimize(image.Pixels().data());
    const double peak = double(StatusKilobytes("VmHWM:") - before) / 1024;
    [[maybe_unused]] const ssize_t written = write(pipe[1], &peak, sizeof peak);
    _exit(0);
  }
  close(pipe[1]);
  double peak = -1;
  if (read(pipe[0], &peak, sizeof peak) != sizeof peak) peak = -1;
  close(pipe[0]);
  waitpid(child, nullptr, 0);
  return peak;
}

// A picture of the game from its bytes, halved as a texture that is seen from afar asks.
void DecodePicture(benchmark::State& state, const char* path, int halvings) {
  const std::string bytes = ReadFile(DataFolder() / "Resources" / path);
  for ([[maybe_unused]] auto iteration : state) {
    benchmark::DoNotOptimize(Image::FromPng(bytes, [&] { return halvings; }));
  }
  const IVec2 size = Image::PngSize(bytes) >> halvings;
  state.counters["resultMB"] = double(size.x) * size.y * sizeof(Pixel) / (1 << 20);
  state.counters["peakMB"] = DecodePeak(bytes, halvings);
}
const bool kDecodesRegistered = [] {
  struct Decode {
    const char* name;
    const char* path;
    int halvings;
  };
  for (const auto& [name, path, halvings] :
       {Decode{"Decode/World", "Maps/World.png", 0},
        Decode{"Decode/World/halved", "Maps/World.png", 1},
        Decode{"Decode/Atlas", "Sprites/kit0.png", 0},
        Decode{"Decode/Atlas/halved", "Sprites/kit0.png", 1}}) {
    benchmark::RegisterBenchmark(name, DecodePicture, path, halvings)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace dw
