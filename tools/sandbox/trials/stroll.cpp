// The whole engine in one scene: `dustwater_sandbox play Stroll`. A figure walks the navigation
// mesh to whichever place is tapped in a list, until a button halts him.
#include "engine/base/clock.h"
#include "engine/nav/nav_agent.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "sandbox/command.h"
#include "sandbox/trials/character_trial.h"

namespace dw::sandbox {
namespace {

// Leaves the route to the agent and reads its velocity back to choose the clip and the heading, so
// the figure shows what the agent really does.
class Stroller final : public CharacterTrial {
 public:
  void Describe(Fields& fields) override {
    CharacterTrial::Describe(fields);
    fields("agent", agent_)("goal", goal_).Optional("haltButton", haltButton_);
  }

  void WalkTo(const Node& place) {
    agent_->SetDestination(place.Position());
    // A halted agent would keep standing with its new goal, so choosing a place also sets him
    // walking and resets the button's text.
    Halt(false);
  }

 private:
  static constexpr float kFadeSeconds = 0.25f;
  static constexpr float kTurnsPerSecond = 6;

  void Begin(Animator& clips) override {
    clips_ = clips;
    clips.State("walk").wrap = clips.State("Idle_01").wrap = Wrap::Loop;
    // Asks the agent whether it has stopped and keeps no flag of its own, so the button still
    // toggles rightly after WalkTo has resumed the walk.
    if (haltButton_) haltButton_->clicked.Connect(*this, [this] { Halt(!agent_->IsStopped()); });
    WalkTo(*goal_);
  }

  void Halt(bool halt) {
    halt ? agent_->Stop() : agent_->Resume();
    // The text names what the next press will do.
    if (haltButton_) haltButton_->GetNode().Require<Label>().SetText(halt ? "Walk on" : "Halt");
  }

  void OnUpdate() override {
    // Begin fills this in, and until then there is nothing to play.
    if (!clips_) return;
    // With a speed of 2 he counts as walking above 0.5, so a slight drift does not set his legs
    // going.
    const bool walking = glm::length(agent_->Velocity()) > agent_->speed / 4;
    clips_->CrossFade(walking ? "walk" : "Idle_01", kFadeSeconds);
    // A velocity near zero gives no usable direction, so he keeps the heading he had.
    if (!walking) return;
    const Quat heading = LookRotation(agent_->Velocity());
    // At 60 frames a second this covers a tenth of the remaining turn in each frame, fast at first
    // and then easing in.
    GetNode().SetRotation(Slerp(GetNode().Rotation(), heading, kTurnsPerSecond * Time::Delta()));
  }

  Ref<NavAgent> agent_;
  Ref<Node> goal_;
  Ref<Button> haltButton_;
  Ref<Animator> clips_;
};

// On a button.
class StrollGoal final : public Component {
 public:
  void Describe(Fields& fields) override { fields("stroller", stroller_)("place", place_); }

 private:
  void OnCreate() override {
    GetNode().Require<Button>().clicked.Connect(*this, [this] { stroller_->WalkTo(*place_); });
  }

  Ref<Stroller> stroller_;
  Ref<Node> place_;
};

const TrialComponents<Stroller, StrollGoal> components;

}  // namespace
}  // namespace dw::sandbox
