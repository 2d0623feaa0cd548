#pragma once

namespace dw {

// The gun that the tutorial hands out.
constexpr int kTutorialShotgun = 121;

// Marks the whole tutorial as done. It reaches the store at the next save point.
void FinishedTutorial();
// Puts the flags, the guns and their rounds back to where the tutorial begins.
void RecoverTutorial();

}  // namespace dw
