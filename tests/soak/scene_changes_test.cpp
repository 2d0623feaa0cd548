// A hundred changes of scene, round six places. What is in use after the hundredth must be within
// 5 % of what it was after the tenth, which was in the same place.
#include <malloc.h>

#include <fstream>

#ifdef __SANITIZE_ADDRESS__
// The address sanitizer's own count, which leaves out what it holds back from reuse.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "engine/scene/scene.h"
#include "game/device/scene_ctrl.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"
#include "soak/soak.h"

namespace dw::test {
namespace {

using enum GameScenes;

struct Memory {
  double heap;      // MB in live allocations
  double resident;  // MB
};

Memory MemoryInUse() {
  constexpr double kMegabyte = 1 << 20;
#ifdef __SANITIZE_ADDRESS__
  const double heap = __sanitizer_get_current_allocated_bytes();
#else
  const double heap = mallinfo2().uordblks;
#endif
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return {heap / kMegabyte, resident * sysconf(_SC_PAGESIZE) / kMegabyte};
}

TEST(SceneChanges, AHundredLeaveTheMemoryWhereTheTenthLeftIt) {
  // 90 changes between the tenth and the last make whole rounds.
  constexpr GameScenes kRound[] = {Canyon, Forest, Mine, Cemetery, Bar, NoviceVillage};
  const int changes = static_cast<int>(SoakKnob("SCENE_CHANGES", 100));
  constexpr int kSettled = 10;
  constexpr double kSettleSeconds = 3, kTolerance = 0.05;

  Bot bot(VeteranIn(NoviceVillage));
  bot.WaitForPlay();
  std::map<GameScenes, Memory> settled;  // on the first visit from the tenth change on
  Memory last{};
  GameScenes place = NoviceVillage;
  for (int change = 1; change <= changes; ++change) {
    place = kRound[(change - 1) % std::size(kRound)];
    GameSceneCtrl::LoadingScene(place, SceneState::ForFighting);
    bot.WaitUntil(fmt::format("change {}, to {}", change, place),
                  [&] { return SceneStatus::currentScene == place && !Scene::IsLoadPending(); });
    bot.WaitForPlay();
    bot.Wait(kSettleSeconds);
    last = MemoryInUse();
    if (change >= kSettled) settled.emplace(place, last);
    fmt::print("change {:3} to {:13}: heap {:7.1f} MB, resident {:7.1f} MB\n", change, place,
               last.heap, last.resident);
  }
  ASSERT_GE(changes, kSettled);
  const Memory& before = settled.at(place);
  fmt::print(
      "in {}, the heap went from {:.1f} MB to {:.1f} MB, and the resident size from {:.1f} MB "
      "to {:.1f} MB\n",
      place, before.heap, last.heap, before.resident, last.resident);
  EXPECT_LE(last.heap, before.heap * (1 + kTolerance));
}

}  // namespace
}  // namespace dw::test
