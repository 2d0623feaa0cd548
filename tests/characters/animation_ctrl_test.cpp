/*
 * Drives AnimationCtrl on small two-boned figures and checks which clip shows on each bone, how
 * clips fade, restart, reverse and recover, and which sounds their events set off. Movement and
 * actions go to separate layers: on a cowboy the action takes the spine while the pelvis keeps the
 * gait. Each clip holds the bones at its own number, so a bone's x tells which clip is showing.
 * Nothing moves until frames are stepped, so a test plays a clip, steps, and then reads bones,
 * times or sources.
 */
#include "game/characters/animation/animation_ctrl.h"

#include "game/characters/animation/animation_events_listener.h"
#include "game/core/play_state.h"
#include "game/data/save/game_data_save.h"
#include "game/device/audio_controller.h"
#include "support/support.h"

namespace dw {
namespace {

using enum AnimationType;
using test::StepFrames;
using test::StepSeconds;

// Two bones. Every clip lasts a second, and holds both at an x that is the clip's own number.
struct Figure {
  explicit Figure(ModelBonesType rig, AnimalType kind = AnimalType::Null) {
    for (const AnimationType type : EnumValues<AnimationType>()) {
      if (type == Null) continue;
      // A single key at time 0 holds the value for the whole clip. An x between two clips' numbers
      // would mean that they are blended.
      const Curve<Vec3> held{{0}, {Vec3(static_cast<int>(type), 0, 0)}};
      animator.AddClip(std::make_shared<ClipData>(
          ClipData{std::string(EnumName(type)), 1, false, {{"Spine", held}, {"Pelvis", held}}}));
    }
    Bind(rig, kind);
  }

  // Kept apart from the constructor so that a test can bind the same figure a second time.
  void Bind(ModelBonesType rig, AnimalType kind = AnimalType::Null) {
    ctrl.InitAnmation({&model, &spine, &spine}, model, rig, kind);
  }

