// The hub of a fighting scene's mini-games: it marks their posts in the world and on the minimap,
// and hides and shows the markers around play. A game is offered in a scene whose template has its
// post controller, a MiniGamePosCtrl, with a "MissionReceivePos" anchor.
//
//   MiniGameCtrl::GetInstance()->InitMiniGame();   // once the tutorial is over
//   MiniGameCtrl::GetInstance()->DisableEffect();  // when a game begins; EnableEffect at its end
#pragma once

#include <vector>

#include "game/core/effects.h"
#include "game/core/mission_kinds.h"
#include "game/core/singleton.h"

namespace dw {

// The post of one game, and the anchors of its stage. Each game derives its own, and adds its
// anchors.
class MiniGamePosCtrl : public Component {
 public:
  void Describe(Fields& fields) override;

  // The post controller of that game in the current scene, or null.
  static MiniGamePosCtrl* Of(MiniGameType game);
  // Where the post is, or null when the template gives none.
  Node* GetMissionReceivePos() const { return MissionReceivePos; }
  // The stage's camera and what it turns about; null where a game has none.
  virtual Node* GetCamPos() const { return nullptr; }
  virtual Node* GetCamLookPoint() const { return nullptr; }

 protected:
  explicit MiniGamePosCtrl(MiniGameType game) : game_(game) {}
  void OnCreate() override;
  void OnDestroy() override;

  Ref<Node> MissionReceivePos;

 private:
  const MiniGameType game_;
};

class MiniGameCtrl final : public ComponentSingleton<MiniGameCtrl> {
 public:
  // Places the marker and the minimap icon of every post. It has no guard against a second call.
  void InitMiniGame();

  // All the placed markers, around a game.
  void DisableEffect();
  void EnableEffect();
  // Parks one marker, which the two above then leave alone, and brings it back; each does nothing
  // to a marker that is not placed, or not parked.
  void DisableEffect(Effects effect);
  void EnableEffect(Effects effect);

  const std::vector<Effects>& PlacedEffects() const { return listEffects; }
  const std::vector<Effects>& ParkedEffects() const { return tempEffect; }

 private:
  std::vector<Effects> listEffects;
  std::vector<Effects> tempEffect;
};

}  // namespace dw
