#include "game/missions/population/population.h"

namespace dw {

void Population::InitNoTaskingAnimal() {}
void Population::InitNoTaskingNpc() {}
void Population::InitNoPermanentNpc() {}
void Population::InitCollectableBox() {}
void Population::HideNonNpcAndPolice() {}
void Population::RecoverNonNpcAndPolice() {}
void Population::PlayerAttackedNpc(Vec3) {}
void Population::KilledAI(Player&) {}
Player* Population::GetNonTaskPerNpc(ModelBonesType) const { return nullptr; }
void Population::DestroyAllNonTaskBox() {}
void Population::GenerateCollectableBottle(const CollectableOriData&) {}

}  // namespace dw
