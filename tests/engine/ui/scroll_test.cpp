/*
 * Drags, throws and turns the wheel over a row of cards, and checks where the list comes to rest.
 * The fixture builds the row and resets the view, and each test then moves it by input and steps
 * time until springs and coasting are done. The clip offset is the measure: it grows as the cards
 * move left, and it equals the position of the card in the middle of the view.
 */
#include "engine/ui/centre_on_child.h"
#include "engine/ui/grid.h"
#include "engine/ui/ui_fixture.h"

namespace dw::test {
namespace {

// Ten cards of 100 in a view of 300, so that the clip offset runs from 100 to 800.
class Scrolling : public UiTest {
 protected:
  Scrolling() {
    Build(R"({"name": "List", "components": {"Panel": {"clipSize": [300, 100]}, "ScrollView": {}},
              "children": [{"name": "Cards", "components": {"Grid": {"cellSize": 100}}, "children": [
                {"name": "0", "components": {"Widget": {"size": 100}, "Button": {}}}]}]})");
    for (int i = 1; i < 10; ++i) Named("0").Clone(&Named("Cards")).SetName(std::to_string(i));
    // The grid must place the clones before the view is reset, since the reset goes by where the
    // cards lie.
    Get<Grid>("Cards").Reposition();
    View().ResetPosition();
  }

  ScrollView& View() const { return Get<ScrollView>("List"); }
  float Offset() const { return View().GetPanel().ClipOffset().x; }
};

TEST_F(Scrolling, ADragFromACardMovesTheListAndCancelsTheClick) {
  EXPECT_FLOAT_EQ(Offset(), 100);
  Listen({"2"});
  // The finger starts on card 2, which stands at 100 while the offset is 100. It moves 120 to the
  // left, giving 220; the 30 upwards is ignored by a list that scrolls sideways.
  Drag({100, 0}, {-20, 30}, 24);
  EXPECT_NEAR(Offset(), 220, 0.01f);
  EXPECT_TRUE(Near(Named("List").LocalPosition(), {-220, 0, 0}, 0.01f));

  StepSeconds(0.5);
  Up();
  StepSeconds(1);
  EXPECT_NEAR(Offset(), 220, 0.1f) << "a finger that came to rest throws nothing";
  EXPECT_THAT(TakeEvents(), testing::EndsWith("2 up"));
}

TEST_F(Scrolling, AThrowCoastsAndBothEndsSpringBack) {
  Drag({100, 0}, {0, 0}, 10);
  Up();
  StepSeconds(2);
  EXPECT_GT(Offset(), 300);

  Drag({140, 0}, {-300, 0}, 3);
  Up();
  StepSeconds(2);
  EXPECT_NEAR(Offset(), 800, 0.01f);

  View().ResetPosition();
  Drag({0, 0}, {100, 0}, 10);
  // The finger pulls 100 beyond the start, which would bring the offset to 0 if the list followed
  // fully. It resists instead, and springs back to 100 when let go.
  EXPECT_THAT(Offset(), testing::AllOf(testing::Gt(20), testing::Lt(90)));
  Up();
  StepSeconds(2);
  EXPECT_NEAR(Offset(), 100, 0.01f);
}

TEST_F(Scrolling, WheelNotchesAddUpAndStopAtTheEnd) {
  // The pointer has to be over the list for the wheel to reach it.
  Input::MouseMove(Ui::ToPixels({0, 0}));
  for (const float notches : {-1, -1, -1}) {
    Input::TurnWheel(notches);
    StepFrames();
  }
  StepSeconds(1);
  // A notch is worth 80, so three of them add 240 to the first 100.
  EXPECT_NEAR(Offset(), 340, 0.01f);
  Input::TurnWheel(20);
  StepSeconds(1);
  EXPECT_NEAR(Offset(), 100, 0.01f);
}

TEST_F(Scrolling, CentringSnapsAfterADragAndObeysRequestsWhileSwitchedOff) {
  auto& centring = Named("Cards").Add<CentreOnChild>();
  StepFrames();
  EXPECT_EQ(centring.Centred(), &Named("1"));
  // The drag takes the offset from 100 to 270, which is 30 from card 3 and 70 from card 2, so the
  // list snaps to card 3.
  Drag({100, 0}, {-70, 0}, 5);
  StepSeconds(0.5);
  Up();
  StepSeconds(2);
  EXPECT_EQ(centring.Centred(), &Named("3"));
  EXPECT_NEAR(Offset(), 300, 0.01f);
  centring.Step(-1);
  EXPECT_EQ(centring.Centred(), &Named("2"));

  int finishes = 0;
  centring.finished.Connect(*root_, [&] { ++finishes; });
  centring.SetEnabled(false);
  View().SetEnabled(false);
  // With both components off, the drag that follows moves nothing but the request is still carried
  // out. It ends at 900, past the usual end of 800, even though the card is destroyed on the way.
  centring.CentreOn(Named("9"));
  Drag({0, 0}, {100, 0}, 5);
  Destroy(Named("9"));
  StepSeconds(2);
  EXPECT_NEAR(Offset(), 900, 0.01f);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(centring.Centred(), nullptr);
}

TEST_F(Scrolling, AShortColumnKeepsToTheTop) {
  for (int i = 2; i < 10; ++i) Named(std::to_string(i)).SetActive(false);
  View().movement = ScrollMovement::Vertical;
  View().GetPanel().clipSize = {300, 400};
  Get<Grid>("Cards").columns = 1;
  Get<Grid>("Cards").Reposition();
  View().ResetPosition();
  Drag({0, 0}, {0, 150}, 5);
  Up();
  StepSeconds(2);
  // The view reaches from 200 down to -200. Two cards do not fill it, so the first rests against
  // the top with its middle at 150 and the second at 50.
  EXPECT_NEAR(Named("0").Position().y, 150, 0.01f);
  EXPECT_NEAR(Named("1").Position().y, 50, 0.01f);
}

}  // namespace
}  // namespace dw::test
