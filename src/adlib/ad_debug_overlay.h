// A developer's panel for one in-game display ad: put it on the node above the ad (or point
// `adRoot` at the ad's object) and switch both `showOverlay` and `forceShowInRelease` on. About
// once a second, on real time, it asks the ads network's viewability inspector how the ad stands,
// and it lists the answers in green and red, with the state of the in-game ad manager, in a
// scrollable panel at the top left of the screen. With its switches as they come, it draws nothing
// and asks nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text/text_layout.h"

namespace dw {

class Label;
class Node;
class Panel;
class Widget;

namespace ads {
class ViewabilityInspector;
struct InspectorType;
}  // namespace ads

class ImmersiveInGameDisplayAdDebugOverlay final : public Component {
 public:
  // In screen pixels from the top left.
  struct ScreenArea {
    void Describe(Fields& fields);

    float x = 8;
    float y = 8;
    float width = 720;
    float height = 0;  // worked out from the lines
  };

  struct ColoredLine {
    bool operator==(const ColoredLine&) const = default;

    std::string Text;
    std::optional<bool> Ok;  // green, red, or white when unset
  };

  static constexpr Colour s_ColorOk{0.45f, 1, 0.5f, 1};
  static constexpr Colour s_ColorBad{1, 0.38f, 0.38f, 1};
  static constexpr float kShortestPoll = 0.25f;
  static constexpr float kLeastWidth = 320;
  static constexpr char kHeader[] = "=== Immersive Ad Debug ===";
  // The font that also has the CJK glyphs of the network's diagnostics.
  static constexpr char kFont[] = "Debug";

  static Colour ColourOf(const ColoredLine& line);

  void Describe(Fields& fields) override;

  bool ShouldDraw() const { return showOverlay && forceShowInRelease; }
  // `adRoot`, or else the ad's object found below this node; null when there is none.
  Node* FindAdObject() const;
  // Asks the inspector again; the answers replace the stored lines.
  void RefreshLines();
  const std::vector<ColoredLine>& Lines() const { return m_Lines; }
  // These two are asked afresh whenever the panel is drawn.
  static ColoredLine ManagerLine();
  static ColoredLine SupportLine();

  // The panel's node while it is drawn, else null.
  Node* PanelNode() const;

  Ref<Node> adRoot;
  bool showOverlay = true;
  bool forceShowInRelease = false;
  float pollInterval = 1;  // seconds; at least kShortestPoll
  ScreenArea guiRect;
  float maxScreenHeightFraction = 0.92f;
  int fontSize = 26;  // pixels
  bool autoAddViewabilityInspector = true;

 private:
  // The network's inspector types, looked up once for each network.
  static void ResolveTypes();
  static inline bool s_TypesResolved = false;
  static inline uint64_t s_TypesResolvedFor = 0;  // the network's serial
  static inline const ads::InspectorType* s_Inspector3DType = nullptr;
  static inline const ads::InspectorType* s_InspectorCanvasType = nullptr;

  void OnUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;

  ads::ViewabilityInspector* FindInspector(Node& ad, const ads::InspectorType& wanted);
  void RunChecks(ads::ViewabilityInspector& inspector);
  void Draw();
  Node& BuildPanel();
  void Bad(std::string text) { m_Lines.push_back({std::move(text), false}); }

  // Made again when the font size, or the screen's height, changes.
  TextFormat m_LabelStyle;
  int m_LabelStyleFontSize = -1;
  float m_LabelStylePerUnit = 0;
  std::vector<ColoredLine> m_Lines;
  float m_PollTimer = 0;
  Ref<Node> panel_;
  Ref<Widget> box_;
  Ref<Panel> view_;
  Ref<Widget> content_;
  std::vector<Ref<Label>> labels_;
};

}  // namespace dw
