#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <string>

#include "engine/io/assets.h"
#include "engine/io/files.h"
#include "engine/render/block_compress.h"
#include "engine/render/image.h"
#include "engine/render/texture.h"

namespace dw {
namespace {

long StatusKilobytes(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return std::stol(line.substr(field.size() + 1));
  }
  return 0;
}

// What a texture holds once its file is decoded: the pixels, or the blocks of all its levels.
struct Decoded {
  std::optional<Image> image;
  std::optional<BlockChain> blocks;

  double Megabytes() const {
    if (image) return double(image->Pixels().size_bytes()) / (1 << 20);
    size_t bytes = 0;
    for (const BlockLevel& level : blocks->levels) bytes += level.bytes.size();
    return double(bytes) / (1 << 20);
  }
};

Decoded Decode(const std::string& bytes, int halvings, bool inBlocks) {
  if (!inBlocks) return {.image = Image::FromPng(bytes, [&] { return halvings; })};
  const IVec2 size = Image::PngSize(bytes);
  const int levels = Texture::LevelCount(size, {.mipmaps = true}, halvings);
  return {.blocks = CompressPng(bytes, halvings, levels)};
}

// The most memory that one decode holds at once, its result included, in megabytes. It is taken
// in a child process of its own, as the rise of the resident size over the decode, with every
// large block given to the system when it is freed, so that no block kept from before hides a new
// one.
double DecodePeak(const std::string& bytes, int halvings, bool inBlocks) {
  int pipe[2];
  if (::pipe(pipe) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::ofstream("/proc/self/clear_refs") << "5";
    const long before = StatusKilobytes("VmRSS:");
    const Decoded decoded = Decode(bytes, halvings, inBlocks);
    benchmark::DoNotOptimize(&decoded);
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

// A picture of the game from its bytes, halved as a texture that is seen from afar asks, as pixels
// or, as the world's textures go to a driver that keeps them, in blocks with its smaller levels.
void DecodePicture(benchmark::State& state, const char* path, int halvings, bool inBlocks) {
  const std::string bytes = ReadFile(DataFolder() / "Resources" / path);
  double result = 0;
  for ([[maybe_unused]] auto iteration : state) {
    const Decoded decoded = Decode(bytes, halvings, inBlocks);
    result = decoded.Megabytes();
    benchmark::DoNotOptimize(&decoded);
  }
  state.counters["resultMB"] = result;
  state.counters["peakMB"] = DecodePeak(bytes, halvings, inBlocks);
}
const bool kDecodesRegistered = [] {
  struct Entry {
    const char* name;
    const char* path;
    int halvings;
    bool inBlocks = false;
  };
  for (const auto& [name, path, halvings, inBlocks] :
       {Entry{"Decode/World", "Maps/World.png", 0},
        Entry{"Decode/World/halved", "Maps/World.png", 1},
        Entry{"Decode/World/blocks", "Maps/World.png", 0, true},
        Entry{"Decode/Atlas", "Sprites/kit0.png", 0},
        Entry{"Decode/Atlas/halved", "Sprites/kit0.png", 1}}) {
    benchmark::RegisterBenchmark(name, DecodePicture, path, halvings, inBlocks)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
}  // namespace dw
