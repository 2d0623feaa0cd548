#pragma once

namespace dw {

// Marks the whole tutorial as done. It reaches the store at the next save point.
void FinishedTutorial();

}  // namespace dw
