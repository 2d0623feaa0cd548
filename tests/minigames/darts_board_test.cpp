// The dartboard's hit test, its aiming marks and the throw, on a small board built in code: its
// rings have round radii, and it hangs where the Bar's does, before a camera looking along -z.
#include "engine/render/screen.h"
#include "engine/scene/template.h"
#include "game/core/input_pool.h"
#include "game/core/mathf_vec.h"
#include "game/core/regulators.h"
#include "game/minigames/components.h"
#include "game/minigames/darts/dart_pos_ctrl.h"
#include "support/support.h"

namespace dw::test {
namespace {

// The fixture's camera stands at z = -1.9, so the board hangs 2.063933 in front of it.
constexpr float kBoardZ = -3.963933f;
// Each radius is the outer edge of its ring and the inner edge of the next. The rings are .1 wide,
// so a point .05 inside an edge lies in the middle of that ring.
constexpr float kBull = .1f, kOuterBull = .2f, kInnerSingle = .3f, kTreble = .4f,
                kOuterSingle = .5f, kDouble = .6f;

std::string BoardJson() {
  // Sets an anchor straight above the centre, so that its distance from Centre is the ring's
  // radius. The entry ends in a comma, so another child has to follow it.
  const auto anchor = [](const char* name, float radius) {
    return fmt::format(R"({{"name": "{}", "position": [0, {}, {}]}},)", name, radius, kBoardZ);
  };
  const auto dart = [](const char* name) {
    return fmt::format(R"({{"name": "{}", "active": false,
        "components": {{"DartFollowing": {{"dartRotate": "Spin"}}}},
        "children": [{{"name": "Spin", "components": {{"DartRotate": {{}}}}}}]}},)",
                       name);
  };
  std::string json = R"({"components": {"DartPosCtrl": {
      "MissionReceivePos": "Post", "CamDart": "CameraParent/Cam", "objectCam": "CameraParent/Cam",
      "redDartTemplate": ["Red0", "Red1", "Red2"], "blueDartTemplate": ["Blue0", "Blue1", "Blue2"],
      "dartShadow": ["Centre/Shadow0", "Centre/Shadow1", "Centre/Shadow2"],
      "TagetPlane50": "Centre/Marks/50", "TagetPlane25": "Centre/Marks/25",
      "TagetPlaneOneIn": "Centre/Marks/OneIn", "TagetPlaneTriple": "Centre/Marks/Triple",
      "TagetPlaneOneOut": "Centre/Marks/OneOut", "TagetPlaneDouble": "Centre/Marks/Double",
      "DartCenterPos": "Centre", "Dart50Pos": "Dart50Pos", "Dart25Pos": "Dart25Pos",
      "DartOneInPos": "DartOneInPos", "DartTriplePos": "DartTriplePos",
      "DartOneOutPos": "DartOneOutPos", "DartDoublePos": "DartDoublePos"}},
    "children": [
      {"name": "Post"},
      {"name": "CameraParent", "position": [0, 0, -1.9], "rotation": [0, 180, 0], "children": [
        {"name": "Cam", "active": false, "components": {"Camera": {"fieldOfView": 40}}}]},)";
  // Centre stays open here; the raw string after it adds the shadows and marks and closes it.
  // Braces are doubled only in text that goes through fmt::format.
  json += fmt::format(R"({{"name": "Centre", "position": [0, 0, {}], "children": [)", kBoardZ);
  json += R"({"name": "Shadow0", "active": false}, {"name": "Shadow1", "active": false},
      {"name": "Shadow2", "position": [0, 0, 0.002], "active": false},
      {"name": "Marks", "rotation": [270, 0, 0], "children": [
        {"name": "50"}, {"name": "25"}, {"name": "OneIn"}, {"name": "Triple"}, {"name": "OneOut"},
        {"name": "Double"}]}]},)";
  json += anchor("Dart50Pos", kBull) + anchor("Dart25Pos", kOuterBull) +
          anchor("DartOneInPos", kInnerSingle) + anchor("DartTriplePos", kTreble) +
          anchor("DartOneOutPos", kOuterSingle) + anchor("DartDoublePos", kDouble);
  // Blue2 stays out of this loop because it is the last child: it takes no trailing comma and
  // closes the root. It also has no Spin child and no dartRotate, unlike the other five.
  for (const char* name : {"Red0", "Red1", "Red2", "Blue0", "Blue1"}) json += dart(name);
  json += R"({"name": "Blue2", "active": false, "components": {"DartFollowing": {}}}]})";
  return json;
}