  // The members are made in this order: the bones need the model as their parent, and the animator
  // and the controller must both exist before the constructor's body adds clips and binds.
  Node& model = Node::Create("Figure");
  Node& spine = Node::Create("Spine", &model);
  Node& pelvis = Node::Create("Pelvis", &model);
  Animator& animator = model.Add<Animator>();
  AnimationCtrl& ctrl = model.Add<AnimationCtrl>();
};

float Number(AnimationType type) { return static_cast<float>(type); }

// Added to a figure's node, it keeps the names of clip events in the order they arrive, so repeats
// show up as well.
struct EventLog final : Component, ClipEventListener {
  void OnClipEvent(std::string_view name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

TEST(AnimationCtrl, AnActionCoversTheUpperBodyWhileTheLegsKeepTheGait) {
  Figure cowboy(ModelBonesType::Cowboy);
  cowboy.ctrl.PlayAnimation(1, run, false);
  cowboy.ctrl.PlayAnimation(1, rightHandShoot, true);
  StepSeconds(0.5);
  EXPECT_EQ(cowboy.ctrl.GetCurrentAnimationType(), run);
  EXPECT_NEAR(cowboy.spine.LocalPosition().x, Number(rightHandShoot), 1e-3);
  EXPECT_NEAR(cowboy.pelvis.LocalPosition().x, Number(run), 1e-3);
  // Half of the one-second clip has played, which is short of 0.9. The next line asks about a clip
  // that was never played, and that one counts as finished.
  EXPECT_FALSE(cowboy.ctrl.IsAnimationFinish(rightHandShoot, 0.9f));
  EXPECT_TRUE(cowboy.ctrl.IsAnimationFinish(beHit, 0.9f));

  StepSeconds(1);
  EXPECT_TRUE(cowboy.ctrl.IsPlaying(rightHandShoot)) << "it holds its last frame";
  EXPECT_TRUE(cowboy.ctrl.IsAnimationFinish(rightHandShoot, 1));

  cowboy.ctrl.StopAnimationLayer1();
  // The bones change only when a frame is stepped. One frame is enough for the gait to have the
  // spine back in full, so stopping the layer leaves no fade behind.
  StepFrames();
  EXPECT_EQ(cowboy.ctrl.GetCurrentAnimationTypeLayer1(), Null);
  EXPECT_NEAR(cowboy.spine.LocalPosition().x, Number(run), 1e-3);
}

TEST(AnimationCtrl, CreaturesHaveNoMovementLayer) {
  Figure wolf(ModelBonesType::Wolf);
  // The same run that goes to the movement layer on a cowboy lands in the action layer on a wolf.
  wolf.ctrl.PlayAnimation(1, run, true);
  EXPECT_EQ(wolf.ctrl.GetCurrentAnimationType(), Null);
  EXPECT_EQ(wolf.ctrl.GetCurrentAnimationTypeLayer1(), run);
}

TEST(AnimationCtrl, HolsteringPlaysTheDrawBackwards) {
  Figure cowboy(ModelBonesType::Cowboy);
  AnimationCtrl& ctrl = cowboy.ctrl;
  // The pull-in has no motion of its own: it shows the pull-out clip at a negative speed, so the
  // spine carries the pull-out's number.
  ctrl.PlayAnimation(1.25f, rightHandsPullIn_01, true);
  EXPECT_EQ(ctrl.GetAnimationSpeed(rightHandsPullIn_01), -1.25f);
  // At speed 1.25, 0.55 seconds take the clip back by about 0.69, from its end to 0.31. The
  // further 0.1 seconds bring it to about 0.19, so the time at which the holster counts as done
  // must lie between the two.
  StepSeconds(0.55);
  EXPECT_NEAR(cowboy.spine.LocalPosition().x, Number(rightHandsPullOut_01), 1e-3);
  EXPECT_FALSE(
      ctrl.IsAnimationFinishBack(rightHandsPullIn_01, AnimationCtrl::PullInPistol_01_time));
  StepSeconds(0.1);
  EXPECT_TRUE(ctrl.IsAnimationFinishBack(rightHandsPullIn_01, AnimationCtrl::PullInPistol_01_time));

  // Setting a speed keeps the clip's direction, so 1.1 on a reversed clip reads back as -1.1.
  ctrl.SetCurrentAnimationSpeed(rightHandsPullIn_01, 1.1f);
  EXPECT_EQ(ctrl.GetAnimationSpeed(rightHandsPullIn_01), -1.1f);
  // A speed of 0 has no forward direction to keep, so the next speed that is set comes back
  // negative.
  ctrl.SetCurrentAnimationSpeed(walk, 0);
  ctrl.SetCurrentAnimationSpeed(walk, 1.1f);
  EXPECT_EQ(ctrl.GetAnimationSpeed(walk), -1.1f);
}

TEST(AnimationCtrl, OnlyAnInstantSwitchRestartsAForwardClip) {
  Figure cowboy(ModelBonesType::Cowboy);
  cowboy.ctrl.PlayAnimation(1, walk, false);
  StepSeconds(0.5);
  cowboy.ctrl.PlayAnimation(1, walk, false);
  EXPECT_NEAR(cowboy.ctrl.GetCurrentAnimationNormalizedTime(walk), 0.5, 0.02);
  // This overload takes a fade time, and a fade of 0 sends the clip back to its start. The call
  // without one, above, left the running clip at 0.5.
  cowboy.ctrl.PlayAnimation(1, 0.f, walk, false);
  EXPECT_EQ(cowboy.ctrl.GetCurrentAnimationNormalizedTime(walk), 0);
}

TEST(AnimationCtrl, RectifyingKeepsTheGaitFromShowingBetweenActions) {
  for (const bool rectify : {true, false}) {
    Figure cowboy(ModelBonesType::Cowboy);
    cowboy.ctrl.PlayAnimation(1, rightHandIdle_02, rectify);
    StepFrames(6);  // halfway through its fade
    cowboy.ctrl.PlayAnimation(1, rightHandShoot, rectify);
    StepFrames(3);
    // A sum below 1 would leave part of the pose to whatever plays beneath the actions.
    const float total = cowboy.animator.State("rightHandIdle_02").weight +
                        cowboy.animator.State("rightHandShoot").weight;
    // One comparison covers both cases: with rectifying the weights must reach 1, and without it
    // they must fall short.
    EXPECT_EQ(total >= 1, rectify) << total;
  }
}

TEST(AnimationCtrl, RecoversOnlyWhatWasPlayingWhenItWasHidden) {
  Figure cowboy(ModelBonesType::Cowboy);
  cowboy.ctrl.PlayAnimation(1, walk, false);
  cowboy.ctrl.PlayAnimation(1, beHit, false);
  // This is longer than the one-second hit, so the hit is over when the state is stored and must
  // not come back.
  StepSeconds(1.2);
  // The state has to be stored while the figure is still active, as hiding it is what the recovery
  // has to make good.
  cowboy.ctrl.StoreAnimationState();
  cowboy.model.SetActive(false);
  cowboy.model.SetActive(true);
  cowboy.ctrl.RecoverAnimation();
  EXPECT_TRUE(cowboy.ctrl.IsPlaying(walk));
  EXPECT_FALSE(cowboy.ctrl.IsPlaying(beHit));
}

TEST(AnimationCtrl, BindingAgainStartsAfreshAndDoublesNothing) {
  Figure cowboy(ModelBonesType::Cowboy);
  cowboy.ctrl.PlayAnimation(1, walk, false);
  cowboy.ctrl.PlayAnimation(1, beHit, false);
  cowboy.Bind(ModelBonesType::Cowboy);
  EXPECT_EQ(cowboy.ctrl.GetCurrentAnimationType(), Null);
  EXPECT_EQ(cowboy.ctrl.GetCurrentAnimationTypeLayer1(), Null);
  EXPECT_EQ(cowboy.model.GetAllInSubtree<AnimationEventsListener>().size(), 1u);

  // The log joins after the second binding. Had that added the footstep events to the clip again,
  // each name would appear twice.
  const auto& log = cowboy.model.Add<EventLog>();
  cowboy.ctrl.PlayAnimation(1, 0.f, walk, false);
  StepSeconds(0.9);
  EXPECT_THAT(log.names, testing::ElementsAre("GoRightFoot", "GoLeftFoot"));
}

TEST(AnimationCtrl, AMissingClipIsLoggedOnceAndReadsAsFinished) {
  Node& model = Node::Create("Bare");
  model.Add<Animator>();
  auto& ctrl = model.Add<AnimationCtrl>();
  ctrl.InitAnmation({}, model, ModelBonesType::Cowboy, AnimalType::Cowboy);
  const test::LogCapture log;
  ctrl.PlayAnimation(1, wakeUp, true);
  ctrl.PlayAnimation(1, wakeUp, true);
  // The second request for the same missing clip adds no line.
  EXPECT_EQ(log.Lines().size(), 1u);
  // Code that waits for a clip to end would otherwise wait for ever on one that does not exist.
  EXPECT_TRUE(ctrl.IsAnimationFinish(wakeUp, 0.5f));
  EXPECT_EQ(ctrl.GetAnimationTime(wakeUp), 0);
}

// Adds a playing scene to the figure: an audio controller with the two sources that the tests
// listen to, and a PlayState whose player is the cowboy.
class ClipSounds : public testing::Test {
 protected:
  ClipSounds() {
    Node& audio = Node::Create("Audio");
    // The node stays inactive until its sources and the controller are all in place.
    audio.SetActive(false);
    for (const char* name : {"player_go_right", "npc_smith"}) {
      SoundData second;
      // Rate times channels makes exactly one second of sound.
      second.samples.resize(second.rate * second.channels);
      Node::Create(name, &audio).Add<AudioSource>().SetClip(std::make_shared<AudioClip>(second));
    }
    audio.Add<AudioController>();
    audio.SetActive(true);
    play.playerNode = cowboy.model;
  }

  static AudioSource& Source(AudioName id) {
    return *AudioController::GetInstance()->GetAudioSource(id);
  }

  Figure cowboy{ModelBonesType::Cowboy};
  PlayState& play = Node::Create("Play").Add<PlayState>();
};

// Both figures walk with the same rig and clip. They differ only in that play.playerNode is the
// cowboy.
TEST_F(ClipSounds, OnlyThePlayersOwnStepsAreHeard) {
  Figure outlaw(ModelBonesType::Cowboy);
  outlaw.ctrl.PlayAnimation(1, walk, false);
  StepFrames(5);
  EXPECT_FALSE(Source(AudioName::player_go_right).IsPlaying());
  cowboy.ctrl.PlayAnimation(1, walk, false);
  StepFrames(5);
  EXPECT_TRUE(Source(AudioName::player_go_right).IsPlaying());
}

TEST_F(ClipSounds, TheHammerFadesWithDistance) {
  Figure smith(ModelBonesType::NPC, AnimalType::Blacksmith);
  smith.model.SetPosition({15, 0, 0});
  smith.ctrl.PlayAnimation(1, NPC_Blacksmith_show, false);
  StepFrames(10);
  EXPECT_FALSE(Source(AudioName::npc_smith).IsPlaying());
  smith.model.SetPosition({6, 0, 0});
  // The hammer sounds at a certain point of the clip, so the test steps until it does and does not
  // count on a fixed frame.
  ASSERT_TRUE(test::StepUntil([] { return Source(AudioName::npc_smith).IsPlaying(); }));
  EXPECT_NEAR(Source(AudioName::npc_smith).Volume(), 0.6, 1e-4);
  // Playback starts about 0.4 seconds into the sound, not at its beginning.
  EXPECT_NEAR(Source(AudioName::npc_smith).Position(), 0.4, 0.02);
}

}  // namespace
}  // namespace dw
