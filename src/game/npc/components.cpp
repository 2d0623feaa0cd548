#include "game/npc/components.h"

#include "engine/scene/template.h"
#include "game/npc/common/enemy_pool.h"
#include "game/npc/cowboys/cowboy.h"
#include "game/npc/horses/horse.h"

namespace dw {

void RegisterNpcComponents() {
  RegisterComponents<EnermyGC>();
  RegisterLogicKind<Cowboy>(PlayerBaseType::Cowboy, CowboyStates::Init::Instance());
  RegisterLogicKind<Horse>(PlayerBaseType::Horse, HorseStates::Init::Instance());
}

}  // namespace dw
