/*
 * Keeps a registry of entities by id and delivers messages through it. The base constructor
 * registers an entity under a fresh id; once it is retired or destroyed, a message to that id
 * finds no receiver and is dropped.
 */
#include "game/core/entity.h"

#include "engine/base/main_thread.h"

namespace dw {

BaseEntity::BaseEntity() : m_ID(m_iNextValidID++) {
  EntityManager::GetInstance().RegisterEntity(*this);
}

BaseEntity::~BaseEntity() { EntityManager::GetInstance().RemoveEntity(*this); }

void RetireEntity::operator()(BaseEntity* entity) const {
  // Unregistering first keeps new messages away, while the object itself lives on for handlers
  // still on the stack. The destructor removes it again later, which does nothing as the id is
  // already gone.
  EntityManager::GetInstance().RemoveEntity(*entity);
  entity->Unlink();
  FreeAtFrameEnd(std::shared_ptr<BaseEntity>(entity));
}

EntityManager& EntityManager::GetInstance() {
  static auto* instance = new EntityManager;  // never destroyed: entities may outlive any static
  return *instance;
}

BaseEntity* EntityManager::GetEntityFromID(int id) const {
  const auto entry = m_EntityMap.find(id);
  return entry == m_EntityMap.end() ? nullptr : entry->second;
}

std::vector<BaseEntity*> EntityManager::GetAllEntity() const {
  std::vector<BaseEntity*> entities;
  for (const auto& [id, entity] : m_EntityMap) entities.push_back(entity);
  return entities;
}

void MessageDispatcher::DispatchMsg(int sender, int receiver, FSMMessageType msg,
                                    std::any extraInfo) {
  Discharge(EntityManager::GetInstance().GetEntityFromID(receiver),
            {sender, receiver, msg, SEND_MSG_IMMEDIATELY, std::move(extraInfo)});
}

void MessageDispatcher::Discharge(BaseEntity* receiver, const Telegram& telegram) {
  if (receiver) receiver->HandleMessage(telegram);
}

}  // namespace dw
