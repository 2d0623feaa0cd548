#pragma once

namespace dw {

// Lets the folders below reach the outfit of whichever game controller is in play.
void ProvideOutfitService();

}  // namespace dw
