/*
 * Times one frame of a single character at a run. Each pass sets a target a little to one side of
 * his heading, lets the body steer towards it, moves his clips on by the same sixtieth of a second
 * and reads his nodes' world matrices. The body lives through the whole loop, so each frame starts
 * from the pose and place that the last one left.
 */
#include <benchmark/benchmark.h>

#include "engine/scene/scene.h"
#include "game/characters/body/player.h"
#include "sandbox/actor.h"

namespace dw {
namespace {

constexpr float kFrame = 1 / 60.f;

// The real cowboy running round a circle: steering, gait, turning, clips and the bones' matrices.
// The budget is 15 microseconds.
void StepBody(benchmark::State& state, bool aiming) {
  constexpr float kRunSpeed = 3.75f;
  constexpr float kDegreesPerFrame = 1;
  Node& model = sandbox::CreateActor("cowboy_01");
  model.Add<AnimationCtrl>();
  Player& body = model.Add<Player>();
  body.InitPlayer(PlayerBaseType::Cowboy);
  body.SetUpModel(model, AnimalType::Cowboy);
  body.SetCurrentGunType(GunType::RightGun);
  if (aiming) body.PlayGunHoldingAim_AI();

  Animator& animator = model.Require<Animator>();
  const std::vector<Node*> nodes = model.Subtree();
  const Quat bend = AngleAxis(kDegreesPerFrame, kUp);
  GameCtrlData::Restart(kFrame);
  for ([[maybe_unused]] auto iteration : state) {
    const Vec3 ahead = body.GetPosition() + bend * body.Heading();
    body.SetCurrentMoveStates(
        Player::MoveType::ArriveNoNav,
        ArriveParam{ahead, Deceleration::normal, SpeedType::UserDefined, kRunSpeed});
    body.MyUpdate();
    animator.Advance(kFrame);
    for (const Node* node : nodes) benchmark::DoNotOptimize(node->WorldMatrix());
  }
  // Without this check a body that stood still, and so cost less, would pass for a fast one.
  if (!body.animationCtrl->IsPlaying(AnimationType::run)) state.SkipWithError("he is not running");
  Scene::Clear();
}
BENCHMARK_CAPTURE(StepBody, , false)->Name("Body/StepAndPose")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(StepBody, , true)->Name("Body/StepAndPoseAiming")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dw
