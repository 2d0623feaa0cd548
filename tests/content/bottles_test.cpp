#include "content/shipped_tables.h"
#include "engine/scene/template.h"
#include "game/data/loot.h"

namespace dw::test {
namespace {

// The table holds plain coordinates, so a perch that moves in the layout would leave one in the
// air.
TEST_F(ShippedTables, TheVillagesBottlesStandOnTheirPerches) {
  const Node& village = Template::Load("Places/NoviceVillage").Instantiate();
  ForEachRow<CollectableLoader>([&](const CollectableOriData& bottle) {
    if (bottle.gameScene != GameScenes::NoviceVillage) return;
    const Node* perch = village.Find(fmt::format("Bottles/{}", bottle.ID));
    ASSERT_TRUE(perch);
    EXPECT_LT(glm::distance(perch->Position(), bottle.Position()), .03f);
  });
}

}  // namespace
}  // namespace dw::test
