/*
 * Plays small clips on a short chain of bones and reads the bones' positions and rotations to see
 * how wrapping, fading, layers, masks and events behave. The fixture's clips put both bones at
 * known x values, so x shows which clip is in force and with what share. Some tests move the
 * animator alone with Advance, while others step whole frames and so go through the engine's loop.
 */
#include "engine/anim/animator.h"

#include "engine/base/clock.h"
#include "engine/scene/template.h"
#include "support/support.h"

namespace dw {
namespace {

using test::Near;
using testing::ElementsAre;

// One second long; both bones move along x.
ClipPtr Slide(std::string name, float from, float to) {
  // Keys at 0 and 1 second with a straight line between them: "slide" stands at x 0.25 after a
  // quarter of a second.
  const Curve<Vec3> curve{{0, 1}, {{from, 0, 0}, {to, 0, 0}}};
  return std::make_shared<ClipData>(
      ClipData{std::move(name), 1, false, {{"Hips", curve, {}, {}}, {"Spine", curve, {}, {}}}});
}

struct EventLog : Component, ClipEventListener {
  void OnClipEvent(std::string_view name) override { names.emplace_back(name); }
  std::vector<std::string> names;
};

class AnimatorTest : public testing::Test {
 protected:
  AnimatorTest() {
    animator.AddClip(Slide("slide", 0, 1));
    // A constant pose makes blending readable, since time has no influence on x; only the weights
    // have.
    animator.AddClip(Slide("ten", 10, 10)).wrap = Wrap::Loop;
    animator.AddClip(Slide("twenty", 20, 20)).wrap = Wrap::Loop;
  }

