/*
 * Fixes the order of one frame. The clock and whatever arrived from outside come first, then
 * starts, physics, updates and movement, then animation and late updates, so that drawing sees
 * finished poses. Later steps rely on earlier ones, so moving a call changes what the others see.
 */
#include "engine/shell/frame.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/base/clock.h"
#include "engine/base/main_thread.h"
#include "engine/input/input.h"
#include "engine/io/bundle.h"
#include "engine/model/model.h"
#include "engine/nav/nav_agent.h"
#include "engine/nav/nav_mesh.h"
#include "engine/physics/physics.h"
#include "engine/render/components.h"
#include "engine/scene/scene.h"
#include "engine/ui/ui.h"

namespace dw {
namespace {

void RunFixedSteps() {
  // Time too short for a whole step carries over to the next frame: with a step of 0.02 s, a frame
  // of 0.05 s runs two steps and leaves 0.01 s.
  static double unsteppedTime = 0;
  for (unsteppedTime += Time::Delta(); unsteppedTime >= Time::kFixedStep;
       unsteppedTime -= Time::kFixedStep) {
    Scene::Run(Pass::FixedUpdate);
    Physics::Step();
  }
}

}  // namespace

void RegisterEngineComponents() {
  RegisterPhysicsComponents();
  RegisterNavComponents();
  RegisterAudioComponents();

  RegisterAnimComponents();
  RegisterRenderComponents();
  RegisterModelBuilder();
  RegisterUiComponents();
}

void StepFrame(double realSeconds, const std::function<void()>& draw) {
  Time::BeginFrame(realSeconds);
  Scene::FinishPendingLoad();
  Input::BeginFrame();
  HttpRequest::PollAll();
  BundleRequest::PollAll();
  AudioSource::AdvanceAll(realSeconds);
  RunPostedTasks();
  Ui::DeliverInput();

  Scene::RunStarts();
  RunFixedSteps();
  Scene::Run(Pass::Update);
  routines::ResumeDue();
  NavAgent::MoveAll(Time::Delta());

  // What appeared during this frame starts before it is first seen.
  Scene::RunStarts();
  Scene::Run(Pass::Animate);
  Scene::Run(Pass::LateUpdate);

  if (draw) draw();
  routines::ResumeAtEndOfFrame();
  // Last, so that what was retired during the frame outlasts drawing and the end-of-frame
  // routines.
  FreeRetiredObjects();
}

}  // namespace dw
