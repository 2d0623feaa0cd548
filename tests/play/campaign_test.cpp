// The whole story in one save, by input alone: a first launch on an empty folder, the lesson, then
// every main and side mission in the order the game offers them, with the gear bought from what
// they paid, a lost fight tried again, a quit in mid-mission and a relaunch, and the credits. The
// same seed plays the same story to the same save.
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <ranges>

#include "adlib/analytics_collector.h"
#include "app/user_files.h"
#include "engine/base/clock.h"
#include "engine/shell/application.h"
#include "game/core/scene_status.h"
#include "game/data/clothes.h"
#include "game/data/loadout.h"
#include "game/data/missions.h"
#include "game/data/save/game_data_save.h"
#include "game/data/weapons.h"
#include "game/menus/credits.h"
#include "game/missions/mission_ctrl.h"
#include "play/bot/bot.h"
#include "play/bot/missions.h"
#include "play/bot/shopping.h"
#include "play/bot/tutorial.h"

namespace dw::test {
namespace {

using Clock = std::chrono::steady_clock;

// The story is played with this seed; DUSTWATER_CAMPAIGN_SEED plays it with another, to try the
// bot on other turns of the dice.
constexpr uint64_t kSeed = 1849;

uint64_t Seed() {
  const char* chosen = std::getenv("DUSTWATER_CAMPAIGN_SEED");
  return chosen && *chosen ? std::stoull(chosen) : kSeed;
}

constexpr int kMissionsOfAKind = 17;

// The pistols a player saves up for, one better than the other, each bought once he can pay for
// it and still keep enough for rounds and vials.
constexpr int kPistols[] = {11, 22, 44, 55, 77, 99};
constexpr int kReserve = 1500;
// The preacher's hat, coat and boots: a quarter off every wound, and more harm to beasts. He buys
// them once he holds the best pistol.
const std::vector<int> kPreachersClothes{5, 13, 21};

// He quits in the middle of this mission, after its first steps, and comes back to it.
constexpr int kQuitInMain = 5;
constexpr int kStepsBeforeQuitting = 3;  // in his second fight of it
// If no fight has been lost by this mission's escort, he loses it there, standing among the
// guards, and tries again.
constexpr int kLoseInMain = 7;

struct Mission {
  MissionUnlockType kind;
  int id;
};

std::string Named(const Mission& mission) {
  return fmt::format("{} {}", mission.kind == MissionUnlockType::Main ? "main" : "side",
                     mission.id);
}

bool Won(const Mission& mission) {
  return mission.kind == MissionUnlockType::Main
             ? MissionMainLoader::GetMissionMainRealData(mission.id).hasFinished
             : MissionBranchLoader::IfMissionFinished(mission.id);
}

// What the quest log offers next: a side mission that has opened, the first of them, before the
// story goes on; none once all are won. The story's giver keeps his post: a side mission given
// there waits until his mission is won.
std::optional<Mission> NextOffered() {
  const int main = GameDataSave::MissionMainID;
  const bool storyGoesOn =
      main < kMissionsOfAKind && !MissionMainLoader::GetMissionMainRealData(main).hasFinished;
  const auto heldByTheStory = [&](int side) {
    const MissionBaseOriData& post = MissionCtrl::MissionRow(MissionUnlockType::Branch, side);
    const MissionBaseOriData& story = MissionCtrl::MissionRow(MissionUnlockType::Main, main);
    return storyGoesOn && post.missionReceiveScene == story.missionReceiveScene &&
           post.missionRecPosType == story.missionRecPosType;
  };
  for (const int id : MissionBranchLoader::GetMissionBranchKindIDs()) {
    if (MissionBranchLoader::IfMissionUnlock(id) && !MissionBranchLoader::IfMissionFinished(id) &&
        !heldByTheStory(id))
      return Mission{MissionUnlockType::Branch, id};
  }
  if (storyGoesOn) return Mission{MissionUnlockType::Main, main};
  return std::nullopt;
}

// What one launch leaves for the next and for the tally: lines of "won", "retried" and
// "seconds" with a number.
class Notes {
 public:
  explicit Notes(std::filesystem::path file) : file_(std::move(file)) {}

