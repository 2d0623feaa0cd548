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

using EdgeQuad = std::array<Vec3, 4>;

// The outline of a chart: a quad along each edge of a closed run of points.
struct TestMeshEdge {
  // Four corners a quad, in the order s + h·d, s - h·d, e + h·d, e - h·d, where neighbouring quads
  // meet in mitred joints.
  std::vector<EdgeQuad> CreateEdge(const std::vector<Vec3>& points) const;

  float width = 0.1f;
};

// The filled chart, a fan of triangles about its centre.
struct TestMeshCreator {
  // Corner 0 is the centre; the first spoke points up and the rest go round towards +x. Each
  // length in [0, 1] is a fraction of `maxLength`. Also builds the outline.
  std::vector<Vec3> GengerateMesh(const std::vector<float>& lengths);

  float maxLength = 0.22f;
  TestMeshEdge meshEdge;
  std::vector<EdgeQuad> edge;  // of the last mesh
};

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
  const std::vector<EdgeQuad>& Edge() const { return meshCreator.edge; }

  // Lengths are in fractions of the widget's height.
  TestMeshCreator meshCreator{.maxLength = 0.22f, .meshEdge = {.width = 0.005f}};
  Colour fillColour{0.83f, 0.66f, 0.2f, 0.85f};
  Colour edgeColour{0.16f, 0.48f, 0.2f, 1};
  Colour frameColour{1, 0.95f, 0.84f, 0.35f};

 private:
  std::vector<Vec3> vertices_;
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

  bool hintWaits_ = false;  // the upgrade hint is due, under a window that covers the shop
};

}  // namespace dw
