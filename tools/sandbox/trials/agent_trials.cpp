// Trials of navigation agents: `dustwater_sandbox play Agents`.
#include "engine/base/log.h"
#include "engine/nav/nav_agent.h"
#include "game/core/regulators.h"
#include "sandbox/command.h"

namespace dw::sandbox {
namespace {

// An agent must follow when its node is moved from outside.
class TestNavAgent final : public Component {
  void OnStart() override { untilStep_.ResetPeriodTime(1); }

  void OnUpdate() override {
    if (!untilStep_.IsTimeEnd()) return;
    untilStep_.ReEnableRegulator();
    GetNode().SetPosition(GetNode().Position() + kRight);
    GetNode().Require<NavAgent>().SetDestination(GetNode().Position());
  }

  FlexibleRealTimeRegulator untilStep_;
};

// An agent must take a destination straight after being switched off and on.
class TestNavAgent1 final : public Component {
 public:
  void Describe(Fields& fields) override { fields.Optional("agent", agent)("pos1", pos1); }

 private:
  void OnStart() override {
    if (!agent) agent = GetNode().Require<NavAgent>();
    agent->SetEnabled(false);
    agent->SetEnabled(true);
    currentDest = pos1;
    agent->SetDestination(currentDest);
  }

  Ref<NavAgent> agent;
  Vec3 pos1{301.96f, 1.622223f, 428.396f};
  Vec3 currentDest{0};
};

class TestNavAgent2 final : public Component {
  void OnCreate() override { LogInfo("TestNavAgent2 created"); }

  void OnStart() override {
    const int mask =
        AreaMask(*ParseEnum<NavArea>("Default")) | AreaMask(*ParseEnum<NavArea>("Jump"));
    LogInfo("Area mask {}", mask);
  }
};

const TrialComponents<TestNavAgent, TestNavAgent1, TestNavAgent2> components;

}  // namespace
}  // namespace dw::sandbox