  void Add(std::string_view what, double amount) const {
    std::ofstream(file_, std::ios::app) << what << ' ' << amount << '\n';
  }
  [[nodiscard]] double Sum(std::string_view what) const {
    std::ifstream in(file_);
    double sum = 0, amount = 0;
    for (std::string key; in >> key >> amount;) {
      if (key == what) sum += amount;
    }
    return sum;
  }

 private:
  std::filesystem::path file_;
};

class Campaign {
 public:
  Campaign(Bot& bot, const Notes& notes) : bot_(bot), notes_(notes), player_(bot) {}

  ~Campaign() {
    notes_.Add("seconds", Time::Real() - start_);
    notes_.Add("retried", player_.Retried());
  }

  Campaign(const Campaign&) = delete;
  Campaign& operator=(const Campaign&) = delete;

  // Mission after mission, until none is offered or `quit` says to stop in the middle of one.
  void PlayOn(const std::function<bool(const Mission&, int step)>& quit = {}) {
    while (const std::optional<Mission> mission = NextOffered()) {
      SCOPED_TRACE(Named(*mission));
      if (!MissionCtrl::IsInMission()) {
        bot_.Wait(1);
        CloseWindowsOverPlay(bot_);
        Shop();
        MeetTheGiver(*mission);
        player_.Accept(mission->kind, mission->id);
      }
      bot_.SavePicture(fmt::format("campaign-{}", Named(*mission)));
      const int gold = GameDataSave::Gold;
      const auto quitting = [&] {
        return quit && quit(*mission, GameDataSave::MissionTypeCurrentIndex);
      };
      const auto losing = [&] {
        return mission->kind == MissionUnlockType::Main && mission->id == kLoseInMain &&
               MissionCtrl::GetCurMissionType() == MissionType::BringNpcBack && Retried() == 0;
      };
      while (MissionCtrl::IsInMission() && MissionCtrl::GetCurMissionType() != MissionType::Null &&
             !MissionPlayer::Paid()) {
        player_.PlayToTheEnd(MissionPlayer::kRetries, [&] { return quitting() || losing(); });
        if (quitting()) return;
        if (losing()) LoseTheEscort();
      }
      if (Finish(*mission, gold) <= 0) throw Error("{} paid nothing", Named(*mission));
      notes_.Add("won", 1);
    }
  }

  [[nodiscard]] int Retried() const {
    return player_.Retried() + static_cast<int>(notes_.Sum("retried"));
  }

 private:
  // The gold that the mission paid. Its page says what; the end of the story pays without a page
  // and rolls the credits, and the menu then takes him back into the game. No table is played in
  // that last stand, so there the purse tells it, against `gold` at the mission's start.
  int Finish(const Mission& mission, int gold) {
    const auto credits = [] {
      const UI_Credits* window = UI_Credits::GetInstance();
      return window && window->IsOpen();
    };
    bot_.WaitUntil("the pay", [&] { return MissionPlayer::Paid() || credits(); });
    int paid = 0;
    if (MissionPlayer::Paid()) {
      paid = player_.CollectThePay();
    } else {
      paid = GameDataSave::Gold - gold;
      bot_.Wait(3);
      bot_.SavePicture("campaign-credits");
      StartFromTheMenu(bot_);
    }
    if (!Won(mission)) throw Error("{} is not marked won", Named(mission));
    return paid;
  }

