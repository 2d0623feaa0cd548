/*
 * Steps particle systems and trails through frames of a sixtieth of a second and compares their
 * counts and bounds with sums of rate, speed and time.
 */
#include "engine/base/clock.h"
#include "engine/render/particles.h"
#include "engine/render/ribbons.h"
#include "support/support.h"

namespace dw::test {
namespace {

TEST(ParticlesTest, EmitForTheirDurationThenDieOutWithoutTouchingTheSharedRandom) {
  // A copy of the shared generator as it stands: had the sparks drawn from the shared one, the two
  // would give different values at the end.
  Random untouched = Random::Shared();
  auto& sparks = Node::Create("Sparks").Add<ParticleSystem>();
  sparks.burst = 5;
  sparks.rate = 21;
  sparks.duration = 0.5f;
  sparks.speed = Vec2(4);
  StepFrames();
  EXPECT_EQ(sparks.Count(), 5);
  StepSeconds(0.75);
  // The burst of 5 and half a second at 21 a second, 10.5 cut to 10, make 15.
  EXPECT_EQ(sparks.Count(), 15);
  EXPECT_NEAR(sparks.WorldBounds().high.z, 3, 0.15f);
  StepSeconds(0.8);
  EXPECT_FALSE(sparks.IsPlaying());
  EXPECT_EQ(Random::Shared().Value(), untouched.Value());
}

TEST(ParticlesTest, StandStillWithTheGameUnlessTheyRunOnRealTime) {
  auto& glitter = Node::Create("Glitter").Add<ParticleSystem>();
  glitter.loops = true;
  glitter.rate = 600;
  glitter.maxParticles = 30;
  Time::SetScale(0);
  StepFrames(10);
  EXPECT_EQ(glitter.Count(), 0);
  glitter.realTime = true;
  StepFrames(10);
  // At 10 a frame, ten frames would emit 100, so the cap of 30 decides.
  EXPECT_EQ(glitter.Count(), 30);
  glitter.GetNode().SetActive(false);
  EXPECT_FALSE(glitter.IsPlaying());
}

TEST(TrailTest, IsAsLongAsItsTimeAndLeavesNoStreakAfterAJump) {
  Node& tracer = Node::Create("Tracer");
  auto& trail = tracer.Add<TrailRenderer>();
  trail.time = 0.125f;
  trail.startWidth = trail.endWidth = 0;
  for (int frame = 0; frame < 30; ++frame) {
    tracer.SetPosition({frame, 0, 0});
    StepFrames();
  }
  // A time of 0.125 seconds spans 7.5 frames, at one unit a frame.
  EXPECT_NEAR(trail.WorldBounds().Size().x, 7.5f, 0.01f);

  tracer.SetPosition({0, 50, 0});
  // Clearing after the jump restarts the trail at height 50, so only the last unit is left.
  trail.Clear();
  tracer.SetPosition({0, 51, 0});
  StepFrames();
  EXPECT_TRUE(Near(trail.WorldBounds().Size(), {0, 1, 0}));
  StepSeconds(0.2);
  EXPECT_TRUE(trail.WorldBounds().IsEmpty());
}

}  // namespace
}  // namespace dw::test
