// The desktop host's own screens, from the templates under Host/. Each lies over the game, outlives
// scene loads, swallows the game's input, and destroys itself when it is answered. Enter accepts
// and Escape dismisses.
#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace dw {

// Called once, unless the sheet is destroyed from outside.
using SheetAnswer = std::function<void(bool accepted)>;

Node& ShowPurchaseSheet(std::string_view product, SheetAnswer onAnswer);
// Accepts by itself when it has run its time.
Node& ShowVideoCard(SheetAnswer onAnswer);
Node& ShowNotice(std::string_view title, std::string_view text);

// Whether one of them waits for an answer.
bool IsSheetShowing();

void RegisterHostComponents();

}  // namespace dw