// On the board's face, so many degrees from straight up towards the thrower's right (world -x).
Vec3 OnBoard(float degrees, float radius) {
  const float a = glm::radians(degrees);
  // The x is negated because the thrower's right is world -x: 90 degrees at radius .6 gives x =
  // -.6, in the middle of sector 6.
  return Vec3(-std::sin(a) * radius, std::cos(a) * radius, kBoardZ);
}

class DartBoard : public testing::Test {
 protected:
  void SetUp() override {
    Screen::SetSize({800, 480});
    // The components have to be registered before the template is instantiated, because the JSON
    // refers to them by name.
    RegisterMiniGameComponents();
    board = &Template::FromText(BoardJson()).Instantiate().Require<DartPosCtrl>();
    board->Init();
    board->SetCameraActive(true);
    // The rules live in static members, so each test starts a new game for one player: red to
    // throw, 301 left and no dart scored.
    DartCtrl::InitDart(100, 1);
  }

  struct Hit {
    int score;
    bool isDouble;
  };
  Hit ScoreAt(Vec3 point) const {
    // The score starts at -1, which no throw gives, so a GetScore that left it unwritten would not
    // pass for a miss of 0.
    Hit hit{-1, false};
    hit.isDouble = board->GetScore(point, hit.score);
    return hit;
  }

  Node& Mark(std::string_view name) const {
    return *board->GetNode().Find(fmt::format("Centre/Marks/{}", name));
  }

  // The sector that a shown mark's wedge points at.
  static int SectorOf(const Node& mark) {
    // Turning forward by the mark's world rotation gives the wedge's direction, and its signed
    // angle from straight up picks the sector.
    return DartPosCtrl::SectorAt(DartPosCtrl::GetAngleBetweenVec3(mark.Rotation() * kForward, kUp));
  }

  DartPosCtrl* board = nullptr;
};

TEST_F(DartBoard, EachEighteenDegreesIsASectorCountingLowerBoundsIn) {
  // Clockwise from the top as the thrower sees the board.
  constexpr int kClockwise[] = {20, 1,  18, 4,  13, 6,  10, 15, 2,  17,
                                3,  19, 7,  16, 8,  11, 14, 9,  12, 5};
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(kClockwise[i]);
    // Radius .25 is the middle of the inner single, where the score is the bare sector number. For
    // i = 4 the point is at 72 degrees and scores 13.
    EXPECT_EQ(ScoreAt(OnBoard(i * 18.f, (kInnerSingle + kOuterBull) / 2)).score, kClockwise[i]);
  }
  struct Case {
    float angle;
    int sector;
  };
  // Angles are signed, positive to the thrower's right, and a sector reaches 9 degrees to either
  // side of its middle. So 20 covers -9 up to but not including 9, and 1 begins at 9 itself.
  // Sector 3 straddles the wrap, which is why 180 and -180 both give 3.
  const Case edges[] = {{9, 1},        {8.99f, 20}, {-9, 20},  {-9.01f, 5},   {-27, 5},
                        {-27.01f, 12}, {27, 18},    {171, 3},  {170.99f, 17}, {-171, 19},
                        {-171.01f, 3}, {180, 3},    {-180, 3}, {-153, 7},     {153, 17}};
  for (const Case& c : edges) {
    SCOPED_TRACE(c.angle);
    EXPECT_EQ(DartPosCtrl::SectorAt(c.angle), c.sector);
  }
  // The lower bound also has to hold for an angle worked out from a point: radius .39 is in the
  // treble, so the 1 gives 3 where the 20 would give 60.
  EXPECT_EQ(ScoreAt(OnBoard(9, kTreble - .01f)).score, 3) << "9 degrees toward -x is the 1";
  // A zero vector has no direction; the angle must come out as 0 and not as NaN, which would fail
  // this comparison.
  EXPECT_EQ(DartPosCtrl::GetAngleBetweenVec3(Vec3(0), kUp), 0);
}

