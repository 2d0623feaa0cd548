#pragma once

#include <any>
#include <cmath>

#include "engine/base/error.h"
#include "game/core/message_types.h"

namespace dw {

// One message between entities. Those that carry something carry
//   BeHit                                         ColliderBodyParts
//   PlayerAttackNpc, Mission_RunToDes, DropItem   Vec3
//   Mission_KilledOneEnemy                        Ref<PlayerBase>
//   Mission_PickedSkin                            Ref<DropItemCtrl>
//   Mission_SmallGameWin                          MiniGameType
//   Mission_RunToMissionNPC                       Ref<Player>
//   Mission_HitCollectableBottle                  int
struct Telegram {
  static constexpr float smallestDelay = 0.25f;

  // Null when it carries nothing. Throws when it carries something else, which is a sender's
  // mistake.
  template <class T>
  const T* FindExtra() const {
    return extraInfo.has_value() ? &Extra<T>() : nullptr;
  }

  template <class T>
  const T& Extra() const {
    if (const T* extra = std::any_cast<T>(&extraInfo)) return *extra;
    throw Error("the message {} does not carry what its receiver expects", msg);
  }

  bool operator==(const Telegram& other) const {
    return sender == other.sender && receiver == other.receiver && msg == other.msg &&
           std::abs(dispatchTime - other.dispatchTime) < smallestDelay;
  }
  bool operator<(const Telegram& other) const {
    return *this != other && dispatchTime < other.dispatchTime;
  }
  bool operator>(const Telegram& other) const { return other < *this; }

  int sender = -1;
  int receiver = -1;
  FSMMessageType msg = FSMMessageType::Null;
  float dispatchTime = -1;
  std::any extraInfo;
};

}  // namespace dw
