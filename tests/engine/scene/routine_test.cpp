/*
 * Checks how a component's coroutines wait, nest, stop and fail. Runner's routines add letters to
 * its trace as they resume, and the tests step frames and compare it, so one string shows both
 * what ran and in which order.
 */
#include "engine/base/clock.h"
#include "engine/scene/node.h"
#include "support/support.h"

namespace dw {
namespace {

using test::StepFrames;
using test::StepSeconds;

class Runner : public Component {
 public:
  Routine Mark(Wait wait, char letter) {
    co_await wait;
    trace += letter;
  }

  Routine Nest() {
    trace += '(';
    co_await Mark(NextFrame(), 'n');
    trace += ')';
  }

  Routine Follow(RunningRoutine other) {
    co_await other;
    trace += 'f';
  }

  Routine Fail() {
    co_await NextFrame();
    throw Error("broken");
  }

  Routine CallFailing() {
    co_await Fail();
    // An x marks a step that must not be reached.
    trace += 'x';
  }

  Routine HideSelf() {
    co_await NextFrame();
    // Hiding the node stops its routines, but the one now running goes on to its next wait, so h
    // is still traced.
    GetNode().SetActive(false);
    trace += 'h';
    co_await NextFrame();
    trace += 'x';
  }

  std::string trace;
};

class RoutineTest : public testing::Test {
 protected:
  Runner& runner = Node::Create("runner").Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceAndReturnsFromANestedOneInTheSameFrame) {
  runner.StartRoutine(runner.Nest());
  EXPECT_EQ(runner.trace, "(");
  StepFrames();
  EXPECT_EQ(runner.trace, "(n)");
}

TEST_F(RoutineTest, OnlyGameTimeStandsStillAtScaleZero) {
  Time::SetScale(0);
  const RunningRoutine slow = runner.StartRoutine(runner.Mark(GameSeconds(0.5f), 'g'));
  runner.StartRoutine(runner.Follow(slow));
  runner.StartRoutine(runner.Mark(RealSeconds(0.5f), 'r'));
  runner.StartRoutine(runner.Mark(EndOfFrame(), 'e'));
  runner.StartRoutine(runner.Mark(NextFrame(), 'n'));
  StepSeconds(1);
  EXPECT_EQ(runner.trace, "ner");

  Time::SetScale(1);
  // At sixty frames a second, 29 frames fall just short of half a second; the thirtieth completes
  // it and wakes the follower too.
  StepFrames(29);
  EXPECT_EQ(runner.trace, "ner");
  StepFrames();
  EXPECT_EQ(runner.trace, "nergf");
}

TEST_F(RoutineTest, StopsByNameAndWithItsNodeButNotWhenDisabled) {
  runner.StartRoutine(runner.Mark(NextFrame(), 'x'), "wave");
  runner.StartRoutine(runner.Mark(NextFrame(), 'x'), "wave");
  runner.StartRoutine(runner.HideSelf());
  runner.StartRoutine(runner.Mark(NextFrame(), 'x'));
  runner.StopRoutines("wave");
  runner.SetEnabled(false);
  StepFrames();
  // Showing the node again must not revive what hiding it stopped.
  runner.GetNode().SetActive(true);
  StepFrames(2);
  EXPECT_EQ(runner.trace, "h");
}

TEST_F(RoutineTest, AnExceptionEndsTheWholeRoutineAsOneFault) {
  // Two nested routines end, but the exception is reported once.
  test::ExpectFaults(1);
  const RunningRoutine routine = runner.StartRoutine(runner.CallFailing());
  StepFrames(2);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(runner.trace, "");
}

}  // namespace
}  // namespace dw
