/*
 * Tests how states, messages, timers and singletons behave over time. An Actor sends messages to
 * itself by ID; they come back through its state machine to the current state and, if that
 * declines, to the global one. Each callback leaves a mark in the trace: + for entering, - for
 * leaving, * for executing, and a name in brackets for a message that the global state hears. The
 * expected strings therefore fix the order of the calls as well as their number.
 */
#include "game/core/entity.h"
#include "game/core/regulators.h"
#include "game/core/singleton.h"
#include "game/core/state_machine.h"
#include "support/support.h"

namespace dw {
namespace {

using enum FSMMessageType;

struct Actor : BaseEntity {
  bool HandleMessage(const Telegram& telegram) override { return machine.HandleMessage(telegram); }
  void Send(FSMMessageType msg) const { MessageDispatcher::DispatchMsg(ID(), ID(), msg); }
  // Empties the trace as it is read, so each expectation sees only what happened since the last
  // one.
  std::string Take() { return std::exchange(trace, ""); }

  StateMachine<Actor> machine{*this};
  std::string trace;
  std::function<bool(const Telegram&)> currentHandler = [](const Telegram&) { return false; };
};

// The letter makes each state a type of its own, with its own shared instance. What a state
// answers is left to the actor's handler, so a test can change it.
template <char kName>
struct Traced final : SharedState<Traced<kName>, Actor> {
  void Enter(Actor& actor) const override { actor.trace += {'+', kName}; }
  void Exit(Actor& actor) const override { actor.trace += {'-', kName}; }
  void Execute(Actor& actor) const override { actor.trace += {'*', kName}; }
  bool OnMessage(Actor& actor, const Telegram& telegram) const override {
    return actor.currentHandler(telegram);
  }
};
const auto* const kA = Traced<'a'>::Instance();
const auto* const kB = Traced<'b'>::Instance();

struct Global final : SharedState<Global, Actor> {
  void Execute(Actor& actor) const override { actor.machine.ChangeState(kB); }
  bool OnMessage(Actor& actor, const Telegram& telegram) const override {
    actor.trace += fmt::format("({})", telegram.msg);
    return true;
  }
};

TEST(StateMachine, ChangesRunExitThenEnterAndRememberThePreviousState) {
  Actor actor;
  // There is nothing to go back to yet, so this leaves no mark.
  actor.machine.RevertToPreviousState();
  actor.machine.InitState(kA);
  actor.machine.ChangeState(nullptr);
  actor.machine.ChangeState(kA);
  EXPECT_EQ(actor.Take(), "+a-a+a");

  actor.machine.ChangeState(kB);
  actor.machine.RevertToPreviousState();
  actor.machine.RevertToPreviousState();
  // The second revert leads back to b, not further into the past: a revert records the state that
  // it leaves as the previous one.
  EXPECT_EQ(actor.Take(), "-a+b-b+a-a+b");

  // Drops state b without running its Exit and forgets the previous state too.
  actor.machine.InitState(nullptr);
  EXPECT_EQ(actor.Take(), "");
  EXPECT_TRUE(actor.machine.IsPreState(nullptr));
}

// The global state executes first and switches to b. The current state is looked up only after
// that, so b executes and a does not.
TEST(StateMachine, AStateEnteredByTheGlobalOneExecutesInTheSameStep) {
  Actor actor;
  actor.machine.SetCurrentState(kA);
  actor.machine.SetGlobalState(Global::Instance());
  actor.machine.Update();
  EXPECT_EQ(actor.Take(), "-a+b*b");
}

TEST(Messages, NestedOnesCompleteFirstAndTheGlobalStateHearsWhatIsDeclined) {
  Actor actor;
  actor.machine.SetCurrentState(kA);
  actor.machine.SetGlobalState(Global::Instance());
  actor.currentHandler = [&](const Telegram& telegram) {
    // Die is sent from inside the handling of BeHit and is delivered at once. Its mark comes first
    // because BeHit reaches the global state only after the handler has returned. Idle is
    // accepted, so it leaves no mark.
    if (telegram.msg == BeHit) actor.Send(Die);
    return telegram.msg == Idle;
  };
  actor.Send(Idle);
  actor.Send(BeHit);
  EXPECT_EQ(actor.Take(), "(Die)(BeHit)");
}

TEST(Messages, AnEntityRetiredInItsOwnHandlerFinishesItAndHearsNothingMore) {
  EntityPtr<Actor> owner = MakeEntity<Actor>();
  Actor& actor = *owner;
  const Ref<Actor> ref = actor;
  actor.machine.SetCurrentState(kA);
  actor.machine.SetGlobalState(Global::Instance());
  actor.currentHandler = [&](const Telegram&) {
    // The actor loses its owner while its own state is still running. The handler then declines,
    // and the global state still writes to the trace, so the object has to outlive the reset.
    owner.reset();
    return false;
  };
  actor.Send(Die);
  actor.Send(Idle);
  EXPECT_EQ(actor.Take(), "(Die)");
  EXPECT_FALSE(ref);
  // A new actor gets a higher ID, not the retired one's.
  EXPECT_GT(Actor().ID(), actor.ID());
}

// Game time starts at 10, so the period of 2 ends at 12. The three real seconds do not count
// towards it. After 1.5 it stands at 11.5 with 0.5 left, and it ends exactly on 12.
TEST(Regulators, GameTimeOnesStandStillWhileRealTimeOnesRunOn) {
  FlexibleTimeRegulator game;
  FlexibleTimeRegulatorFirstTime first;
  FlexibleRealTimeRegulator real;
  GameCtrlData::LogicTime = 10;
  EXPECT_FALSE(game.IsTimeEnd());
  game.ResetPeriodTime(2);
  real.ResetPeriodTime(2);
  first.ResetPeriodTime(0.5f);
  // This kind is due at its first question, without waiting; its period of 0.5 counts from the
  // call that re-enables it.
  EXPECT_TRUE(first.IsTimeEnd());
  first.ReEnableRegulator();

  test::StepSeconds(3);
  EXPECT_TRUE(real.IsTimeEnd());
  EXPECT_FALSE(game.IsTimeEnd() || first.IsTimeEnd());

  GameCtrlData::Advance(1.5f);
  EXPECT_TRUE(first.IsTimeEnd());
  EXPECT_EQ(game.GetLeftTime(), 0.5f);
  GameCtrlData::Advance(0.5f);
  EXPECT_TRUE(game.IsTimeEnd());
}

struct PerScene : ComponentSingleton<PerScene> {};
struct Lasting : PersistentSingleton<Lasting> {};

TEST(Singletons, TheFirstHoldsTheSlot) {
  const test::LogCapture log;
  PerScene& first = Node::Create("first").Add<PerScene>();
  PerScene& second = Node::Create("second").Add<PerScene>();
  EXPECT_EQ(PerScene::GetInstance(), &first);
  EXPECT_TRUE(log.Has("first instance should be singleton!"));
  // The slot becomes empty although the first instance is still there.
  Destroy(second);
  EXPECT_FALSE(PerScene::GetInstance());

  Lasting& kept = Node::Create("kept").Add<Lasting>();
  const Ref<Node> duplicate = Node::Create("duplicate");
  duplicate->Add<Lasting>();
  // A second lasting instance takes its whole node with it, which is why the node is held by a
  // Ref.
  EXPECT_FALSE(duplicate);
  EXPECT_EQ(Lasting::GetInstance(), &kept);
}

}  // namespace
}  // namespace dw
