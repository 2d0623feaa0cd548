/*
 * Steps tweens through a known number of frames, 60 to the second, and checks the value reached
 * and the moments at which they finish.
 */
#include "engine/ui/tween.h"

#include "engine/ui/ui_fixture.h"
#include "engine/ui/widget.h"

namespace dw::test {
namespace {

using Tweens = UiTest;

TEST_F(Tweens, ReverseStartsFromWhereItStandsAndBothEndsFinish) {
  Build(R"({"name": "N", "components": {
    "TweenPosition": {"to": [60, 0], "delay": 0.5, "enabled": false}}})");
  auto& tween = Get<Tween>("N");
  std::vector<float> finishedAt;
  tween.finished.Connect(*root_, [&] { finishedAt.push_back(Named("N").Position().x); });

  tween.Restart();
  StepFrames(60);
  // Half of the second is spent on the delay, and the other half brings the node halfway to 60.
  EXPECT_NEAR(Named("N").Position().x, 30, 0.01f);
  tween.PlayReverse();
  // Turning back has no delay: 10 frames take off 10 at once, and the next 30 are more than the 20
  // needed to reach 0.
  StepFrames(10);
  EXPECT_NEAR(Named("N").Position().x, 20, 0.01f);
  StepFrames(30);
  EXPECT_FALSE(tween.IsEnabled());
  tween.PlayForward();
  StepSeconds(2);
  EXPECT_THAT(finishedAt, testing::ElementsAre(0, 60));
}

TEST_F(Tweens, LoopsCurvesAndClocks) {
  // The time is 1.25 seconds. With a duration of 0.5 that is two and a half legs, so PingPong is
  // halfway up again. With 2.5 it is halfway: easing in gives 0.5 squared, and the curve, falling
  // from 1 at 0.2 to 0 at 1, gives 1 - 0.3 / 0.8.
  const std::pair<const char*, float> alphasAfter75Frames[] = {
      {R"("loop": "Loop")", 0.25f},
      {R"("loop": "PingPong")", 0.75f},
      {R"("loop": "PingPong", "duration": 0.5)", 0.5f},
      {R"("realTime": false)", 0},
      {R"("duration": 0)", 1},
      {R"("duration": 2.5, "ease": "In")", 0.25f},
      {R"("duration": 2.5, "curve": [[0, 0], [0.2, 1], [1, 0]])", 0.625f}};
  for (const auto& [fields, alpha] : alphasAfter75Frames) {
    Build(fmt::format(R"({{"name": "N", "components": {{"Panel": {{}}, "TweenAlpha": {{{}}}}}}})",
                      fields));
    StepFrames(74);
    EXPECT_NEAR(Get<Fadable>("N").Alpha(), alpha, 1e-3f) << fields;
  }
  for (const Ease ease : EnumValues<Ease>()) {
    EXPECT_NEAR(Eased(ease, 0), 0, 1e-6f) << EnumName(ease);
    EXPECT_NEAR(Eased(ease, 1), 1, 1e-6f) << EnumName(ease);
  }
}

}  // namespace
}  // namespace dw::test
