// Errands that take the bot to people who move: a captive to free, a receiver to hand over to.
#pragma once

#include <functional>

#include "play/bot/bot.h"

namespace dw {
class Node;
}

namespace dw::test {

// Mounts where his horse can come to him: in the open scenes, and when it is not too far behind.
void Saddle(Bot& bot);

// Walks up to whoever `person` names, planning the way again as he moves, until he is within
// `within` metres or `done` holds. He may be gone for a moment, as while his model is built.
void Reach(Bot& bot, const std::function<Node*()>& person, float within,
           const std::function<bool()>& done = {});

// Reaches the person and taps the action button beside him, which frees a captive.
void Free(Bot& bot, const std::function<Node*()>& captive);

}  // namespace dw::test
