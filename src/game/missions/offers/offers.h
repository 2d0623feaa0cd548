#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/scene/routine.h"
#include "game/characters/body/player.h"
#include "game/core/effects.h"
#include "game/data/missions.h"

namespace dw {

class MissionCtrl;

// The missions on offer in this scene. A post shows one at a time: a giver, the marker whose zone
// brings up the action button, and an icon on the minimap. The marker is there at once, and the
// giver a few frames later.
class Offers {
 public:
  // Each offers what is due, or else sets up the step of a running mission of its kind.
  void InitMissionMain();
  void InitMissionBranch();
  // For the windows that end a mission.
  void InitNextMission();
  // Offers that mission, be it due or not. Its post must be in this scene.
  void GenerateAppointMissionNPC(MissionUnlockType kind, int missionID);
  // Whether another mission's marker keeps the next main one from its post.
  bool IsMissionMainBeCoverd() const;
  // Takes the offers off the minimap; their markers stay.
  void RemoveOfferIcons();

  // The parts of an offer, which a delivery needs too.
  Routine GenerateGiver(const MissionBaseOriData& mission, ScenePosType post, bool isReceiver);
  void PlaceMarker(const MissionBaseOriData& mission, ScenePosType post, Vec3 position);

  void DestroyMissionEffect(MissionUnlockType kind, int missionID);
  // These two clear a post of its givers and job holders, and of its markers.
  void DestroyNPCPlayer(ScenePosType post);
  void DestroyNpcEffct(ScenePosType post);

  // Markers are hidden while a mini-game is played.
  void DisableEffect() const;
  void EnableEffect() const;

  // The giver, or null.
  Player* GetMissionPlayer(MissionUnlockType kind, int missionID) const;
  void PlayerEnterMissionRegion(MissionUnlockType kind, int missionID) const;
  void PlayerExitMissionRegion(MissionUnlockType kind, int missionID) const;

  // The posts that givers and job holders have taken; one may be listed more than once.
  std::vector<ScenePosType> AllMissionPoss;
  // By mission: its giver, and the post of its marker.
  std::map<int, Ref<Player>> missionMainPlayer, missionBranchPlayers;
  std::map<int, ScenePosType> missionMainEffect, missionBranchEffect;

 protected:
  explicit Offers(MissionCtrl& ctrl) : ctrl_(ctrl) {}

 private:
  std::map<int, ScenePosType>& MarkersOf(MissionUnlockType kind);
  void Offer(const MissionBaseOriData& mission);
  bool IsOnOffer(const MissionBranchOriData& mission) const;
  void TellGiver(MissionUnlockType kind, int missionID, FSMMessageType message) const;

  MissionCtrl& ctrl_;
  std::set<Effects> listEffects;  // the kinds of marker that have been placed
};

}  // namespace dw
