// The save against the worst that can befall it: a kill at any moment around a save point, a full
// disk, and a data folder that turns read-only. Each next launch must find a whole save that holds
// everything that was reported saved.
#include <fcntl.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>

#include "engine/base/random.h"
#include "engine/io/preferences.h"
#include "engine/shell/application.h"
#include "game/data/save/game_data_save.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"
#include "soak/soak.h"

namespace dw::test {
namespace {

namespace fs = std::filesystem;

struct Saved {
  preferences::SaveHealth health;
  int gold;
};

// As the next launch will find it.
Saved Inspect(const fs::path& folder) {
  Saved saved{preferences::Open(UserFiles::Locate(folder).save), 0};
  saved.gold = preferences::GetInt("Gold_Name");
  preferences::Close();
  return saved;
}

constexpr int kInPlay = -1;

void Report(int reports, int value) {
  if (write(reports, &value, sizeof value) != sizeof value) _exit(1);
}

// Earns a coin and saves, over and over; each balance that was saved goes down `reports`, after
// kInPlay once play has begun.
[[noreturn]] void SaveAgainAndAgain(int reports, uint64_t seed) {
  Random random(seed);
  Bot bot({.play = GameScenes::NoviceVillage});
  bot.WaitForPlay();
  Report(reports, kInPlay);
  for (;;) {
    StepFrames(random.Between(0, 6));
    if (random.Below(8) == 0) {
      Application::SetBackground(true);  // a save point of the game's own
      Application::SetBackground(false);
    }
    GameDataSave::AddGold(1);
    GameDataSave::SaveDatas();
    if (preferences::Flush()) Report(reports, GameDataSave::Gold);
  }
}

TEST(Kills, EachNextLaunchFindsAWholeSave) {
  const int kills = static_cast<int>(SoakKnob("KILLS", 200));
  constexpr int kLatestKillMilliseconds = 5000, kInPlayMilliseconds = 1500;
  int saves = 0;
  Random random(SoakKnob("SEED", 1));
  PrepareVeteran();
  int saved = Inspect(Folder()).gold;
  for (int round = 1; round <= kills; ++round) {
    int reports[2];
    ASSERT_EQ(pipe2(reports, O_CLOEXEC), 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
      close(reports[0]);
      SaveAgainAndAgain(reports[1], round);
    }
    close(reports[1]);
    // Every other kill falls during the launch, which saves too; the rest once play has begun.
    int report = 0;
    const bool duringLaunch = round % 2 == 0;
    while (!duringLaunch && read(reports[0], &report, sizeof report) == sizeof report &&
           report != kInPlay) {
    }
    usleep(random.Between(0, duringLaunch ? kLatestKillMilliseconds : kInPlayMilliseconds) * 1000);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    while (read(reports[0], &report, sizeof report) == sizeof report) {
      if (report != kInPlay) saved = report, ++saves;
    }
    close(reports[0]);

    // The balance last reported saved, or one more when the kill fell between a save and its
    // report.
    const Saved found = Inspect(Folder());
    ASSERT_EQ(found.health, preferences::SaveHealth::Sound) << "after kill " << round;
    ASSERT_TRUE(found.gold == saved || found.gold == saved + 1)
        << fmt::format("after kill {}, {} gold was saved and {} found", round, saved, found.gold);
    saved = found.gold;
  }
  fmt::print("{} kills among {} saves, and every next launch found a whole save, with {} gold\n",
             kills, saves, saved);
  EXPECT_GT(saves, kills);  // most kills came among saves
}

// --- A folder of its own, in a mount namespace of its own, that can fill up or turn read-only.

void WriteIdMap(const char* file, int id) { std::ofstream(file) << fmt::format("0 {} 1", id); }

// False where the system allows no namespace of our own.
bool EnterOwnMounts() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNS) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    std::ofstream("/proc/self/setgroups") << "deny";
    WriteIdMap("/proc/self/uid_map", uid);
    WriteIdMap("/proc/self/gid_map", gid);
  }
  return mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

void MountSmallDisk(const fs::path& folder) {
  fs::create_directories(folder);
  if (mount("soak", folder.c_str(), "tmpfs", 0, "size=4m") != 0) {
    throw Error("cannot mount {}: {}", folder.string(), std::strerror(errno));
  }
}

// A read-only view laid over the folder: what is opened from now on cannot be written.
void TurnReadOnly(const fs::path& folder) {
  if (mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) != 0 ||
      mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) != 0) {
    throw Error("cannot make {} read-only: {}", folder.string(), std::strerror(errno));
  }
}

void MakeWritable(const fs::path& folder) {
  if (umount(folder.c_str()) != 0) {
    throw Error("cannot make {} writable: {}", folder.string(), std::strerror(errno));
  }
}

// Takes all the room that is left.
void FillUp(const fs::path& folder) {
  std::ofstream filler(folder / "filler", std::ios::binary);
  const std::string block(4096, 'x');
  while (filler.write(block.data(), block.size())) {
  }
}

// One launch that earns `gold`, saves, and tells whether the save held. `beforeSaving` happens in
// the middle of play.
bool EarnAndSave(const fs::path& folder, int gold, const std::function<void()>& beforeSaving = {}) {
  bool flushed = false;
  InEarlierLaunch([&] {
    Bot bot({.dataDir = folder, .play = GameScenes::NoviceVillage});
    bot.WaitForPlay();
    if (beforeSaving) beforeSaving();
    GameDataSave::AddGold(gold);
    GameDataSave::SaveDatas();
    flushed = preferences::Flush();
    bot.Wait(1);
    std::ofstream(Folder() / "flushed") << (Application::Close() && flushed);
  });
  std::ifstream(Folder() / "flushed") >> flushed;
  return flushed;
}

TEST(Kills, AFullDiskAndAReadOnlyFolderLoseNothingSaved) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const std::string error = ErrorOf([] {
      if (!EnterOwnMounts()) throw Error("no mount namespace can be made here");
      const fs::path folder = Folder() / "small";
      MountSmallDisk(folder);
      PrepareVeteran();
      const fs::path save = UserFiles::Locate(folder).save;
      fs::create_directories(save.parent_path());
      fs::copy_file(UserFiles::Locate(Folder()).save, save);
      const auto expect = [&](std::string_view when, bool holds) {
        if (!holds) throw Error("{}", when);
      };
      expect("a save on a disk with room", EarnAndSave(folder, 100));
      const int saved = Inspect(folder).gold;

      FillUp(folder);
      expect("no failure reported on a full disk", !EarnAndSave(folder, 5));
      fs::remove(folder / "filler");
      expect("the balance kept through a full disk", Inspect(folder).gold == saved);
      expect("a save once there is room again", EarnAndSave(folder, 7));

      expect("no failure reported in a folder turned read-only",
             !EarnAndSave(folder, 3, [&] { TurnReadOnly(folder); }));
      expect("a launch in a read-only folder that says why it cannot run",
             ErrorOf([&] { EarnAndSave(folder, 1); }) == "the earlier launch failed");
      MakeWritable(folder);
      const Saved found = Inspect(folder);
      expect("a whole save after a read-only folder",
             found.health == preferences::SaveHealth::Sound && found.gold == saved + 7);
      fmt::print("{} gold saved, and kept through a full disk and a read-only folder\n",
                 found.gold);
    });
    if (!error.empty()) fmt::print(stderr, "{}\n", error);
    std::fflush(nullptr);
    _exit(!error.empty());
  }
  int status = -1;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_EQ(status, 0);
}

}  // namespace
}  // namespace dw::test
