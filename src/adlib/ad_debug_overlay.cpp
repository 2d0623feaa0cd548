/*
 * Shows on screen whether a display ad passes the ad network's viewability and clickability
 * checks. At each poll RefreshLines finds the ad, picks the inspector type for a canvas or for the
 * 3D scene, finds or adds such an inspector, and stores its results as lines. Draw runs every
 * frame, puts the manager and support lines above the stored ones, and lays them all out in a
 * scrolling panel. The panel is built on the first draw, hidden while the overlay is off, and
 * destroyed with the component. The resolved inspector types are kept until the SDK's serial
 * changes.
 */
#include "adlib/ad_debug_overlay.h"

#include <algorithm>
#include <exception>

#include "adlib/in_game_ad_mgr.h"
#include "adlib/texts.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "platform/ads_sdk/ads_sdk.h"

namespace dw {
namespace {

using Line = ImmersiveInGameDisplayAdDebugOverlay::ColoredLine;

// Above every window, the tutorial's and the ads' own.
constexpr int kPanelDepth = 1'000'000;
constexpr Colour kBoxColour{0, 0, 0, 0.72f};
// In pixels: the panel's inner margin, the room of its scroll bar, and the label's padding.
constexpr float kMargin = 12;
constexpr float kScrollBarRoom = 22;
constexpr float kPadLeft = 4;
constexpr float kPadRight = 4;
constexpr float kPadTop = 4;
constexpr float kPadBottom = 6;
constexpr float kLineGap = 8;

// The first direct child named as the network names its ads, else the same in each child in turn.
Node* FindNamedAd(const Node& node) {
  const std::vector<Node*> children = node.Children();
  for (Node* child : children) {
    if (child->Name().starts_with(ads::DisplayAd::kObjectPrefix)) return child;
  }
  // Goes down one child at a time, so a match deep under the first child is found before a
  // shallower one under the second.
  for (Node* child : children) {
    if (Node* found = FindNamedAd(*child)) return found;
  }
  return nullptr;
}

// The network's own test decides whether the component is of the wanted kind; the cast then gives
// access to the common interface. A null component or another kind gives null.
ads::ViewabilityInspector* AsInspector(Component* component, const ads::InspectorType& type) {
  return component && type.isInstance(*component)
             ? dynamic_cast<ads::ViewabilityInspector*>(component)
             : nullptr;
}

ads::ViewabilityInspector* InspectorOn(const Node& node, const ads::InspectorType& type) {
  for (Component* component : node.Components()) {
    if (auto* inspector = AsInspector(component, type)) return inspector;
  }
  return nullptr;
}

// The check's line, and whether it passed. A missing result failed.
bool AddCheckLine(std::vector<Line>& lines, std::string_view label,
                  const std::optional<ads::InspectionResult>& result) {
  // A line passes only with a result that is present and viewable, and the text shows "n/a" for
  // the status when there is no result.
  const bool viewable = result && result->IsViewable;
  std::string text =
      fmt::format("{}: {} | {}", label, viewable ? "OK" : "FAIL", result ? result->Status : "n/a");
  if (result && !result->Message.empty()) text += " | " + result->Message;
  lines.push_back({std::move(text), viewable});
  return viewable;
}

}  // namespace

void ImmersiveInGameDisplayAdDebugOverlay::ScreenArea::Describe(Fields& fields) {
  fields("x", x)("y", y)("width", width)("height", height);
}

// Ok has three states: empty for plain information, drawn white, then passed and failed with a
// colour each.
Colour ImmersiveInGameDisplayAdDebugOverlay::ColourOf(const ColoredLine& line) {
  if (!line.Ok) return kWhite;
  return *line.Ok ? s_ColorOk : s_ColorBad;
}

void ImmersiveInGameDisplayAdDebugOverlay::Describe(Fields& fields) {
  fields("adRoot", adRoot)("showOverlay", showOverlay)("forceShowInRelease", forceShowInRelease)(
      "pollInterval", pollInterval)("guiRect", guiRect)(
      "maxScreenHeightFraction", maxScreenHeightFraction)("fontSize", fontSize)(
      "autoAddViewabilityInspector", autoAddViewabilityInspector);
}

// An assigned adRoot wins, then a node found by its name. An only child is accepted whatever it is
// called, but with several unnamed candidates the answer is null.
Node* ImmersiveInGameDisplayAdDebugOverlay::FindAdObject() const {
  if (adRoot) return adRoot.Get();
  if (Node* found = FindNamedAd(GetNode())) return found;
  return GetNode().ChildCount() == 1 ? &GetNode().Child(0) : nullptr;
}

// Once for each network, which is once for the whole run of the game.
void ImmersiveInGameDisplayAdDebugOverlay::ResolveTypes() {
  const ads::AdsSdk* sdk = ads::AdsSdk::Current();
  const uint64_t serial = sdk ? sdk->Serial() : 0;
  if (s_TypesResolved && s_TypesResolvedFor == serial) return;
  // Stays false while there is no SDK, so the lookup is repeated until one appears. After that,
  // only a different serial causes another.
  s_TypesResolved = sdk != nullptr;
  s_TypesResolvedFor = serial;
  s_Inspector3DType = sdk ? sdk->FindInspectorType(ads::kSceneInspectorTypeName) : nullptr;
  s_InspectorCanvasType = sdk ? sdk->FindInspectorType(ads::kCanvasInspectorTypeName) : nullptr;
}

// Each missing prerequisite adds a failed line and ends the list there, so the last line names
// what stopped the checks.
void ImmersiveInGameDisplayAdDebugOverlay::RefreshLines() {
  m_Lines.clear();
  Node* ad = FindAdObject();
  if (!ad) {
    Bad("Ad GO: not found (需为本节点子物体)");
    return;
  }
  m_Lines.push_back(
      {fmt::format("Ad GO: {} active={}", ad->Name(), ad_texts::Bool(ad->IsLive())), ad->IsLive()});

  ResolveTypes();
  if (!s_Inspector3DType && !s_InspectorCanvasType) {
    Bad("ViewabilityInspector type resolve FAILED.");
    return;
  }
  const bool onCanvas = ad->GetInParents<Canvas>() != nullptr;
  // On a canvas the 3D type stands in when the canvas type is missing. The reverse does not hold:
  // off a canvas, with only the canvas type known, wanted is null and the line reads "Inspector:
  // null (3D)".
  const ads::InspectorType* wanted =
      onCanvas && s_InspectorCanvasType ? s_InspectorCanvasType : s_Inspector3DType;
  m_Lines.push_back({std::string("Inspector: ") + (wanted ? wanted->name : "null") +
                         (onCanvas ? " (Canvas)" : " (3D)"),
                     wanted != nullptr});

  ads::ViewabilityInspector* inspector = wanted ? FindInspector(*ad, *wanted) : nullptr;
  if (!inspector) {
    Bad("No ViewabilityInspector on ad.");
    return;
  }
  RunChecks(*inspector);
}

// Looks on the ad's own node first, then below it, and adds an inspector only when neither has one
// and autoAddViewabilityInspector allows it. Null is reported by the caller as a failed line.
ads::ViewabilityInspector* ImmersiveInGameDisplayAdDebugOverlay::FindInspector(
    Node& ad, const ads::InspectorType& wanted) {
  if (auto* own = InspectorOn(ad, wanted)) return own;
  std::vector<Node*> below = ad.Subtree();
  // Subtree lists its starting node first, and that one was searched above.
  below.erase(below.begin());  // the ad itself
  for (const Node* node : below) {
    if (auto* found = InspectorOn(*node, wanted)) return found;
  }
  if (!autoAddViewabilityInspector) return nullptr;
  // An inspector of the other kind would judge the ad wrongly.
  for (const Node* node : ad.Subtree()) {
    for (Component* component : node->Components()) {
      for (const ads::InspectorType* type : {s_Inspector3DType, s_InspectorCanvasType}) {
        if (type && type != &wanted && type->isInstance(*component)) {
          Destroy(component);
          // Ends the loop over types, so a component that matched both would not be destroyed
          // twice.
          break;
        }
      }
    }
  }
  try {
    return &wanted.add(ad);
  } catch (const std::exception& error) {
    LogWarning("[ImmersiveAdDebug] the inspector could not be added: {}", error.what());
    return nullptr;
  }
}

// An exception in either check becomes a failed line instead of leaving the update, and the five
// viewability results are read in any case.
void ImmersiveInGameDisplayAdDebugOverlay::RunChecks(ads::ViewabilityInspector& inspector) {
  try {
    inspector.PerformViewabilityCheck();
  } catch (const std::exception& error) {
    Bad(fmt::format("PerformViewabilityCheck 异常: {}", error.what()));
  }
  // Remains empty if the check throws, and then no clickability line is added at the end.
  std::optional<ads::ClickabilityResult> clickability;
  try {
    clickability = inspector.PerformClickabilityCheck();
  } catch (const std::exception& error) {
    Bad(fmt::format("PerformClickabilityCheck 异常: {}", error.what()));
    // Given without Ok, so it shows as a plain note and not as a failure.
    m_Lines.push_back(
        {"（多为 SDK 内部 collection=null，不影响广告展示；可忽略或关 DebugOverlay）"});
  }

  bool viewable = AddCheckLine(m_Lines, "Visible", inspector.VisibilityCheckResult());
  // Unlike &&, the &= operator always evaluates its right side, so every check gets its line even
  // after one has failed.
  viewable &= AddCheckLine(m_Lines, "Angle", inspector.AngleCheckResult());
  viewable &= AddCheckLine(m_Lines, "On Screen", inspector.AdOnScreenCheckResult());
  viewable &= AddCheckLine(m_Lines, "Area", inspector.AreaCheckResult());
  viewable &= AddCheckLine(m_Lines, "Occlusion", inspector.OcclusionCheckResult());
  m_Lines.push_back(
      {fmt::format("Viewability: {}", viewable ? "Viewable" : "Not Viewable"), viewable});

  if (!clickability) return;
  const std::string& status = clickability->Status;
  // Letter case is ignored, and any other status counts as not clickable; the line shows the
  // status as received.
  const bool clickable = ToLower(status) == "clickable";
  std::string text =
      fmt::format("Clickability: {} | {}", clickable ? "Clickable" : "Not Clickable", status);
  if (!clickability->Message.empty()) text += " | " + clickability->Message;
  m_Lines.push_back({std::move(text), clickable});
}

// Passes only when the manager exists, is initialised and has a measuring camera. The text names
// each separately, so a failed line shows which one is lacking.
Line ImmersiveInGameDisplayAdDebugOverlay::ManagerLine() {
  const ImmersiveInGameAdMgr* manager = ImmersiveInGameAdMgr::Instance();
  const bool initialised = manager && manager->IsInitialized();
  const Camera* camera = manager ? manager->MeasureCamera() : nullptr;
  return {fmt::format("Mgr: {} | Init: {} | MeasureCam: {}", manager ? "OK" : "missing",
                      initialised ? "yes" : "no", camera ? camera->GetNode().Name() : "null"),
          manager && initialised && camera};
}

Line ImmersiveInGameDisplayAdDebugOverlay::SupportLine() {
  ads::AdsSdk* sdk = ads::AdsSdk::Current();
  bool supported = false;
  try {
    supported = sdk && sdk->IsDisplayAdsSupported();
  } catch (const std::exception&) {
    // Reads as unsupported.
  }
  // Asked apart from the support test, so it is still reported when that test throws.
  const bool compute = sdk && sdk->SupportsComputeShaders();
  return {fmt::format("SDK Supported: {} | compute: {}", ad_texts::Bool(supported),
                      ad_texts::Bool(compute)),
          supported && compute};
}

// Gives the panel only while it is active; one that is hidden counts as none.
Node* ImmersiveInGameDisplayAdDebugOverlay::PanelNode() const {
  return panel_ && panel_->IsActive() ? panel_.Get() : nullptr;
}

void ImmersiveInGameDisplayAdDebugOverlay::OnUpdate() {
  if (!ShouldDraw()) {
    // Hidden and not destroyed, so that showing it again reuses the nodes and labels.
    if (panel_) panel_->SetActive(false);
    return;
  }
  m_PollTimer -= Time::RealDelta();
  if (m_PollTimer <= 0) {
    // The lower bound keeps a pollInterval of zero or less from running the checks every frame.
    m_PollTimer = std::max(pollInterval, kShortestPoll);
    RefreshLines();
  }
  Draw();
}

void ImmersiveInGameDisplayAdDebugOverlay::OnDisable() {
  if (panel_) panel_->SetActive(false);
}

void ImmersiveInGameDisplayAdDebugOverlay::OnDestroy() {
  // The panel was created without a parent, so it would not go away together with this component's
  // node.
  if (panel_) Destroy(panel_.Get());
}

Node& ImmersiveInGameDisplayAdDebugOverlay::BuildPanel() {
  Node& root = Node::Create("AdDebugOverlay");
  root.Add<Panel>().SetDepth(kPanelDepth);
  Node& box = Node::Create("Box", &root);
  auto& shade = box.Add<Sprite>();
  shade.SetSprite("white");
  shade.pivot = Pivot::TopLeft;
  shade.SetColour(kBoxColour);
  box_ = &shade;
  // The frame stays where it is put; the view inside moves as it scrolls.
  Node& frame = Node::Create("Frame", &root);
  Node& view = Node::Create("View", &frame);
  view_ = &view.Add<Panel>();
  auto& scroll = view.Add<ScrollView>();
  scroll.movement = ScrollMovement::Vertical;
  scroll.dragEffect = DragEffect::Momentum;
  Node& content = Node::Create("Content", &view);
  content_ = &content.Add<Widget>();
  content_->pivot = Pivot::TopLeft;
  panel_ = &root;
  // Labels remembered from an earlier panel do not belong to this one; Draw creates new ones as it
  // needs them.
  labels_.clear();
  return root;
}

void ImmersiveInGameDisplayAdDebugOverlay::Draw() {
  // Also rebuilds the panel if the earlier one no longer exists.
  Node& root = panel_ ? *panel_ : BuildPanel();
  root.SetActive(true);
  const float perUnit = Ui::PixelsPerUnit();
  // The layout is reckoned in pixels and converted where a node or widget is set: with 2 pixels to
  // a unit, 30 pixels become 15 units.
  const auto units = [perUnit](float pixels) { return pixels / perUnit; };

  std::vector<Line> lines{{kHeader}, ManagerLine(), SupportLine()};
  lines.insert(lines.end(), m_Lines.begin(), m_Lines.end());

  const float width = std::max(guiRect.width, kLeastWidth);
  // A width of 400 leaves 400 - 24 - 22 = 354 pixels, of which the label's padding takes another
  // 8.
  const float textWidth = width - 2 * kMargin - kScrollBarRoom;
  Node& content = content_->GetNode();
  // One label per line is kept and reused, so in a steady state no nodes are created or destroyed.
  while (labels_.size() < lines.size()) {
    Node& node = Node::Create(fmt::format("Line{}", labels_.size()), &content);
    auto& label = node.Add<Label>();
    label.pivot = Pivot::TopLeft;
    labels_.push_back(&label);
  }
  while (labels_.size() > lines.size()) {
    Destroy(&labels_.back()->GetNode());
    labels_.pop_back();
  }
  // The style depends on the font size and the pixel scale, so it is rebuilt only when one of them
  // changes.
  if (m_LabelStyleFontSize != fontSize || m_LabelStylePerUnit != perUnit) {
    m_LabelStyle = {.font = kFont,
                    .fontSize = units(float(fontSize)),
                    .align = TextAlign::Left,
                    .wrap = true,
                    .shrink = false};
    m_LabelStyleFontSize = fontSize;
    m_LabelStylePerUnit = perUnit;
  }

  float top = 0;  // pixels down from the content's top
  for (size_t i = 0; i < lines.size(); ++i) {
    Label& label = *labels_[i];
    label.format = m_LabelStyle;
    label.SetText(lines[i].Text);
    label.SetColour(ColourOf(lines[i]));
    // Only the width is given. The height is read back below, after style, text and width are set,
    // because wrapping determines it.
    label.SetSize({units(textWidth - kPadLeft - kPadRight), 0});
    // Positions count upwards while the lines run down, hence the minus sign.
    label.GetNode().SetLocalPosition({units(kPadLeft), -units(top + kPadTop), 0});
    // A label 20 pixels high moves the next line down by 20 + 4 + 6 + 8 = 38.
    top += label.Size().y * perUnit + kPadTop + kPadBottom + kLineGap;
  }
  // Leaves spare room below the last line: with a font size of 16 and 10 stored lines, 48 + 100 =
  // 148 pixels.
  const float scrollHeight = top + float(fontSize) * 3 + float(m_Lines.size()) * 10;
  // The box fits its content until it reaches the given fraction of the screen height; beyond that
  // the content scrolls.
  const float height =
      std::min(scrollHeight + 2 * kMargin, maxScreenHeightFraction * float(Screen::Height()));

  // guiRect.y is measured down from the top of the screen, so it is flipped first: y 20 on a
  // screen 1080 high becomes 1060.
  const Vec2 corner = Ui::ToUnits({guiRect.x, float(Screen::Height()) - guiRect.y});
  root.SetLocalPosition({corner, 0});
  box_->SetSize({units(width), units(height)});
  view_->GetNode().Parent()->SetLocalPosition({units(kMargin), -units(kMargin), 0});
  const Vec2 clip{units(width - 2 * kMargin), units(height - 2 * kMargin)};
  view_->clipSize = clip;
  // The clip area starts at the view's origin and extends right and down, so a clip of 300 by 200
  // has its centre at 150, -100.
  view_->clipCentre = {clip.x / 2, -clip.y / 2};
  content_->SetSize({units(textWidth + kScrollBarRoom), units(scrollHeight)});
}

}  // namespace dw
