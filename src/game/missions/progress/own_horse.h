// The player's horse stands in for a mission's once he has mounted that.
#pragma once

namespace dw {

// Without a clip. Nothing happens when he is on foot.
void DismountAtOnce();
// Gives the horse its own coat, layer and figures again.
void RestoreOwnHorse();

}  // namespace dw
