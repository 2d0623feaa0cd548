// What several of the HUD's controls ask of the shop and tell the tutorial.
#pragma once

#include "game/core/message_types.h"
#include "game/core/windows.h"

namespace dw {

// When there is no shop, as on the weakest tier, tells the player so and gives true.
bool RefusesShop();
void OpenShop(ShopWindow page);

bool IsInTutorial();
// These do nothing once the tutorial is over.
void TellTutorial(FSMMessageType message);
// A window has been opened: the tutorial either waits for that, or takes its words out of the way.
void TellTutorialOfWindow(bool lessonIsOver, FSMMessageType message);
void TellTutorialOfShop();

}  // namespace dw
