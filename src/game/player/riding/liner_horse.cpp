/*
 * Redraws a straight line between two nodes on each late update, and empties it while either end
 * is unset.
 */
#include "game/player/riding/liner_horse.h"

namespace dw {

void LinerHorse::SetTransform(Node* start, Node* end) {
  startTrans = start;
  endTrans = end;
}

void LinerHorse::OnLateUpdate() {
  if (startTrans && endTrans) {
    lineRender->points = {startTrans->Position(), endTrans->Position()};
  } else {
    lineRender->points.clear();
  }
}

}  // namespace dw
