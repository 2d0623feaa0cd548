/*
 * Checks the debug overlay, which finds the ad's object below its node, has the network's
 * inspector examine it and turns the results into lines with a pass or fail mark. Several tests
 * call RefreshLines themselves and read Lines, which needs neither frames nor the display
 * switches; another lets frames drive the polling and looks at the drawn panel. The overlay asks
 * the network created last, so a test changes the answers by creating another one. The order of
 * the lines matters, since many checks pick them by index.
 */
#include "adlib/ad_debug_overlay.h"

#include "ad_fixture.h"
#include "adlib/in_game_ad_mgr.h"
#include "engine/base/clock.h"
#include "engine/base/error.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "platform/ads_sdk/desktop_ads_sdk.h"
#include "support/support.h"

namespace dw {
namespace {

using test::StepFrames;
using test::StepSeconds;
using testing::ElementsAre;
using Overlay = ImmersiveInGameDisplayAdDebugOverlay;
using Line = Overlay::ColoredLine;

// Drops the pass or fail mark, for tests where only the wording and order count.
std::vector<std::string> Texts(const std::vector<Line>& lines) {
  std::vector<std::string> texts;
  for (const Line& line : lines) texts.push_back(line.Text);
  return texts;
}

// A 3D ad of the desktop network, a metre wide, shown 3 m in front of the measuring camera and
// facing it.
struct SceneAd {
  // The load answers in a later frame, so the constructor steps until the ad is there; only then
  // can it be hung on the board, shown and given an overlay.
  SceneAd() {
    sdk.SetMeasureCamera(&camera);
    auto loader = sdk.CreateLoader({.unitId = "unit", .kind = ads::AdKind::Scene3D});
    // The callback holds this, so the struct must stay where it was built while the load runs.
    loader->onLoaded = [this](std::shared_ptr<ads::DisplayAd> loaded) { ad = loaded; };
    loader->Load();
    EXPECT_TRUE(test::StepUntil([this] { return ad != nullptr; }));
    board.SetLocalPosition({0, 0, 3});
    ad->SetParent(board);
    ad->Show();
    overlay = &board.Add<Overlay>();
  }
  // Needs an ad that has its object, which holds once the constructor is through.
  Node& Object() const { return *ad->Object(); }

