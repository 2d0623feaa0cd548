/*
 * Places the active children in rows from the top left, skipping inactive ones so that they leave
 * no gaps.
 */
#include "engine/ui/grid.h"

namespace dw {

void Grid::Describe(Fields& fields) {
  fields("cellSize", cellSize)("columns", columns)("centred", centred);
}

void Grid::Reposition() {
  std::vector<Node*> cells = GetNode().Children();
  std::erase_if(cells, [](const Node* cell) { return !cell->IsActive(); });
  const int count = static_cast<int>(cells.size());
  if (count == 0) return;

  const int perRow = columns > 0 ? std::min(columns, count) : count;
  // Five cells in 3 columns give an origin of (1, 0.5), so cells of 100 start at (-100, 50).
  const Vec2 origin = centred ? Vec2(perRow - 1, (count - 1) / perRow) / 2.f : Vec2(0);
  for (int i = 0; i < count; ++i) {
    const Vec2 place = (Vec2(i % perRow, i / perRow) - origin) * cellSize;
    cells[i]->SetLocalPosition({place.x, -place.y, 0});
  }
}

}  // namespace dw
