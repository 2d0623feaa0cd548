// Trials of clip playback: `dustwater_sandbox play Clips`.
#include "engine/base/log.h"
#include "engine/render/renderer.h"
#include "engine/ui/debug_gui.h"
#include "game/core/regulators.h"
#include "sandbox/command.h"
#include "sandbox/trials/character_trial.h"

namespace dw::sandbox {
namespace {

// Interrupts one cross-fade with another, and logs which clips still play.
class Test final : public CharacterTrial {
  void Begin(Animator& clips) override {
    clips_ = clips;
    // Looping keeps a clip from ending by itself, so a change in the log comes from the fades.
    for (const char* name : kClips) clips.State(name).wrap = Wrap::Loop;
    clips.CrossFade("walk", 0);
    untilRun_.ResetPeriodTime(2);
  }

  void OnUpdate() override {
    // Walk plays alone for 2 seconds, then run starts to fade in over 0.5. Idle_01 cuts in 0.2
    // seconds later, when run is less than halfway through its fade.
    if (untilRun_.IsTimeEnd()) {
      // Makes the step happen once; a timer left at its end would restart the fade every frame.
      untilRun_.DisableRegulator();
      clips_->CrossFade("run", kFadeSeconds);
      untilIdle_.ResetPeriodTime(0.2f);
    }
    if (untilIdle_.IsTimeEnd()) {
      untilIdle_.DisableRegulator();
      clips_->CrossFade("Idle_01", kFadeSeconds);
      // Logging starts with the second fade and then goes on every frame, to show when each clip
      // stops.
      logging_ = true;
    }
    if (!logging_) return;
    LogInfo("********************");
    for (const char* name : kClips) LogInfo("AnimationType.{}:{}", name, clips_->IsPlaying(name));
  }

  static constexpr const char* kClips[] = {"run", "walk", "Idle_01"};
  static constexpr float kFadeSeconds = 0.5f;

  Ref<Animator> clips_;
  FlexibleRealTimeRegulator untilRun_;
  FlexibleRealTimeRegulator untilIdle_;
  bool logging_ = false;
};

// An upper-body clip over a whole-body one, with a slider for the weight of each.
class TestAnimation final : public CharacterTrial {
  void Begin(Animator& clips) override {
    clips_ = clips;
    ClipState& base = clips.State(kBase);
    base.wrap = Wrap::Loop;
    base.layer = -1;
    clips.Play(kBase);

    Node* UpHalfBody = GetNode().FindInSubtree("Bip001 Spine");
    ClipState& over = clips.State(kOver);
    over.wrap = Wrap::Loop;
    // The layer above the base lets this clip cover it, and the mask confines that to the spine's
    // part of the body.
    over.layer = 10;
    over.SetMask(UpHalfBody);
    over.weight = 0.55f;
    clips.CrossFade(kOver, 0.3f);
    // Connected only here, because DrawSliders uses clips_ without a check.
    DebugGui::Drawing().Connect(*this, &TestAnimation::DrawSliders);
  }

  void OnUpdate() override {
    // The character takes some frames to build, and until Begin has run clips_ is empty.
    if (clips_) LogInfo("{}", clips_->State(kOver).weight);
  }

  void DrawSliders(DebugGui& gui) {
    float x = 20;
    for (const char* name : {kBase, kOver}) {
      // A reference into the clip's state: the slider shows the live weight and its answer is
      // written straight back.
      float& weight = clips_->State(name).weight;
      weight = gui.VerticalSlider({x, 80, 30, 200}, weight, 1, 0);
      x += 40;
    }
  }

  static constexpr const char* kBase = "horseRideIdle01";
  static constexpr const char* kOver = "beHit";

  Ref<Animator> clips_;
};

// A skinned mesh, its bones and its clip, all made in code.
class TestBones final : public Component {
  void OnStart() override {
    constexpr float kHeight = 5;
    Node& lower = Node::Create("Lower", &GetNode());
    // A sibling of Lower, not its child, so it stays put while Lower slides.
    Node& upper = Node::Create("Upper", &GetNode());
    upper.SetLocalPosition({0, kHeight, 0});

    auto& quad = GetNode().Add<SkinnedRenderer>();
    // The two bottom vertices follow joint 0 and the two top ones joint 1, each with full weight.
    // When Lower slides, the bottom edge goes with it and the top edge stays, which slants the
    // quad.
    quad.mesh = std::make_shared<Mesh>(
        MeshData{.positions = {{-1, 0, 0}, {1, 0, 0}, {-1, kHeight, 0}, {1, kHeight, 0}},
                 .normals = std::vector(4, PackNormal(-kForward)),
                 .joints = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}},
                 .weights = std::vector(4, Fractions(255, 0, 0, 0)),
                 .indices = {0, 2, 1, 1, 2, 3}});
    // The joint numbers in the mesh index this list, and the matrices below must keep the same
    // order. Upper's matrix takes off its height of 5, which its pose adds again, so the quad
    // starts undistorted.
    quad.bones = {lower, upper};
    quad.inverseBindMatrices = {Mat4(1), Compose(-upper.LocalPosition(), kNoRotation, Vec3(1))};

    // The track finds its bone by name, so this must match the node made above. The first and last
    // keys are equal, so the loop has no jump.
    const ClipTrack slide{.node = "Lower",
                          .position = {{0, 1, 2}, {Vec3(0), kForward * 3.f, Vec3(0)}}};
    auto& clips = GetNode().Add<Animator>();
    clips.AddClip(std::make_shared<ClipData>(
        ClipData{.name = "test", .length = 2, .loops = true, .tracks = {slide}}));
    clips.Play("test");
  }
};

const TrialComponents<Test, TestAnimation, TestBones> components;

}  // namespace
}  // namespace dw::sandbox