  // Declared first, so that it is built before the other members and destroyed after them, the ad
  // included.
  ads::DesktopAdsSdk sdk;
  Camera& camera = Node::Create("GameCamera").Add<Camera>();
  Node& board = Node::Create("Board");
  std::shared_ptr<ads::DisplayAd> ad;
  Overlay* overlay = nullptr;
};

TEST(AdDebugOverlay, FindsTheAdObjectAdRootFirstThenByNameThenAnOnlyChild) {
  Node& holder = Node::Create("Holder");
  Overlay& overlay = holder.Add<Overlay>();
  EXPECT_EQ(overlay.FindAdObject(), nullptr);

  // An only child is taken whatever its name.
  Node& only = Node::Create("Poster", &holder);
  EXPECT_EQ(overlay.FindAdObject(), &only);

  // Depth first: the first child's descendants come before the second child's.
  Node& deep = Node::Create("IMMERSIVEINGAMEDISPLAY_3D", &Node::Create("Inner", &only));
  Node& other = Node::Create("Other", &holder);
  Node::Create("IMMERSIVEINGAMEDISPLAY_CANVAS", &other);
  EXPECT_EQ(overlay.FindAdObject(), &deep);

  // A direct child so named comes before any deeper one, and the name is matched at its start.
  Node::Create("immersiveingamedisplay_lower", &holder);
  Node::Create("AN_IMMERSIVEINGAMEDISPLAY", &holder);
  Node& direct = Node::Create("IMMERSIVEINGAMEDISPLAY_3D", &holder);
  EXPECT_EQ(overlay.FindAdObject(), &direct);

  // A root set by hand is returned as it is: its own name does not matter, and its well-named
  // child is not looked for.
  overlay.adRoot = &other;
  EXPECT_EQ(overlay.FindAdObject(), &other);

  // Two children, none named as an ad: nothing.
  Node& pair = Node::Create("Pair");
  Node::Create("A", &pair);
  Node::Create("B", &pair);
  EXPECT_EQ(pair.Add<Overlay>().FindAdObject(), nullptr);
}

TEST(AdDebugOverlay, ReportsEveryCheckOfAnAdInView) {
  SceneAd scene;
  scene.overlay->RefreshLines();
  const std::vector<Line>& lines = scene.overlay->Lines();
  // The area is matched by pattern, for its number depends on the screen; the other lines are
  // exact.
  EXPECT_THAT(
      Texts(lines),
      ElementsAre("Ad GO: IMMERSIVEINGAMEDISPLAY_3D active=True",
                  "Inspector: SceneViewabilityInspector (3D)", "Visible: OK | Visible",
                  "Angle: OK | Facing | seen 0 degrees off its front", "On Screen: OK | OnScreen",
                  testing::MatchesRegex("Area: OK \\| LargeEnough \\| [0-9.]+% of the screen"),
                  "Occlusion: OK | Unobstructed", "Viewability: Viewable",
                  "Clickability: Clickable | Clickable"));
  for (const Line& line : lines) EXPECT_EQ(line.Ok, true) << line.Text;
  // The inspector was added once, and is found again.
  scene.overlay->RefreshLines();
  EXPECT_EQ(scene.Object().GetAllInSubtree<ads::ViewabilityInspector>().size(), 1u);
}

TEST(AdDebugOverlay, FailingChecksAreRed) {
  SceneAd scene;
  // Turned away, behind a wall, and with clicks switched off.
  scene.board.SetLocalEuler({0, 180, 0});
  Node& wall = Node::Create("Wall");
  // Halfway between the camera at 0 and the ad at 3, and at 10 by 10 wide enough to cover it.
  wall.SetLocalPosition({0, 0, 1.5f});
  wall.Add<BoxCollider>().size = {10, 10, 0.1f};
  scene.Object().Get<BoxCollider>()->SetEnabled(false);
  scene.overlay->RefreshLines();
  const std::vector<Line>& lines = scene.overlay->Lines();
  ASSERT_EQ(lines.size(), 9u);
  // The checks are judged one by one: being visible still passes while the angle and the occlusion
  // fail.
  EXPECT_EQ(lines[2], (Line{"Visible: OK | Visible", true}));
  EXPECT_EQ(lines[3], (Line{"Angle: FAIL | TurnedAway | seen 180 degrees off its front", false}));
  EXPECT_EQ(lines[6], (Line{"Occlusion: FAIL | Occluded | behind Wall", false}));
  EXPECT_EQ(lines[7], (Line{"Viewability: Not Viewable", false}));
  EXPECT_EQ(
      lines[8],
      (Line{"Clickability: Not Clickable | ColliderDisabled | clicks are switched off", false}));

  // A hidden ad: its object reads inactive, and so does every check that needs it shown.
  scene.board.SetActive(false);
  scene.overlay->RefreshLines();
  EXPECT_EQ(scene.overlay->Lines()[0],
            (Line{"Ad GO: IMMERSIVEINGAMEDISPLAY_3D active=False", false}));
  EXPECT_EQ(scene.overlay->Lines()[2],
            (Line{"Visible: FAIL | Hidden | the ad's object is not shown", false}));
}

TEST(AdDebugOverlay, SaysWhatIsMissing) {
  Node& empty = Node::Create("Empty");
  Overlay& lonely = empty.Add<Overlay>();
  lonely.RefreshLines();
  // Without an object the report ends after this line. The Chinese says that it must be a child
  // object of this node.
  EXPECT_THAT(lonely.Lines(), ElementsAre(Line{"Ad GO: not found (需为本节点子物体)", false}));

  SceneAd scene;
  // With the switch off the overlay does not add an inspector, and the report stops where one
  // would be needed.
  scene.overlay->autoAddViewabilityInspector = false;
  scene.overlay->RefreshLines();
  EXPECT_THAT(
      Texts(scene.overlay->Lines()),
      ElementsAre("Ad GO: IMMERSIVEINGAMEDISPLAY_3D active=True",
                  "Inspector: SceneViewabilityInspector (3D)", "No ViewabilityInspector on ad."));

  // A network without inspectors; the newest network is the one asked.
  ads::DesktopAdsSdk plain;
  plain.script.offersInspectors = false;
  scene.overlay->RefreshLines();
  // The inspector type is looked up before an inspector is searched for, so this message comes in
  // place of the one above.
  EXPECT_THAT(scene.overlay->Lines(),
              ElementsAre(Line{"Ad GO: IMMERSIVEINGAMEDISPLAY_3D active=True", true},
                          Line{"ViewabilityInspector type resolve FAILED.", false}));
}

TEST(AdDebugOverlay, OnACanvasUsesTheCanvasInspectorInPlaceOfAnyOther) {
  ads::DesktopAdsSdk sdk;
  Node& canvas = Node::Create("AdCanvas");
  canvas.Add<Canvas>();
  Node& host = Node::Create("Host", &canvas);
  Node& ad = Node::Create("IMMERSIVEINGAMEDISPLAY_CANVAS", &host);
  // Puts the wrong kind of inspector on the ad first; the refresh has to take it off and add the
  // canvas one, leaving one in all.
  sdk.FindInspectorType(ads::kSceneInspectorTypeName)->add(ad);
  Overlay& overlay = host.Add<Overlay>();
  // No canvas rectangle: the viewability check throws, and the five lines still come, red.
  overlay.RefreshLines();
  // A failure in the first check does not stop the second: the clickability line still gives a
  // reason of its own. The Chinese word in the third line means "exception".
  EXPECT_THAT(Texts(overlay.Lines()),
              ElementsAre("Ad GO: IMMERSIVEINGAMEDISPLAY_CANVAS active=True",
                          "Inspector: CanvasViewabilityInspector (Canvas)",
                          "PerformViewabilityCheck 异常: IMMERSIVEINGAMEDISPLAY_CANVAS has no "
                          "canvas rectangle",
                          "Visible: FAIL | n/a", "Angle: FAIL | n/a", "On Screen: FAIL | n/a",
                          "Area: FAIL | n/a", "Occlusion: FAIL | n/a", "Viewability: Not Viewable",
                          "Clickability: Not Clickable | NoTouchArea | the ad's object takes no "
                          "touches"));
  const auto inspectors = ad.GetAllInSubtree<ads::ViewabilityInspector>();
  ASSERT_EQ(inspectors.size(), 1u);
  EXPECT_TRUE(sdk.FindInspectorType(ads::kCanvasInspectorTypeName)->isInstance(*inspectors[0]));
}

// An inspector whose clickability check fails as the network's own sometimes does.
class ThrowingInspector final : public ads::ViewabilityInspector {
 public:
  void PerformViewabilityCheck() override {
    // One passing result for all five checks, so that only the clickability check can go wrong.
    visibility_ = angle_ = onScreen_ = area_ = occlusion_ = ads::InspectionResult{true, "Viewable"};
  }
  ads::ClickabilityResult PerformClickabilityCheck() override {
    throw Error("collection was null");
  }
};

// The least a network must offer for the overlay: it reports full support and hands out the
// throwing inspector, while the remaining calls do nothing or return fixed values.
class ThrowingSdk final : public ads::AdsSdk {
 public:
  void Initialize(std::function<void(const ads::InitStatus*)>) override {}
  bool IsInitialized() const override { return true; }
  void RunOnMainThread(std::function<void()>) override {}
  std::string GraphicsDeviceKind() const override { return "GLES3"; }
  bool SupportsComputeShaders() const override { return true; }
  std::string Platform() const override { return "Test"; }
  bool IsDisplayAdsSupported() override { return true; }
  void InitializeDisplayAds(std::function<void()>) override {}
  void SetMeasureCamera(Camera*) override {}
  std::shared_ptr<ads::AdLoader> CreateLoader(ads::LoaderRequest) override { return nullptr; }
  // Answers to the scene inspector's name alone. The pointer leads to a member, so it is valid
  // only as long as this network is.
  const ads::InspectorType* FindInspectorType(std::string_view name) const override {
    return name == ads::kSceneInspectorTypeName ? &type : nullptr;
  }