  // Goes where the quest log sends him. One who gave the mission before stands at the same post
  // until the place is entered afresh: a player steps out and comes back.
  void MeetTheGiver(const Mission& mission) {
    const GameScenes scene = MissionCtrl::MissionRow(mission.kind, mission.id).missionReceiveScene;
    player_.Travel(scene);
    constexpr double kLookingAround = 3;
    const auto there = [&] {
      return MissionCtrl::GetInstance()->GetMissionPlayer(mission.kind, mission.id);
    };
    if (Attempt([&] { bot_.WaitUntil("the giver", there, kLookingAround); }).empty()) return;
    const GameScenes elsewhere =
        scene == GameScenes::Bar ? GameScenes::NoviceVillage : GameScenes::Bar;
    player_.Travel(SceneStatus::GetNextScene(scene, elsewhere));
    player_.Travel(scene);
  }

  // One step of a mission as the loser plays it: he stands until the guards have shot him dead
  // and the failed page offers the retry.
  void LoseTheEscort() {
    constexpr double kLongEnough = 600;
    bot_.WaitUntil("the failed page", &Bot::HasFallen, kLongEnough);
    bot_.GetUp(/*retry=*/true);
    notes_.Add("retried", 1);
  }

  // The best pistol he can pay for, the preacher's clothes after that, and rounds and vials.
  void Shop() {
    const int held =
        GunLoader::GetGunOriData(MyPlayerLoader::GetMyPlayerRealtimeData().pistol_ID).gun_kind_ID;
    for (const int pistol : kPistols | std::views::reverse) {
      if (pistol <= held || GunLoader::GetGunRealtimeData(pistol).own) break;
      if (GameDataSave::Gold >= GunLoader::GetGunOriData(pistol).price_gold + kReserve) {
        BuyAndEquipGun(bot_, pistol);
        break;
      }
    }
    int clothes = 0;
    for (const int piece : kPreachersClothes) {
      if (!ClothesLoader::GetClothesRealtimeData(piece).own)
        clothes += ClothesLoader::GetClothesOriDataID(piece).price_gold;
    }
    if (clothes > 0 && GunLoader::GetGunRealtimeData(kPistols[std::size(kPistols) - 1]).own &&
        GameDataSave::Gold >= clothes + kReserve) {
      BuyAndWear(bot_, kPreachersClothes);
    }
    TopUpSupplies(bot_);
  }

  Bot& bot_;
  const Notes& notes_;
  MissionPlayer player_;
  double start_ = Time::Real();
};

using SavedValues = std::map<std::string, std::string>;

// Every key of the save and its value, as text: the file itself is a database, whose pages fall
// as its writes happened to come.
SavedValues ReadSave(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(database);
    throw Error("cannot open the save {}", file.string());
  }
  const std::unique_ptr<sqlite3, int (*)(sqlite3*)> open(database, sqlite3_close);
  sqlite3_stmt* rows = nullptr;
  if (sqlite3_prepare_v2(database, "SELECT key, value FROM preferences", -1, &rows, nullptr) !=
      SQLITE_OK) {
    throw Error("the save {} holds no preferences", file.string());
  }
  SavedValues values;
  while (sqlite3_step(rows) == SQLITE_ROW) {
    const auto text = [&](int column) {
      const unsigned char* chars = sqlite3_column_text(rows, column);
      return chars ? std::string(reinterpret_cast<const char*>(chars)) : std::string();
    };
    values.emplace(text(0), text(1));
  }
  sqlite3_finalize(rows);
  return values;
}

// The keys whose values differ, or that only one of them has. The install's own identity for the
// analytics is drawn afresh on each machine, seed or no seed, and is left out.
std::vector<std::string> Differences(const SavedValues& one, const SavedValues& other) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : one) {
    if (key == AppAnalyticsCollector::kUserIdPrefsKey) continue;
    const auto found = other.find(key);
    if (found == other.end() || found->second != value) keys.push_back(key);
  }
  for (const auto& [key, value] : other) {
    if (!one.contains(key) && key != AppAnalyticsCollector::kUserIdPrefsKey) keys.push_back(key);
  }
  return keys;
}

