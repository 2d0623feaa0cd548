/*
 * Makes the logic half of a character from a table of factories, and takes blood from it. A kind
 * must be registered before MakeLogic is asked for it, or it gets the plain PlayerBase.
 */
#include "game/characters/logic/player_base.h"

#include <map>

#include "game/characters/body/player.h"
#include "game/core/play_state.h"
#include "game/services/blood_bars.h"

namespace dw {
namespace {

std::map<PlayerBaseType, LogicFactory>& Factories() {
  // Built on first use, so kinds can register during static initialisation in whatever order their
  // files come.
  static std::map<PlayerBaseType, LogicFactory> factories;
  return factories;
}

}  // namespace

PlayerBase::PlayerBase(PlayerBaseType type, Player& body)
    : m_dPlayer(body), m_dPlayerBaseData(type, *this) {}

void PlayerBase::SetMyHorseOrRider(Player* partner) { m_dMyHorseOrPlayer = partner; }

void PlayerBase::BeHit(int loseBlood, ColliderBodyParts hurtPart) {
  int& blood = Property().m_dCurrentBlood;
  if (loseBlood <= 0 || blood <= 0) return;

  // Stops at 0: a hit of 50 on 30 blood leaves 0, not -20. Further hits then return above, so Die
  // is not sent again.
  blood = std::max(blood - loseBlood, 0);
  if (blood > 0) {
    MessageDispatcher::DispatchMsg(ID(), ID(), FSMMessageType::BeHit, hurtPart);
  } else {
    MessageDispatcher::DispatchMsg(ID(), ID(), FSMMessageType::Die);
    MessageDispatcher::DispatchMsg(MessageDispatcher::SENDER_ID_IRRELEVANT,
                                   PlayState::GetInstance()->missionID,
                                   FSMMessageType::Mission_KilledOneEnemy, Ref<PlayerBase>(this));
  }

  // A handler may have removed the body, and its bar with it.
  if (Node* neck = m_dPlayer.Neck) {
    // blood is a reference, so the bar shows what the handlers left, while the floating number
    // below shows the full hit.
    services::BloodBars().SetCurrentBlood(neck, blood, Property().m_dMaxBlood);
    services::BloodBars().GenerateEnemySubBlood(-loseBlood, neck);
  }
}

void RegisterLogicKind(PlayerBaseType type, LogicFactory factory) {
  Factories()[type] = std::move(factory);
}

EntityPtr<PlayerBase> MakeLogic(PlayerBaseType type, Player& body) {
  if (type == PlayerBaseType::Null || EnumName(type).empty()) return nullptr;
  const auto factory = Factories().find(type);
  return factory == Factories().end() ? MakeEntity<PlayerBase>(type, body) : factory->second(body);
}

}  // namespace dw