  ads::InspectorType type{
      .fullName = ads::kSceneInspectorTypeName,
      .name = "ThrowingInspector",
      .isInstance = [](const Component& c) { return dynamic_cast<const ThrowingInspector*>(&c); },
      .add = [](Node& node) -> ads::ViewabilityInspector& {
        return node.Add<ThrowingInspector>();
      }};
};

TEST(AdDebugOverlay, AThrowingClickabilityCheckStillReportsViewability) {
  ThrowingSdk sdk;
  Node& board = Node::Create("Board");
  Node::Create("IMMERSIVEINGAMEDISPLAY_3D", &board);
  Overlay& overlay = board.Add<Overlay>();
  overlay.RefreshLines();
  const std::vector<Line>& lines = overlay.Lines();
  // Object, inspector, the error and its hint, five checks and the viewability verdict make ten;
  // the clickability line is left out, since that check gave no result.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[2], (Line{"PerformClickabilityCheck 异常: collection was null", false}));
  // The Chinese tells the reader that this mostly comes from a null collection inside the SDK,
  // does not affect showing ads, and can be ignored or avoided by turning the overlay off.
  EXPECT_EQ(lines[3],
            (Line{"（多为 SDK 内部 collection=null，不影响广告展示；可忽略或关 DebugOverlay）"}));
  EXPECT_EQ(lines[4], (Line{"Visible: OK | Viewable", true}));
  EXPECT_EQ(lines[9], (Line{"Viewability: Viewable", true}));
  EXPECT_EQ(Overlay::SupportLine(), (Line{"SDK Supported: True | compute: True", true}));
}

TEST(AdDebugOverlay, DrawsAndPollsOnlyWithBothSwitchesOn) {
  SceneAd scene;
  Overlay& overlay = *scene.overlay;
  struct Case {
    bool show;
    bool force;
  };
  // Three of the four settings of the two switches; the fourth, both on, follows below.
  for (const Case& c : {Case{true, false}, Case{false, true}, Case{false, false}}) {
    overlay.showOverlay = c.show;
    overlay.forceShowInRelease = c.force;
    StepSeconds(1.5);
    EXPECT_EQ(overlay.PanelNode(), nullptr) << c.show << c.force;
    EXPECT_TRUE(overlay.Lines().empty());
  }

  // It polls on real time, also while play is frozen.
  Time::SetScale(0);
  overlay.showOverlay = overlay.forceShowInRelease = true;
  // A single step is enough: the first report does not wait for the polling interval.
  StepFrames();
  ASSERT_NE(overlay.PanelNode(), nullptr);
  ASSERT_EQ(overlay.Lines().size(), 9u);
  scene.board.SetLocalEuler({0, 180, 0});
  // After 0.8 s the old angle still stands, after 1.2 s the new one is in, so the interval lies
  // between the two.
  StepSeconds(0.8);
  EXPECT_EQ(overlay.Lines()[3].Ok, true);
  StepSeconds(0.4);
  EXPECT_EQ(overlay.Lines()[3].Ok, false);

  // The box is at least 320 pixels wide, and at most the set share of the screen high.
  overlay.guiRect.width = 100;
  overlay.fontSize = 60;
  overlay.maxScreenHeightFraction = 0.5f;
  StepFrames();
  const auto* box = overlay.PanelNode()->Find("Box")->Get<Sprite>();
  // Sizes are kept in units of the interface and have to be turned into pixels before they are
  // compared.
  const Vec2 pixels = box->Size() * Ui::PixelsPerUnit();
  EXPECT_NEAR(pixels.x, 320, 0.01f);
  EXPECT_NEAR(pixels.y, 0.5f * Screen::Height(), 0.01f);
  // In the face that has the Chinese of the network's diagnostics, at the size asked for.
  const auto labels = overlay.PanelNode()->GetAllInSubtree<Label>();
  // Twelve labels against nine lines in the report: the title and two more are drawn besides.
  ASSERT_EQ(labels.size(), 12u);
  EXPECT_EQ(labels[0]->Text(), "=== Immersive Ad Debug ===");
  EXPECT_EQ(labels[0]->format.font, Overlay::kFont);
  EXPECT_NEAR(labels[11]->format.fontSize * Ui::PixelsPerUnit(), 60, 0.01f);

  // One switch off is enough to take the panel away again, in the next step.
  overlay.showOverlay = false;
  StepFrames();
  EXPECT_EQ(overlay.PanelNode(), nullptr);
  Time::SetScale(1);
}

TEST(AdDebugOverlay, TheManagerLineNeedsTheManagerInitialisedWithItsCamera) {
  // Green needs all three parts; the steps below supply them one at a time: the manager, its
  // start, its camera.
  EXPECT_EQ(Overlay::ManagerLine(), (Line{"Mgr: missing | Init: no | MeasureCam: null", false}));
  test::AdLibrary library({});
  library.root.SetActive(true);
  EXPECT_EQ(Overlay::ManagerLine(), (Line{"Mgr: OK | Init: no | MeasureCam: null", false}));
  library.Start();
  library.manager.SetMeasureCamera(&Node::Create("GameCamera").Add<Camera>());
  EXPECT_EQ(Overlay::ManagerLine(), (Line{"Mgr: OK | Init: yes | MeasureCam: GameCamera", true}));

  // The desktop has no compute shaders, so its support line is never green.
  EXPECT_EQ(Overlay::SupportLine(), (Line{"SDK Supported: True | compute: False", false}));
  // A support query that throws is reported as False and does not escape from the overlay.
  library.sdk.script.supportQueryThrows = true;
  EXPECT_EQ(Overlay::SupportLine(), (Line{"SDK Supported: False | compute: False", false}));
}

}  // namespace
}  // namespace dw
