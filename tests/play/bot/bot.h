// Plays the real game without a window, on a fixed step. It may read the game's state, but acts
// only as a player can: with fingers that pass through the hit test.
//
//   Bot bot({.play = GameScenes::NoviceVillage});
//   bot.WaitForPlay();
//   bot.Mount();
//   bot.TakeExit(GameScenes::Canyon);
//   bot.SavePicture("play-canyon");
//
// Whatever it cannot get done in time throws an Error that says where it stood and what was
// showing. Once he has fallen, every wait throws Fallen at once: only an answer to the page that
// the fall brought up gets him back on his feet.
#pragma once

#include <map>
#include <optional>

#include "app/app.h"
#include "engine/shell/window.h"
#include "engine/ui/touch_area.h"
#include "game/flow/game_ctrl.h"
#include "support/support.h"

namespace dw::test {

// He lies fallen under a mission's failed page or the death page, and no control of play answers.
class Fallen : public Error {
 public:
  using Error::Error;
};

// The message of what `action` throws, as ErrorOf gives it, for a try that may come to nothing,
// such as an aim or a way; a fall it passes on.
std::string Attempt(const std::function<void()>& action);

// The widgets on show under `node` that reach past an edge of the screen, by description.
std::vector<std::string> CutOffWidgets(Node& node);

class Bot {
 public:
  static constexpr double kPatience = 30;  // seconds, on the simulated clock

  // Launches the game, by default on the test's own folder. There is one launch to a process.
  explicit Bot(Options options = {});

  App& GetApp() { return app_; }
  static GameCtrl& Game() { return *GameCtrl::GetInstance(); }
  static Vec3 Position() { return Game().ControlledNode().Position(); }
  // The scene, the pose, and everything that could be tapped.
  static std::string Whereabouts();

  // --- Waiting

  void Wait(double seconds) { StepSeconds(seconds); }
  // `goal` completes "gave up waiting for ...". A fall ends the wait with Fallen, unless the
  // condition holds by then.
  void WaitUntil(std::string_view goal, const std::function<bool()>& condition,
                 double seconds = kPatience);
  // Until a fighting scene has opened and the loading screen is gone.
  void WaitForPlay();

  // --- Falling

  // The page that a fall brings up is in reach: a mission's failed page, or the death page.
  static bool HasFallen();
  // Answers that page as a player does, and waits until he stands again. He takes the continue
  // where it is free; else Retry in a mission, or Rest outside one, which wakes him in the Bar.
  // `retry` takes Retry whatever else the page offers.
  void GetUp(bool retry = false);

  // --- Widgets, by the name of their node, or by the end of its path. Each waits until a finger
  // would reach the widget.

  static bool CanTap(std::string_view name) { return FindTappable(name); }
  // Every widget that a finger would reach, or every one of those that `among` accepts: a search
  // by name is quicker that way than a look at all of them.
  static std::vector<TouchArea*> Tappable(const std::function<bool(const TouchArea&)>& among = {});
  void Tap(std::string_view name);
  // One widget of many alike, such as a button on one card of a list.
  void Tap(const TouchArea& widget);
  void Hold(std::string_view name);
  void Release(std::string_view name);
  void PressBack();
  void PressEnter();

  // --- Getting about

  // Pushes the joystick toward a direction in the world, until it is pushed elsewhere or let go.
  void Steer(Vec3 direction, float deflection = 1);
  void LetGoOfStick();
  // Follows the navigation path, on foot or riding, and comes to a stop. It ends early once `done`
  // holds.
  void GoTo(Vec3 goal, float within = 1, const std::function<bool()>& done = {});
  // Drags the camera until the middle of the screen is on the point, or no more than `slack`
  // metres beside it: near at hand, a body is a broad mark.
  void AimAt(Vec3 point, float slack = 0);
  // Whether a shot from the camera toward the point would strike this body first, and no tent,
  // trunk or wall before it.
  static bool HasClearShot(const Player& body, Vec3 point);
  // Whether such a shot would strike another body first, as the horse that a gunman rides.
  static bool AnotherBodyInTheWay(const Player& body, Vec3 point);
  void Mount();
  void Dismount();
  // Goes to the exit toward a neighbouring scene, and through it.
  void TakeExit(GameScenes neighbour);

  // As <name>.png in the folder that DUSTWATER_SHOTS names; without that, it does nothing.
  void SavePicture(std::string_view name);

 private:
  static TouchArea* FindTappable(std::string_view name);
  TouchArea& AwaitTappable(std::string_view name);
  // Lifts his fingers, and throws Fallen when he has fallen, else the Error of giving up.
  [[noreturn]] void GiveUp(std::string_view goal);
  void DragCamera(Vec2 pixels);
  void PressHorseButtonUntil(bool riding);

  std::optional<Window> window_;  // only for pictures; it must outlive the scene
  App app_;
  std::map<std::string, int, std::less<>> fingersOnWidgets_;
  int nextFinger_;
  std::optional<Vec2> stickCentre_;  // while the thumb is down
  bool gettingUp_ = false;           // while he answers the page of his fall
};

// Runs `play` in a process of its own, which leaves nothing behind but its files. Call it before
// this process launches the game.
void InEarlierLaunch(const std::function<void()>& play);

}  // namespace dw::test
