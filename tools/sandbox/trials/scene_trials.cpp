// Trials of frames, routines and scene changes: `dustwater_sandbox play TestResource`.
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/debug_gui.h"
#include "sandbox/command.h"

namespace dw::sandbox {
namespace {

class CalculateFrameRadio final : public Component {
 public:
  void Describe(Fields& fields) override { fields("updateInterval", updateInterval); }

 private:
  void OnCreate() override {
    DebugGui::Drawing().Connect(*this, [this](DebugGui& gui) {
      gui.Label({0, 0, 100, 100}, fmt::to_string(frames));
    });
  }

  void OnUpdate() override {
    // This frame is counted before the test, so the one that completes the interval belongs to it.
    // Thirty frames in half a second show as 60.
    ++counted_;
    if ((elapsed_ += Time::Delta()) < updateInterval) return;
    frames = std::exchange(counted_, 0) / updateInterval;
    elapsed_ = 0;
  }

  float updateInterval = 0.5f;
  // Reads 0 until the first interval is over.
  float frames = 0;  // a second
  float elapsed_ = 0;
  int counted_ = 0;
};

class TestCoroutine final : public Component {
  void OnStart() override {
    LogInfo("start test1 !");
    StartRoutine(First());
  }

  // Each routine resumes only when the one it awaits has ended. The log therefore reads begin 1,
  // 2, 3 and then end 3, 2, 1, with the last line about 0.7 game seconds after the first.
  Routine First() {
    LogInfo("test1 begin!");
    co_await GameSeconds(0.2f);
    co_await Second();
    LogInfo("test1 end!");
  }

  Routine Second() {
    LogInfo("test2 begin!");
    co_await Third();
    LogInfo("test2 end!");
  }

  Routine Third() {
    LogInfo("test3 begin!");
    co_await GameSeconds(0.5f);
    LogInfo("test3 end!");
  }
};

// The lambda keeps the bare pointer and not a copy of the text, so the name must outlive the
// connection. Both callers pass literals.
void OfferScene(const Component& owner, const char* scene) {
  DebugGui::Drawing().Connect(owner, [scene](DebugGui& gui) {
    if (gui.Button({20, 40, 80, 20}, "Take Gun")) Scene::Load(scene);
  });
}

// With TestResources0 in the other scene, shows that static references empty with their scene.
class TestResources final : public Component {
 public:
  // Static, so that TestResources0 can ask after them from the other scene with no object at hand.
  // They are never cleared by hand, and that they read as empty there is the point of the trial.
  static inline Ref<TestResources> instance;
  static inline Ref<Node> object;

 private:
  void OnCreate() override {
    // Done at each creation, so coming back to this scene fills both references again.
    instance = this;
    object = GetNode();
    OfferScene(*this, "Test");
  }
};

class TestResources0 final : public Component {
  void OnCreate() override { OfferScene(*this, "TestResource"); }

  void OnUpdate() override {
    LogInfo("instance is empty: {}, object is empty: {}", !TestResources::instance,
            !TestResources::object);
  }
};

class TestRotate1 final : public Component {
  void OnUpdate() override {
    constexpr float kDegreesPerSecond = 3;
    const Quat turn = AngleAxis(kDegreesPerSecond * Time::Delta(), {10, 0, 0});
    // The turn is multiplied on the right, so it is about the node's own X axis and not its
    // parent's.
    GetNode().SetLocalRotation(GetNode().LocalRotation() * turn);
  }
};

// Blank slates for the next experiment.
class TestAssetBundle final : public Component {};
class TestGunLook final : public Component {};
class TestRotate final : public Component {};

const TrialComponents<CalculateFrameRadio, TestCoroutine, TestResources, TestResources0,
                      TestRotate1, TestAssetBundle, TestGunLook, TestRotate>
    components;

}  // namespace
}  // namespace dw::sandbox
