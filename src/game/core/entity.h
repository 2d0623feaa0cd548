// Entities are whatever takes commands: the game flow, the mission, the player controller, and the
// logic of every body. They talk through the dispatcher, by id.
#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/ref.h"
#include "game/core/telegram.h"

namespace dw {

class BaseEntity : public Referable {
 public:
  ~BaseEntity() override;

  // Never reused, so a message to an entity that is gone reaches nobody else.
  int ID() const { return m_ID; }

  virtual bool HandleMessage(const Telegram&) { return false; }
  virtual BaseEntity* GetParent() const { return nullptr; }

 protected:
  BaseEntity();

 private:
  friend struct RetireEntity;

  static inline int m_iNextValidID = 0;
  const int m_ID;
};

// Takes an entity out of play at once, but frees it only when the frame ends: it is often retired
// from inside its own handler.
struct RetireEntity {
  void operator()(BaseEntity* entity) const;
};

// How an entity is owned.
template <class Entity>
using EntityPtr = std::unique_ptr<Entity, RetireEntity>;

template <class Entity, class... Args>
EntityPtr<Entity> MakeEntity(Args&&... args) {
  return EntityPtr<Entity>(new Entity(std::forward<Args>(args)...));
}

class EntityManager {
 public:
  static EntityManager& GetInstance();

  void RegisterEntity(BaseEntity& entity) { m_EntityMap.emplace(entity.ID(), &entity); }
  void RemoveEntity(const BaseEntity& entity) { m_EntityMap.erase(entity.ID()); }
  void Reset() { m_EntityMap.clear(); }
  void ClearAllEntity() { Reset(); }

  // Null for an id that is not registered.
  BaseEntity* GetEntityFromID(int id) const;
  std::vector<BaseEntity*> GetAllEntity() const;

 private:
  std::unordered_map<int, BaseEntity*> m_EntityMap;
};

// Delivers at once, on the sender's stack. A handler may send further messages, which are complete
// before the first returns. There is no queue, no delay and no broadcast.
class MessageDispatcher {
 public:
  static constexpr float SEND_MSG_IMMEDIATELY = 0;
  static constexpr int SENDER_ID_IRRELEVANT = -1;

  // A message to an id that is not registered is dropped.
  static void DispatchMsg(int sender, int receiver, FSMMessageType msg, std::any extraInfo = {});
  static void Discharge(BaseEntity* receiver, const Telegram& telegram);
};

}  // namespace dw
