// A player who presses anything at all: what a finger can reach and empty screen, drags, keys, the
// back key, and trips to the background, on several saves and seeds. Every minute of play it stops,
// and must find its way back to running play with back keys and visible buttons alone. Quitting is
// allowed: the next launch carries on with the same save.
//
// DUSTWATER_SOAK_FRAMES sets the frames of each run; a seed repeats its run exactly.
#include <deque>
#include <fstream>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/shell/application.h"
#include "engine/ui/ui.h"
#include "game/data/save/game_data_save.h"
#include "game/flow/states/flow_states.h"
#include "game/overlay/common/loading_screen.h"
#include "game/overlay/common/tutorial_overlay.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "play/bot/bot.h"
#include "play/bot/saves.h"
#include "soak/soak.h"

namespace dw::test {
namespace {

NAMED_ENUM(SoakSave, Fresh, MidTutorial, MidStory, Rich);
constexpr int kSeeds = 3;
constexpr long kAllFrames = 1'000'000;
constexpr int kFramesBetweenRecoveries = 3600;

bool InRunningPlay() {
  const GameCtrl* game = GameCtrl::GetInstance();
  if (!game || game->isExitingGame || UI_Common_Loading::IsLoadingActive ||
      Scene::IsLoadPending() || PlayState::IsPaused() || Time::Scale() == 0 ||
      game->gameCtrlEntity->GetFSM().IsInState(GameCtrlStates::InitialState::Instance())) {
    return false;
  }
  UI_Manage& windows = *UI_Manage::GetInstance();
  for (const UI_Manage_Message message : EnumValues<UI_Manage_Message>()) {
    const bool shows = static_cast<int>(message) % 2 == 1;
    if (shows && message != UI_Manage_Message::UMM_PlayingUI_Show &&
        windows.ActiveWindow(message)) {
      return false;
    }
  }
  return true;
}

// Presses, drags and keys, a few at a time, each held for a while.
class Monkey {
 public:
  explicit Monkey(uint64_t seed) : random_(seed) {}

  void Act() {
    Advance();
    if (Application::IsInBackground()) return;
    constexpr float kActionsPerFrame = 0.15f;
    if (random_.Value() > kActionsPerFrame) return;
    const float pick = random_.Value();
    if (pick < 0.35f) {
      const std::vector<TouchArea*> areas = Bot::Tappable();
      if (!areas.empty()) Press(random_.OneOf(areas)->CentreInPixels(), {}, random_.Between(1, 8));
    } else if (pick < 0.5f) {
      Press(AnySpot(), {}, random_.Between(1, 4));
    } else if (pick < 0.65f) {
      const Vec2 pace(random_.Range(-40, 40), random_.Range(-40, 40));
      Press(AnySpot(), pace, random_.Between(5, 120));
    } else if (pick < 0.8f) {
      constexpr int kKeyboardKeys = static_cast<int>(Key::MouseLeft);
      Hold(static_cast<Key>(random_.Below(kKeyboardKeys)), random_.Between(1, 90));
    } else if (pick < 0.9f) {
      Hold(Key::Back, 1);
    } else if (pick < 0.94f) {
      Application::SetBackground(true);
      backgroundFrames_ = random_.Between(1, 300);
    } else if (pick < 0.96f) {
      Application::SetFocus(!Application::HasFocus());
    } else if (pick < 0.98f) {
      Input::MouseMove(AnySpot(), Vec2(random_.Range(-30, 30), random_.Range(-30, 30)));
    } else {
      Input::TurnWheel(random_.Range(-3, 3));
    }
  }

  // Lets go of everything and comes back to the foreground.
  void LetGo() {
    for (const Finger& press : presses_) Input::FingerUp(press.finger);
    for (const auto& [key, frames] : keys_) Input::KeyUp(key);
    presses_.clear();
    keys_.clear();
    backgroundFrames_ = 0;
    Application::SetBackground(false);
    Application::SetFocus(true);
  }

