#include "play/bot/bot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "ads/close_interstitial.h"
#include "engine/input/input.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "engine/ui/widget.h"
#include "game/characters/body/game_region.h"
#include "game/core/mathf_vec.h"
#include "game/core/play_state.h"
#include "game/core/scene_status.h"
#include "game/flow/states/flow_states.h"
#include "game/menus/died_recover.h"
#include "game/menus/mission_relate/mission_failed.h"
#include "game/overlay/ui_common.h"
#include "game/overlay/ui_manage.h"
#include "game/player/combat/gunfire.h"
#include "game/world/camera/camera_ctrl.h"
#include "game/world/exits.h"
#include "game/world/posts.h"

namespace dw::test {
namespace {

constexpr int kThumb = 0;
constexpr int kCameraFinger = 1;
constexpr int kFirstButtonFinger = 2;

constexpr std::string_view kHorseButton = "buttonHorse";
constexpr std::string_view kActionButton = "buttonFollow";

void Press(Key key) {
  CloseInterstitial();
  Input::KeyDown(key);
  Input::KeyUp(key);
  StepFrames(2);
}

Options InTestFolder(Options options) {
  if (options.dataDir.empty()) options.dataDir = Folder();
  return options;
}

float GroundDistance(Vec3 a, Vec3 b) { return glm::length(Flattened(a - b)); }

Player& SteeredBody() {
  return Bot::Game().isOnHorse ? *Bot::Game().myHorse : *Bot::Game().myPlayer;
}

// The way over the ground that the steered body may tread: a horse keeps off the boardwalks.
NavPath WayTo(Vec3 from, Vec3 goal) {
  const NavAgent* agent = SteeredBody().navMeshAgent;
  return NavSurface::Current().FindPath(from, goal, agent ? agent->areas : kAllAreas);
}

// The first corner of the way that is not as good as reached.
Vec3 NextCorner(Vec3 from, Vec3 goal, float reach) {
  for (const Vec3& corner : WayTo(from, goal).corners) {
    if (GroundDistance(corner, from) > reach) return corner;
  }
  return goal;
}

// A spot where a finger reaches the camera's drag area, as near the middle as there is one.
std::optional<Vec2> FreeSpot() {
  const Node& area = Overlay().uiForCameraRotate->fullscreen->GetNode();
  for (const Vec2& share : {Vec2(0.5f), Vec2(0.6f, 0.65f), Vec2(0.4f, 0.35f)}) {
    const Vec2 spot = Vec2(Screen::Size()) * share;
    const TouchArea* hit = Ui::TopHit(spot);
    if (hit && &hit->GetNode() == &area) return spot;
  }
  return std::nullopt;
}

// Whether a button is on a page that a fall brings up: a mission's failed page, which a mission
// lost on its clock shows too, or the death page.
bool IsOnPageOfTheFall(const TouchArea& area) {
  const Node& node = area.GetNode();
  return node.GetInParents<UI_MissionFailed>() || node.GetInParents<UI_DiedRecover>();
}

// A button within reach, by its name, on such a page.
TouchArea* OnPageOfTheFall(std::string_view name) {
  const std::vector<TouchArea*> found = Bot::Tappable([name](const TouchArea& area) {
    return area.GetNode().Name() == name && IsOnPageOfTheFall(area);
  });
  return found.empty() ? nullptr : found.front();
}

// Its continue, where the page shows it as free.
TouchArea* FreeContinue() {
  TouchArea* button = OnPageOfTheFall("Continue");
  Node* terms = button ? button->GetNode().Parent() : nullptr;
  const Node* free = terms ? terms->FindInSubtree("Free") : nullptr;
  return free && free->IsLive() ? button : nullptr;
}

}  // namespace

std::string Attempt(const std::function<void()>& action) {
  try {
    action();
  } catch (const Fallen&) {
    throw;
  } catch (const std::exception& error) {
    return error.what();
  }
  return "";
}

Bot::Bot(Options options)
    : app_(InTestFolder(std::move(options))), nextFinger_(kFirstButtonFinger) {}

std::vector<TouchArea*> Bot::Tappable(const std::function<bool(const TouchArea&)>& among) {
  return Ui::Reachable(among);
}

std::string Bot::Whereabouts() {
  // Where he stands and how the camera looks at him come first, since a picture's name is cut
  // short.
  std::string text = fmt::format("in {}", Scene::Name());
  if (GameCtrl::GetInstance()) {
    const Vec3 at = Position();
    text += fmt::format(", {} at ({:.1f}, {:.1f}, {:.1f})", Game().isOnHorse ? "riding" : "on foot",
                        at.x, at.y, at.z);
    if (const CameraCtrl* rig = CameraCtrl::GetInstance()) {
      const CameraTBOrbit& orbit = *rig->cameraTBOrbit;
      const float away =
          rig->LookTarget ? distance(rig->GetPosition(), rig->LookTarget->Position()) : 0;
      text += fmt::format(", camera {:.0f} {:.0f} {:.1f}", CameraTBOrbit::Range180(orbit.Yaw()),
                          orbit.Pitch(), away);
    }
    text += fmt::format(", facing {:.0f}", Game().ControlledNode().Euler().y);
  }
  text += fmt::format(", at time scale {}", Time::Scale());
  if (UI_Common_Loading::IsLoadingActive) text += ", behind the loading screen";
  text += "; within a finger's reach:";
  for (const TouchArea* area : Tappable()) text += "\n  " + area->GetNode().Path();
  // What a notice or a card over the game says tells why it came up.
  for (Node* top : Scene::TopNodes()) {
    if (!top->IsLive() || top->Get<UI_Manage>()) continue;
    for (const Label* label : top->GetAllInSubtree<Label>()) {
      if (label->GetNode().IsLive() && !label->Text().empty())
        text += fmt::format("\n  {} says \"{}\"", top->Name(), label->Text());
    }
  }
  return text;
}

void Bot::GiveUp(std::string_view goal) {
  const bool fallen = HasFallen();
  SavePicture(fallen ? "fell" : "gave-up");
  const std::string what = fmt::format("{}, {}", goal, Whereabouts());
  // The page that came up under his fingers took their touches: he lifts them, or the stick would
  // not answer the thumb he puts down next.
  if (stickCentre_) LetGoOfStick();
  while (!fingersOnWidgets_.empty()) Release(fingersOnWidgets_.begin()->first);
  if (fallen) throw Fallen("he fell while waiting for {}", what);
  throw Error("gave up waiting for {}", what);
}

void Bot::WaitUntil(std::string_view goal, const std::function<bool()>& condition, double seconds) {
  // The page's own buttons come to hand one after another as it opens.
  constexpr double kPageOpening = 1;
  const double deadline = Time::Real() + seconds;
  std::optional<double> fell;
  while (!condition()) {
    // Whatever he waits for lies behind an interstitial: a player waits it out and closes it.
    if (AdsInstance::IsFullInterstitialShowing()) {
      CloseInterstitial();
      continue;
    }
    if (gettingUp_ || !HasFallen()) {
      fell.reset();
    } else if (!fell) {
      fell = Time::Real();
    }
    if (Time::Real() >= deadline || (fell && Time::Real() - *fell >= kPageOpening)) GiveUp(goal);
    StepFrames();
  }
}

// Asked every frame of every wait: one look at what is in reach serves both answers.
bool Bot::HasFallen() {
  return !Tappable([](const TouchArea& area) {
            const std::string& name = area.GetNode().Name();
            return (name == "Retry" || name == "Rest") && IsOnPageOfTheFall(area);
          }).empty();
}

void Bot::GetUp(bool retry) {
  TouchArea* answer = retry ? nullptr : FreeContinue();
  if (!answer) answer = OnPageOfTheFall("Retry");
  if (!answer) answer = OnPageOfTheFall("Rest");
  if (!answer) throw Error("no page of a fall to answer, {}", Whereabouts());
  const bool resting = answer->GetNode().Name() == "Rest";
  gettingUp_ = true;
  const std::string error = ErrorOf([&] {
    Tap(*answer);
    if (resting) WaitForPlay();
    WaitUntil("him to get up", [] { return !Game().isPlayerDead && !HasFallen(); });
  });
  gettingUp_ = false;
  if (!error.empty()) throw Error("{}", error);
}

void Bot::WaitForPlay() {
  constexpr double kFadeOutSeconds = 0.6;
  WaitUntil("play to begin", [] {
    const GameCtrl* game = GameCtrl::GetInstance();
    return game && !game->isExitingGame && !UI_Common_Loading::IsLoadingActive &&
           !game->gameCtrlEntity->GetFSM().IsInState(GameCtrlStates::InitialState::Instance());
  });
  Wait(kFadeOutSeconds);
}

TouchArea* Bot::FindTappable(std::string_view name) {
  const std::string ending = fmt::format("/{}", name);
  // A path that ends so has a last node whose name ends as the last part of `name` does.
  const std::string_view last = name.substr(name.rfind('/') + 1);
  const std::vector<TouchArea*> found = Tappable([&](const TouchArea& area) {
    return area.GetNode().Name().ends_with(last) && area.GetNode().Path().ends_with(ending);
  });
  return found.empty() ? nullptr : found.front();
}

TouchArea& Bot::AwaitTappable(std::string_view name) {
  WaitUntil(fmt::format("a way to tap '{}'", name), [&] {
    CloseInterstitial();
    return CanTap(name);
  });
  return *FindTappable(name);
}

void Bot::Hold(std::string_view name) {
  const Vec2 spot = AwaitTappable(name).CentreInPixels();
  Input::FingerDown(fingersOnWidgets_[std::string(name)] = nextFinger_++, spot);
  StepFrames();
}

void Bot::Release(std::string_view name) {
  const auto held = fingersOnWidgets_.find(name);
  if (held == fingersOnWidgets_.end()) throw Error("no finger is on '{}'", name);
  Input::FingerUp(held->second);
  fingersOnWidgets_.erase(held);
  StepFrames();
}

void Bot::Tap(std::string_view name) {
  Hold(name);
  // An interstitial that opens under a finger already down takes the tap: a player closes it and
  // taps again.
  const bool taken = AdsInstance::IsFullInterstitialShowing();
  Release(name);
  if (!taken) return;
  CloseInterstitial();
  Tap(name);
}

void Bot::Tap(const TouchArea& widget) {
  WaitUntil(fmt::format("a way to tap '{}'", widget.GetNode().Path()), [&] {
    return !Tappable([&](const TouchArea& area) { return &area == &widget; }).empty();
  });
  const int finger = nextFinger_++;
  Input::FingerDown(finger, widget.CentreInPixels());
  StepFrames();
  Input::FingerUp(finger);
  StepFrames();
}

void Bot::PressBack() { Press(Key::Back); }

void Bot::PressEnter() { Press(Key::Enter); }

void Bot::Steer(Vec3 direction, float deflection) {
  const MyJoystick& stick = *Overlay().uiJoystick->myJoystick;
  if (!stickCentre_) {
    stickCentre_ = AwaitTappable(stick.JoystickName()).CentreInPixels();
    Input::FingerDown(kThumb, *stickCentre_);
    StepFrames();
  }
  const Vec3 ahead = Normalised(Flattened(Game().cameraNode->Forward()));
  const Vec3 right = glm::cross(kUp, ahead);
  const Vec3 wanted = Normalised(Flattened(direction));
  const Vec2 axis(glm::dot(wanted, right), glm::dot(wanted, ahead));
  Input::FingerMove(kThumb,
                    *stickCentre_ + axis * (deflection * stick.Radius() * Ui::PixelsPerUnit()));
}

void Bot::LetGoOfStick() {
  Input::FingerUp(kThumb);
  stickCentre_.reset();
  StepFrames();
}

void Bot::GoTo(Vec3 goal, float within, const std::function<bool()>& done) {
  constexpr float kSlowestPace = 1;  // metres a second, over the whole way
  constexpr float kCornerReach = 0.4f;
  constexpr float kSharpTurn = 50;       // degrees, for which a horse is reined in
  constexpr float kReiningDistance = 4;  // as it is this near the goal
  constexpr float kWalk = 0.4f;

  // A way that cuts a corner too close may pin him to a post: he steps aside for a moment.
  constexpr int kStuckFrames = 30;
  constexpr int kSidestepFrames = 20;
  constexpr float kBudged = 0.05f;

  const float way = WayTo(Position(), goal).Length();
  Vec3 lastSpot = Position();
  int stillFrames = 0, sidestepFrames = 0, sidesteps = 0;
  const auto arrived = [&] {
    if (GroundDistance(Position(), goal) <= within || (done && done())) return true;
    Vec3 direction = Flattened(NextCorner(Position(), goal, kCornerReach) - Position());
    if (GroundDistance(Position(), lastSpot) > kBudged) {
      lastSpot = Position();
      stillFrames = 0;
    } else if (++stillFrames > kStuckFrames && !PlayState::IsPaused()) {
      stillFrames = 0;
      sidestepFrames = kSidestepFrames;
      ++sidesteps;
    }
    if (sidestepFrames > 0) {
      --sidestepFrames;
      const Vec3 aside = glm::cross(kUp, Normalised(direction));
      direction = (sidesteps % 2 == 0 ? aside : -aside) - Normalised(direction) * 0.5f;
    }
    const bool reinIn =
        Game().isOnHorse && (Angle(SteeredBody().Heading(), direction) > kSharpTurn ||
                             GroundDistance(Position(), goal) < kReiningDistance);
    Steer(direction, reinIn ? kWalk : 1);
    return false;
  };
  WaitUntil(fmt::format("the way to ({:.1f}, {:.1f}, {:.1f})", goal.x, goal.y, goal.z), arrived,
            kPatience + way / kSlowestPace);
  LetGoOfStick();
  // At the end of the story he walks out of town on his own.
  WaitUntil("a standstill", [] {
    return PlayState::IsPaused() || !SteeredBody().IsMoving() ||
           Game().gameCtrlEntity->GetFSM().IsInState(GameCtrlStates::GameFinishState::Instance());
  });
}

void Bot::DragCamera(Vec2 pixels) {
  WaitUntil("room to drag the camera", [] { return FreeSpot().has_value(); });
  const Vec2 spot = *FreeSpot();
  Input::FingerDown(kCameraFinger, spot);
  StepFrames();
  Input::FingerMove(kCameraFinger, spot + pixels);
  // The camera glides, and aim assist would take over once the finger is up.
  constexpr double kGlideSeconds = 0.4;
  Wait(kGlideSeconds);
  Input::FingerUp(kCameraFinger);
  StepFrames();
}

void Bot::AimAt(Vec3 point, float slack) {
  constexpr float kDegreesPerCentimetre = 45;
  constexpr float kTolerance = 0.5f;
  constexpr int kTries = 8;
  // The camera tilts only so far: a point below that, as a beast at his boots, stays out of
  // reach however he drags, and more drags would only give it time to bite.
  constexpr float kTilted = 0.1f;
  const CameraCtrl& camera = *Game().cameraCtrl;
  const CameraTBOrbit& orbit = *camera.cameraTBOrbit;
  const float pixelsPerDegree =
      MathfVec::Convert(1 / kDegreesPerCentimetre, DistanceUnit::Centimeters, DistanceUnit::Pixels);

  for (int attempt = 0; attempt < kTries; ++attempt) {
    const Vec3 line = point - camera.LookTarget->Position();
    const float tolerance =
        std::max(kTolerance, glm::degrees(std::atan2(slack, glm::length(line))));
    if (Angle(line, camera.GetNode().Forward()) <= tolerance) return;
    const Vec3 wanted = ToEuler(LookRotation(line));
    const float pitch = orbit.IdealPitch();
    DragCamera(pixelsPerDegree *
               Vec2(DeltaAngle(orbit.IdealYaw(), wanted.y), -DeltaAngle(pitch, wanted.x)));
    if (std::abs(DeltaAngle(pitch, wanted.x)) > tolerance &&
        std::abs(DeltaAngle(pitch, orbit.IdealPitch())) < kTilted) {
      break;
    }
  }
  GiveUp("the aim to come true");
}

namespace {

// The hit box that a shot from the camera toward the point would strike first, if a body's.
const ColliderBody* FirstBoxHit(Vec3 point) {
  const Vec3 eye = Bot::Game().cameraCtrl->LookTarget->Position();
  const std::optional<RayHit> hit = Physics::Linecast(eye, point, PlayState::GunHitLayer);
  return hit ? Gunfire::HitBoxOf(*hit) : nullptr;
}

}  // namespace

bool Bot::HasClearShot(const Player& body, Vec3 point) {
  const ColliderBody* box = FirstBoxHit(point);
  return box && box->player == &body;
}

bool Bot::AnotherBodyInTheWay(const Player& body, Vec3 point) {
  const ColliderBody* box = FirstBoxHit(point);
  return box && box->player != &body && box->player != Game().myPlayer;
}

void Bot::PressHorseButtonUntil(bool riding) {
  constexpr double kSettlingSeconds = 0.5;
  if (Game().isOnHorse == riding) return;
  Tap(kHorseButton);
  WaitUntil(riding ? "the saddle" : "the ground", [&] { return Game().isOnHorse == riding; });
  Wait(kSettlingSeconds);
}

void Bot::Mount() { PressHorseButtonUntil(true); }
void Bot::Dismount() { PressHorseButtonUntil(false); }

void Bot::TakeExit(GameScenes neighbour) {
  constexpr float kInsidePortal = 0.8f;
  const Node* exit =
      ScenePosCtrl::GetInstance()->GetSceneJumpPos(SceneStatus::currentScene, neighbour);
  const SceneInOutPos* anchor = exit ? exit->GetInParents<SceneInOutPos>() : nullptr;
  if (!anchor) GiveUp(fmt::format("an exit toward {}", neighbour));

  // Another zone on the way may bring the button up too.
  constexpr float kNearPortal = 4;
  const Vec3 portal = anchor->TransmitEffect->Position();
  // A tap that the door did not answer, as one given while the button still came up, he gives
  // again.
  constexpr int kTaps = 3;
  constexpr double kDoorSeconds = 3;
  const auto going = [&] {
    return SceneStatus::currentScene == neighbour || Game().isExitingGame ||
           UI_Common_Loading::IsLoadingActive;
  };
  const Vec3 outside = portal + Normalised(Flattened(Position() - portal)) * kNearPortal;
  for (int tap = 1; tap <= kTaps; ++tap) {
    // Out of the zone and in again, for the button to come up afresh.
    if (tap > 1 && !CanTap(kActionButton)) GoTo(outside, kInsidePortal);
    GoTo(portal, kInsidePortal,
         [&] { return GroundDistance(Position(), portal) < kNearPortal && CanTap(kActionButton); });
    Tap(kActionButton);
    if (Attempt([&] { WaitUntil("the door", going, kDoorSeconds); }).empty()) break;
  }
  WaitUntil(fmt::format("the way into {}", neighbour),
            [&] { return SceneStatus::currentScene == neighbour; });
  WaitForPlay();
}

std::vector<std::string> CutOffWidgets(Node& node) {
  const Rect screen = Ui::ScreenRect();
  std::vector<std::string> cut;
  for (const Widget* widget : node.GetAllInSubtree<Widget>()) {
    if (!widget->IsRunning() || widget->fullScreen) continue;
    const Rect box = widget->WorldRect();
    if (!screen.Contains(box.low) || !screen.Contains(box.high))
      cut.push_back(widget->Description());
  }
  return cut;
}

void Bot::SavePicture(std::string_view name) {
  const char* folder = std::getenv("DUSTWATER_SHOTS");
  if (!folder) return;
  if (!window_) {
    constexpr int kSamples = 4;
    const IVec2 size = Screen::Size();
    const float density = Screen::Density();
    window_.emplace(WindowOptions{.size = size, .offscreen = true});
    window_->GetGraphics().SetSamples(kSamples);
    Screen::SetSize(size);
    Screen::SetDensity(density);
  }
  window_->GetGraphics().DrawFrame();
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / fmt::format("{}.png", name), std::ios::binary)
      << window_->GetGraphics().ReadScreen().ToPng();
}

void InEarlierLaunch(const std::function<void()>& play) {
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) {
    const std::string error = ErrorOf(play);
    if (!error.empty()) fmt::print(stderr, "{}\n", error);
    std::fflush(nullptr);
    _exit(!error.empty() || testing::Test::HasFailure() || FaultCount() > 0);
  }
  int status = -1;
  if (child < 0 || waitpid(child, &status, 0) != child || status != 0) {
    throw Error("the earlier launch failed");
  }
}

}  // namespace dw::test