TEST_F(DartBoard, TheRingsScoreOutwardFromTheBullsAndTheirEdgesBelongInside) {
  struct Case {
    const char* what;
    Vec3 point;
    Hit hit;
  };
  // A point exactly on an edge belongs to the ring inside it: .2 scores 25, while .201 is already
  // the single 20. The inner bull counts as a double and the outer bull does not. The last case
  // moves the point 3 along z and still scores 50, since only x and y matter.
  const Case cases[] = {
      {"the inner bull's edge", OnBoard(0, kBull), {50, true}},
      {"the outer bull's edge", OnBoard(0, kOuterBull), {25, false}},
      {"just outside the outer bull", OnBoard(0, kOuterBull + .001f), {20, false}},
      {"above, in the treble", OnBoard(0, kTreble - .05f), {60, false}},
      {"above, in the double", OnBoard(0, kDouble - .05f), {40, true}},
      {"below, the inner single", OnBoard(180, kInnerSingle - .05f), {3, false}},
      {"below, the treble", OnBoard(180, kTreble - .05f), {9, false}},
      {"below, the outer single", OnBoard(180, kOuterSingle - .05f), {3, false}},
      {"below, the double", OnBoard(180, kDouble - .05f), {6, true}},
      {"the double's outer edge", OnBoard(90, kDouble), {12, true}},
      {"beyond the double", OnBoard(0, kDouble + .001f), {0, false}},
      {"the depth of a point is left out", OnBoard(0, kBull) + Vec3(0, 0, 3), {50, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Hit hit = ScoreAt(c.point);
    EXPECT_EQ(hit.score, c.hit.score);
    EXPECT_EQ(hit.isDouble, c.hit.isDouble);
  }
}

TEST_F(DartBoard, TheMarkShowsWhereToAimForWhatIsLeft) {
  struct Case {
    int left;
    std::vector<std::string_view> marks;
    int sector;  // that the sector marks point at
  };
  // A sector of 0 means there is none to check, as for the bulls. The marked throw finishes or
  // leaves a playable rest: 40 is double 20, 19 takes a single 17 to leave 2, 65 takes 25 to leave
  // 40, and 97 takes treble 19 to leave 40.
  const Case cases[] = {
      {1, {}, 0},
      {2, {"Double"}, 1},
      {40, {"Double"}, 20},
      {3, {"OneIn", "OneOut"}, 1},
      {19, {"OneIn", "OneOut"}, 17},
      {23, {"OneIn", "OneOut"}, 19},
      {44, {"OneIn", "OneOut"}, 20},
      {41, {"25"}, 0},
      {65, {"25"}, 0},
      {50, {"50"}, 0},
      {90, {"50"}, 0},
      {97, {"Triple"}, 19},
      {94, {"Triple"}, 20},
      {170, {"Triple"}, 20},
      {301, {"Triple"}, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    DartCtrl::redLeftScore = c.left;
    // Nothing is cleared between cases, so SetCurrentHint must also hide the marks of the case
    // before; a leftover one would show up in the list.
    board->SetCurrentHint();
    std::vector<std::string_view> shown;
    // The names run in the same order as in the cases, because the two lists are compared element
    // by element.
    for (const std::string_view name : {"50", "25", "OneIn", "Triple", "OneOut", "Double"}) {
      if (!Mark(name).IsLive()) continue;
      shown.push_back(name);
      if (c.sector) {
        EXPECT_EQ(SectorOf(Mark(name)), c.sector) << name;
      }
    }
    EXPECT_EQ(shown, c.marks);
  }
  // The last case, 301, left the treble mark showing, so there is something to clear.
  board->ClearTargetHintPlane();
  EXPECT_FALSE(Mark("Triple").IsLive());
}

TEST_F(DartBoard, ATapThrowsToWhereItWasLiftedAndAFallingTouchThrowsNothing) {
  Camera& camera = *board->BoardCamera();
  const Vec3 aim = OnBoard(0, kTreble - .05f);
  // A dart lands .08 above where the finger is lifted, so the tap goes to height .27 to hit .35.
  const Vec3 tap = camera.WorldToScreen(aim - Vec3(0, .08f, 0));

  DartCtrl::SetDartBegin(tap.x, tap.y);
  DartFollowing& dart = *board->DartOf(TeamColor::Red, 0);
  EXPECT_TRUE(dart.GetNode().IsLive());
  EXPECT_EQ(dart.CurrentState(), DartState::FollowingTouch);
  EXPECT_NEAR(dart.GetNode().Position().z, -2.5f, 1e-4f) << "held in its own plane";
  dart.EndDart(tap.x, tap.y);
  EXPECT_EQ(dart.CurrentState(), DartState::FlyingToTarget);
  EXPECT_TRUE(Near(DartCtrl::shootTarget, aim, 1e-3f)) << "no drift";

  // It lands there, turned to the board, with its shadow under it.
  EXPECT_TRUE(StepUntil([&] { return dart.CurrentState() == DartState::Idle; }, 2));
  // The dart must end on its target almost exactly; the target itself is compared with the aim
  // more loosely, since it has been through screen coordinates and back.
  EXPECT_TRUE(Near(dart.GetNode().Position(), DartCtrl::shootTarget, 1e-5f));
  const Node& shadow = *board->GetNode().Find("Centre/Shadow0");
  EXPECT_TRUE(shadow.IsLive());
  EXPECT_TRUE(Near(shadow.Position(), Vec3(aim.x, aim.y, kBoardZ), 1e-3f));
  // Height .35 is in the treble 20, hence 60. Scoring the first dart comes before the next
  // SetDartBegin, which then takes up dart 1.
  DartCtrl::CalculateScore();
  EXPECT_EQ(DartCtrl::CurrentScore, 60);

  DartCtrl::SetDartBegin(tap.x, tap.y);
  DartFollowing& second = *board->DartOf(TeamColor::Red, 1);
  // Screen y grows upward, so this finger is lifted 5 pixels below where it went down, and the
  // dart goes idle instead of flying.
  second.EndDart(tap.x, tap.y - 5);
  EXPECT_EQ(second.CurrentState(), DartState::Idle);
  DartCtrl::ResetCurrentDart();
  EXPECT_FALSE(second.GetNode().IsLive());
}

TEST_F(DartBoard, ASidewaysSwipeDriftsByItsMeanSpeed) {
  Camera& camera = *board->BoardCamera();
  const Vec3 start = camera.WorldToScreen(OnBoard(0, kInnerSingle));
  DartCtrl::SetDartBegin(start.x, start.y);
  DartFollowing& dart = *board->DartOf(TeamColor::Red, 0);
  InputPool::ClearDartScreen();
  InputPool::IsTouchScreen = true;
  // Two more samples, each a tenth of a second later, up and to the right on the screen.
  const float step = MathfVec::Convert(1, DistanceUnit::Centimeters, DistanceUnit::Pixels);
  Vec2 finger(start);
  for (int sample = 0; sample < 2; ++sample) {
    finger += Vec2(step, step);
    InputPool::TouchScreenPos = finger;
    // The clock moves on by one sampling period before the frame runs, so that the frame takes one
    // new sample.
    GameCtrlData::Advance(dart.sampleBetweenTime);
    StepFrames();
  }
  // Lifting at the last sampled spot adds a sample and a period but no distance, which lowers the
  // mean speed.
  dart.EndDart(finger.x, finger.y);
  // Four samples over three periods: 2 cm sideways in 0.3 s.
  const Vec3 lifted = camera.ScreenToWorld(Vec3(finger, -1.9f - kBoardZ));
  const float drift = dart.xCorrect * 2 / (dart.sampleBetweenTime * 3);
  // The drift is subtracted because a swipe to the right on the screen carries the dart towards
  // world -x.
  EXPECT_NEAR(DartCtrl::shootTarget.x, lifted.x - drift, 1e-3f);
  // The finger also rose 2 cm, yet its upward speed adds nothing: the height changes only by the
  // fixed yCorrect.
  EXPECT_NEAR(DartCtrl::shootTarget.y, lifted.y + dart.yCorrect, 1e-3f);
}

TEST_F(DartBoard, ADartBeyondTheThirdIsRefused) {
  LogCapture log;
  // Darts are numbered 0 to 2, so 3 is the first index refused. Both calls log the same text,
  // SetDartBegin's, which is why two lines are counted.
  board->SetDartBegin(0, 0, TeamColor::Red, 3);
  board->ResetCurrentDart(TeamColor::Blue, 3);
  EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                  [](const std::string& line) {
                                    return line.find("SetDartBegin index out of range!") !=
                                           line.npos;
                                  }),
            2);
}

}  // namespace
}  // namespace dw::test