  Node& body = Node::Create("Body");
  Node& hips = Node::Create("Hips", &body);
  Node& spine = Node::Create("Spine", &hips);
  Animator& animator = body.Add<Animator>();
};

TEST_F(AnimatorTest, EachWrapModeEndsInItsOwnWayInBothDirections) {
  // The clip lasts 1 s and is advanced by 1.25 s. Once stops at the end pose and rewinds its time
  // to 0, Hold keeps the end pose while its time runs on, and Loop wraps the pose alone. Backwards
  // from 1 the time becomes -0.25, which Loop shows as 0.75.
  const struct {
    Wrap wrap;
    float speed, x, time;
    bool playing;
  } cases[] = {{Wrap::Once, 1, 1, 0, false},        {Wrap::Once, -1, 0, 0, false},
               {Wrap::Hold, 1, 1, 1.25f, true},     {Wrap::Hold, -1, 0, -0.25f, true},
               {Wrap::Loop, 1, 0.25f, 1.25f, true}, {Wrap::Loop, -1, 0.75f, -0.25f, true}};
  for (const auto& expected : cases) {
    SCOPED_TRACE(fmt::format("{} at speed {}", expected.wrap, expected.speed));
    ClipState& state = animator.State("slide");
    state.wrap = expected.wrap;
    state.speed = expected.speed;
    state.SetNormalisedTime(expected.speed < 0 ? 1 : 0);
    animator.Play("slide");
    animator.Advance(1.25f);
    EXPECT_FLOAT_EQ(hips.LocalPosition().x, expected.x);
    EXPECT_FLOAT_EQ(state.NormalisedTime(), expected.time);
    EXPECT_EQ(animator.IsPlaying("slide"), expected.playing);
  }
}

TEST_F(AnimatorTest, AFadeAskedForEveryFrameEndsOnTimeAndRewindsWhatItReplaced) {
  animator.State("slide").wrap = Wrap::Hold;
  // On a layer of its own, "twenty" must be left alone by the fade, which replaces only what plays
  // on the layer of "ten".
  animator.State("twenty").layer = -1;
  animator.Play("twenty");
  animator.Play("slide");
  test::StepSeconds(2);
  // Twelve frames of 1/60 s make up the 0.2 s fade. Asking again in each frame must not restart
  // it, so x rises evenly from 1 to 10 and is 5.5 after the sixth frame.
  for (int frame = 0; frame < 12; ++frame) {
    EXPECT_TRUE(animator.IsPlaying("slide"));
    animator.CrossFade("ten", 0.2f);
    test::StepFrames();
    EXPECT_NEAR(hips.LocalPosition().x, Lerp(1.f, 10.f, (frame + 1) / 12.f), 1e-3);
  }
  EXPECT_FALSE(animator.IsPlaying("slide"));
  // A clip that has been faded out is rewound even when its wrap mode is Hold.
  EXPECT_EQ(animator.State("slide").Seconds(), 0);
  EXPECT_NEAR(animator.State("ten").Seconds(), 0.2f, 1e-4);
  EXPECT_TRUE(animator.IsPlaying("twenty"));

  body.SetActive(false);
  EXPECT_FALSE(animator.IsPlaying());
  EXPECT_FALSE(animator.IsPlaying("missing"));
}

TEST_F(AnimatorTest, TheHigherLayerTakesItsWeightFirstOnTheBonesOfItsMask) {
  animator.State("ten").layer = -1;
  animator.State("twenty").SetMask(&spine);
  animator.Play("ten");
  animator.Play("twenty");
  animator.State("twenty").weight = 0.25f;
  animator.Sample();
  EXPECT_FLOAT_EQ(hips.LocalPosition().x, 10);
  // The higher layer takes its 0.25 and leaves 0.75 to the one below: 20 * 0.25 + 10 * 0.75 =
  // 12.5. The hips lie outside the mask and follow "ten" alone.
  EXPECT_FLOAT_EQ(spine.LocalPosition().x, 12.5f);

  // With nothing below it, "twenty" rules the spine fully despite its weight of 0.25. No clip
  // drives the hips any more, so they keep their last position.
  animator.Stop("ten");
  animator.Sample();
  EXPECT_FLOAT_EQ(hips.LocalPosition().x, 10);
  EXPECT_FLOAT_EQ(spine.LocalPosition().x, 20);
}

TEST_F(AnimatorTest, RotationsBlendByTheShortArc) {
  // From 170 to -170 degrees is 20 degrees by way of 180, so the middle looks backwards. Averaging
  // the angles as numbers would give 0 and look forwards.
  for (const auto& [name, yaw] : {std::pair("left", 170.f), {"right", -170.f}}) {
    const ClipTrack track{"Hips", {}, {{0}, {AngleAxis(yaw, kUp)}}, {}};
    animator.AddClip(std::make_shared<ClipData>(ClipData{name, 1, true, {track}}));
  }
  animator.Play("left");
  animator.CrossFade("right", 1);
  animator.Advance(0.5f);
  EXPECT_TRUE(Near(hips.Forward(), -kForward));
}

TEST_F(AnimatorTest, EventsFireOnCrossingInEitherDirectionAndSurviveACopy) {
  ClipState& state = animator.State("ten");
  state.AddEvent(0, "right");
  state.AddEvent(0.5f, "left");
  state.SetMask(&spine);
  // The copied state does not carry the events along; if it did, more names would be logged once
  // it plays below.
  animator.AddCopy("ten", "silent").layer = 1;
  body.Add<EventLog>();

  Node& copy = body.Clone();
  Animator& twin = copy.Require<Animator>();
  twin.Play("ten");
  // 1.25 s forwards crosses 0, 0.5 and the loop point at 1: right, left, right. The four steps
  // back from 1.25 to 0.25 cross 1 and then 0.5: right, left.
  for (int step = 0; step < 5; ++step) twin.Advance(0.25f);
  // The mask was given as a node of the original, and in the clone it must mean the clone's own
  // spine.
  EXPECT_EQ(copy.Find("Hips")->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(copy.Find("Hips/Spine")->LocalPosition().x, 10);
  EXPECT_EQ(spine.LocalPosition().x, 0);

  twin.Play("silent");
  twin.State("ten").speed = -1;
  for (int step = 0; step < 4; ++step) twin.Advance(0.25f);
  EXPECT_THAT(copy.Require<EventLog>().names,
              ElementsAre("right", "left", "right", "right", "left"));
}

TEST_F(AnimatorTest, ReachesItsOwnBonesWhereverTheyHangAndNobodyElses) {
  Node& horse = body.Clone();
  hips.SetParent(&horse);
  // The horse now has two children called "Hips", with the stranger first. A search by name at
  // this point would find the wrong one, and the horse's own is Child(1).
  hips.SetSiblingIndex(0);
  animator.Play("ten");
  horse.Require<Animator>().Play("twenty");
  test::StepFrames();
  EXPECT_FLOAT_EQ(spine.LocalPosition().x, 10);
  EXPECT_FLOAT_EQ(horse.Child(1).LocalPosition().x, 20);
}

TEST_F(AnimatorTest, BendsDoNotAddUpAndOutlastAPause) {
  for (int frame = 0; frame < 3; ++frame) {
    test::StepFrames();
    // Remembers the rotation before the bend so that the next frame starts from it again. No clip
    // plays here to reset the spine, so without this three bends would add up to 30 degrees.
    animator.KeepUnbent(spine);
    spine.SetLocalRotation(AngleAxis(10, kUp) * spine.LocalRotation());
  }
  Time::SetScale(0);
  test::StepFrames();
  EXPECT_NEAR(spine.LocalEuler().y, 10, 1e-3);
}

TEST(WrittenClip, PlaysFromATemplateWithWholeTurnsAndEasing) {
  Node& node = Template::FromText(R"({"components": {"Animator": {"autoPlay": "spin", "clips": [
    {"name": "spin", "loops": true, "tracks": [{"rotation": [[0, 0], [2, [0, 360, 0]]]}]},
    {"name": "fly", "smooth": true, "tracks": [{"position": [[0, 0], [4, [0, 32, 0]]]}]}]}}})")
                   .Instantiate();
  // Thirty frames are 0.5 s, a quarter of the 2 s turn, hence 90 degrees. The two keys are the
  // same orientation, so the turn would vanish if only orientations were blended.
  test::StepFrames(30);
  EXPECT_TRUE(Near(node.Forward(), kRight));
  // At a quarter of the way the smooth curve gives 3/16 - 2/64 = 0.15625, and 32 times that is 5;
  // a straight line would give 8.
  node.Require<Animator>().Sample("fly", 1);
  EXPECT_TRUE(Near(node.Position(), {0, 5, 0}));

  // The text itself is accepted; the order of the key times, 1 before 0.5, is refused only when
  // the template is instantiated.
  const Template unordered = Template::FromText(R"({"components": {"Animator": {"clips": [
    {"name": "bad", "tracks": [{"scale": [[1, 1], [0.5, 2]]}]}]}}})");
  EXPECT_THAT(test::ErrorOf([&] { unordered.Instantiate(); }), testing::HasSubstr("out of order"));
}

}  // namespace
}  // namespace dw