 private:
  struct Finger {
    int finger;
    Vec2 at;
    Vec2 pace;  // pixels a frame
    int frames;
  };

  void Advance() {
    if (backgroundFrames_ > 0 && --backgroundFrames_ == 0) Application::SetBackground(false);
    std::erase_if(presses_, [](Finger& press) {
      if (--press.frames <= 0) {
        Input::FingerUp(press.finger);
        return true;
      }
      if (press.pace != Vec2(0)) Input::FingerMove(press.finger, press.at += press.pace);
      return false;
    });
    std::erase_if(keys_, [](std::pair<Key, int>& held) {
      if (--held.second > 0) return false;
      Input::KeyUp(held.first);
      return true;
    });
  }

  Vec2 AnySpot() {
    const Vec2 size(Screen::Size());
    return {random_.Range(0, size.x), random_.Range(0, size.y)};
  }

  void Press(Vec2 at, Vec2 pace, int frames) {
    constexpr int kFirstFinger = 100, kFingers = 10;
    if (presses_.size() >= kFingers) return;
    const int finger = kFirstFinger + nextFinger_++ % kFingers;
    if (std::ranges::any_of(presses_, [&](const Finger& held) { return held.finger == finger; })) {
      return;
    }
    Input::FingerDown(finger, at);
    presses_.push_back({finger, at, pace, frames});
  }

  void Hold(Key key, int frames) {
    if (std::ranges::any_of(keys_, [&](const auto& held) { return held.first == key; })) return;
    Input::KeyDown(key);
    keys_.emplace_back(key, frames);
  }

  Random random_;
  std::vector<Finger> presses_;
  std::vector<std::pair<Key, int>> keys_;
  int nextFinger_ = 0;
  int backgroundFrames_ = 0;
};

// The first-launch lesson shows a finger on what to press next, or on what to drag and where to.
// False when it shows none.
bool FollowTheLessonsFinger(Bot& bot) {
  constexpr int kFinger = 99;
  constexpr double kDragSeconds = 0.6;
  const Node* pointer = Overlay().uiTutorial->GetNode().Find("Pointers/Finger");
  const auto spot = [&] { return Ui::ToPixels(Vec2(pointer->Position())); };
  if (!pointer || !pointer->IsLive() || !Ui::TopHit(spot())) return false;
  Input::FingerDown(kFinger, spot());
  StepFrames();
  bot.Wait(kDragSeconds);
  Input::FingerMove(kFinger, spot());
  StepFrames();
  Input::FingerUp(kFinger);
  StepFrames(2);
  return true;
}

// Back keys, the lesson's finger, and the buttons that close, go back, resume or start; never the
// one that quits.
bool FindTheWayBack(Bot& bot) {
  constexpr std::string_view kWaysBack[] = {"Resume", "Start",   "No",      "Close",
                                            "Back",   "OK",      "Ok",      "Continue",
                                            "Claim",  "OkAlone", "Confirm", "MissionFailedClose"};
  constexpr int kAttempts = 30;
  constexpr double kSettleSeconds = 1.5, kLoadingSeconds = 60;
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (StepUntil(InRunningPlay, kSettleSeconds)) return true;
    if (!StepUntil([] { return !UI_Common_Loading::IsLoadingActive && !Scene::IsLoadPending(); },
                   kLoadingSeconds)) {
      return false;
    }
    if (InRunningPlay()) return true;
    // The back key every third time, which leaves a chance to take a way out that it opens.
    if (attempt % 3 == 0) {
      bot.PressBack();
      continue;
    }
    if (FollowTheLessonsFinger(bot)) continue;
    const auto button = std::ranges::find_if(kWaysBack, &Bot::CanTap);
    if (button != std::end(kWaysBack)) {
      bot.Tap(*button);
    } else {
      bot.PressBack();
    }
  }
  return false;
}

struct SoakRun {
  SoakSave save;
  int seed;
  long frames;  // of random input, over all launches
  int launches = 0;
  long done = 0;  // frames so far
  int recoveries = 0;

