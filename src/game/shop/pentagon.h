// The five-spoke chart of a gun's power, magazine, reload, fire rate and range, and the panel that
// holds it with the upgrade button. The chart is a fan of triangles with a mitred outline, painted
// straight into the interface.
#pragma once

#include <array>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/widget.h"

namespace dw {

class UI_Shop;

// The corners of a filled chart of n spokes: the first points up and the rest go round towards +x.
// Each length in [0, 1] is a fraction of `maxLength`. Corner 0 is the centre.
std::vector<Vec3> ChartVertices(const std::vector<float>& lengths, float maxLength);

// The quads of an outline through closed points, four corners each in the order s + h·d, s - h·d,
// e + h·d, e - h·d, with neighbouring quads meeting in mitred joints.
std::vector<std::array<Vec3, 4>> EdgeQuads(const std::vector<Vec3>& points, float width);

// The chart's spokes, each in [0.1, 1], for a gun row.
std::array<float, 5> GunChartLengths(int gunRowID);

class UI_Shop_GunPentagon final : public Widget {
 public:
  void Describe(Fields& fields) override;
  void Paint(Painter& painter) override;

  // Builds the fill and the outline, and shows them.
  void GeneratePentagon(const std::vector<float>& lengths);
  void DestroyPentagon();
  const std::vector<Vec3>& Vertices() const { return vertices_; }

  float maxLength = 0.22f;  // of a full spoke, in fractions of the widget's height
  float width = 0.005f;     // of the outline, likewise
  Colour fillColour{0.83f, 0.66f, 0.2f, 0.85f};
  Colour edgeColour{0.16f, 0.48f, 0.2f, 1};
  Colour frameColour{1, 0.95f, 0.84f, 0.35f};

 private:
  std::vector<Vec3> vertices_;
  std::vector<std::array<Vec3, 4>> edge_;
};

class UI_Shop_Pentagon final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Show(int gunKindID);
  void Hide();
  void UpdatePentagon(int gunKindID);
  void EnableButtons() { buttonUpgrade->SetEnabled(true); }
  void DisableButtons() { buttonUpgrade->SetEnabled(false); }

  Ref<UI_Shop> uiShop;
  Ref<UI_Shop_GunPentagon> uiPentagon;
  Ref<Button> buttonUpgrade;
  int gunID = 0;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  static bool IsHintShowing();
  static void CloseHint();
};

}  // namespace dw
