// What shows a body as one to be killed: its icon on the minimap, and its health bar.
#pragma once

namespace dw {

class Player;

void ShowEnemyIcon(Player& body);
// Someone at a post cannot be hurt until he is made a target.
void MakeTarget(Player& jobHolder);
void Spare(Player& jobHolder);
void RemoveEnemyMarks(Player& body);

}  // namespace dw