struct Tally {
  int won = 0;
  int retried = 0;
  double gameSeconds = 0;
  double wallSeconds = 0;
  SavedValues save;
};

// One play-through in its own folder: the first launch quits in mid-mission, the second plays on
// to the end.
Tally PlayTheStory(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  const Notes notes(folder / "campaign-notes");
  const Options options{.dataDir = folder, .seed = Seed()};
  const Clock::time_point began = Clock::now();

  InEarlierLaunch([&] {
    Bot bot(options);
    Campaign campaign(bot, notes);
    StartTheTutorial(bot);
    PlayTheLesson(bot);
    if (!GameDataSave::HasPlayedTutorial) throw Error("the lesson did not end");
    campaign.PlayOn([](const Mission& mission, int step) {
      return mission.kind == MissionUnlockType::Main && mission.id == kQuitInMain &&
             step >= kStepsBeforeQuitting;
    });
    if (!MissionCtrl::IsInMission()) throw Error("he was to quit in main {}", kQuitInMain);
    if (!Application::Close()) throw Error("the game would not close");
  });

  InEarlierLaunch([&] {
    // The calendar goes on from where the first launch left it.
    Calendar::Simulate(
        DateTime::FromSeconds(Calendar::LocalSeconds() + std::lround(notes.Sum("seconds"))));
    Bot bot(options);
    Campaign campaign(bot, notes);
    StartFromTheMenu(bot);
    if (!MissionCtrl::IsInMission() || GameDataSave::MissionMainID != kQuitInMain ||
        GameDataSave::MissionTypeCurrentIndex < kStepsBeforeQuitting) {
      throw Error("the relaunch lost the mission he quit in: {}", Bot::Whereabouts());
    }
    campaign.PlayOn();
    if (campaign.Retried() == 0) throw Error("no lost fight was tried again");
    bot.SavePicture("campaign-end");
  });

  Tally tally;
  tally.wallSeconds = std::chrono::duration<double>(Clock::now() - began).count();
  tally.won = static_cast<int>(notes.Sum("won"));
  tally.retried = static_cast<int>(notes.Sum("retried"));
  tally.gameSeconds = notes.Sum("seconds");
  tally.save = ReadSave(UserFiles::Locate(folder).save);
  return tally;
}

std::string Clocked(double seconds) {
  const auto whole = static_cast<int64_t>(seconds);
  return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

TEST(Play, Campaign) {
  fmt::print("seed {}\n", Seed());
  const Tally first = PlayTheStory(Folder() / "first");
  fmt::print("missions won: {} of {}, fights tried again: {}\n", first.won, 2 * kMissionsOfAKind,
             first.retried);
  fmt::print("game time {}, wall time {}: {:.1f} times faster than real time\n",
             Clocked(first.gameSeconds), Clocked(first.wallSeconds),
             first.gameSeconds / first.wallSeconds);
  EXPECT_EQ(first.won, 2 * kMissionsOfAKind);
  EXPECT_GE(first.retried, 1);
  EXPECT_FALSE(first.save.empty());

  // The same seed, in another folder.
  const Tally second = PlayTheStory(Folder() / "second");
  fmt::print("the second play-through: game time {}, wall time {}\n", Clocked(second.gameSeconds),
             Clocked(second.wallSeconds));
  EXPECT_EQ(second.won, first.won);
  EXPECT_EQ(second.gameSeconds, first.gameSeconds);
  const std::vector<std::string> differences = Differences(first.save, second.save);
  for (const std::string& key : differences) {
    const auto one = first.save.find(key), other = second.save.find(key);
    fmt::print("{}: {} against {}\n", key, one == first.save.end() ? "none" : one->second,
               other == second.save.end() ? "none" : other->second);
  }
  EXPECT_THAT(differences, testing::IsEmpty()) << "the same seed left another save";
}

}  // namespace
}  // namespace dw::test