  std::string Where() const {
    return fmt::format("with save {}, seed {}, launch {}, at frame {}", save, seed, launches, done);
  }
};

void PrepareSave(SoakSave save) {
  switch (save) {
    case SoakSave::Fresh:
    case SoakSave::MidTutorial:
      return;
    case SoakSave::MidStory:
      return PrepareStoryAt(8);
    case SoakSave::Rich:
      PrepareStoryAt(16, {{"Gold_Name", 2'000'000}, {"Gem_Name", 90'000}});
      return MarkSideMissionsFinished({0, 1, 2, 3, 4, 5, 6, 7});
  }
}

// The last lines logged, to show how a failure came about.
class RecentLog {
 public:
  std::string Text() const {
    std::string text;
    for (const std::string& line : lines_) text += "\n  | " + line;
    return text;
  }

 private:
  static constexpr size_t kLines = 40;
  std::deque<std::string> lines_;
  LogListener listener_{[this](LogLevel, std::string_view line) {
    lines_.emplace_back(line);
    if (lines_.size() > kLines) lines_.pop_front();
  }};
};

// One launch, until the frames are done or the player quits. What it got through is left in a
// file, for the next launch.
void PlayOneLaunch(SoakRun run, const std::filesystem::path& progress) {
  const RecentLog log;
  const CrashNote note([&] { return run.Where() + log.Text(); });
  Bot bot({.seed = static_cast<uint64_t>(run.seed) * 1000 + run.launches});
  if (run.launches == 1 && run.save == SoakSave::MidTutorial) {
    bot.Tap("Start");
    bot.WaitForPlay();
  }
  Monkey monkey((static_cast<uint64_t>(run.save) << 32) | (static_cast<uint64_t>(run.seed) << 16) |
                static_cast<uint64_t>(run.launches));
  const int faults = FaultCount();
  const auto check = [&](std::string_view what, bool holds) {
    if (!holds) {
      throw Error("{} {}, with the lesson at {}, {}{}", what, run.Where(),
                  Overlay().uiTutorial->GetCurStep(), Bot::Whereabouts(), log.Text());
    }
  };
  for (; run.done < run.frames && !Application::IsQuitRequested(); ++run.done) {
    monkey.Act();
    StepFrames();
    check("a fault", FaultCount() == faults);
    check("a negative balance", GameDataSave::Gold >= 0 && GameDataSave::Gem >= 0);
    if ((run.done + 1) % kFramesBetweenRecoveries == 0) {
      monkey.LetGo();
      check("no way back to play", FindTheWayBack(bot));
      ++run.recoveries;
    }
  }
  if (Application::IsQuitRequested()) Application::Close();
  std::ofstream(progress) << run.done << ' ' << run.recoveries;
}

class RandomPlay : public testing::TestWithParam<std::tuple<SoakSave, int>> {};

TEST_P(RandomPlay, NeverCrashesFaultsOrLosesTheWayBack) {
  const auto [save, seed] = GetParam();
  constexpr int kRuns = 4 * kSeeds;
  SoakRun run{save, seed, SoakKnob("FRAMES", (kAllFrames + kRuns - 1) / kRuns)};
  PrepareSave(save);
  const std::filesystem::path progress = Folder() / "progress";
  while (run.done < run.frames) {
    ++run.launches;
    InEarlierLaunch([&] { PlayOneLaunch(run, progress); });
    std::ifstream(progress) >> run.done >> run.recoveries;
  }
  fmt::print(
      "{} frames of random input and {} recoveries over {} launches, with save {}, seed {}\n",
      run.done, run.recoveries, run.launches, save, seed);
}

INSTANTIATE_TEST_SUITE_P(Soak, RandomPlay,
                         testing::Combine(testing::ValuesIn(EnumValues<SoakSave>()),
                                          testing::Range(1, kSeeds + 1)),
                         [](const auto& info) {
                           return fmt::format("{}_Seed{}", std::get<0>(info.param),
                                              std::get<1>(info.param));
                         });

}  // namespace
}  // namespace dw::test
