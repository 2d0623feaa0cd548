// The two ways in which a component is the only one of its class. A class that overrides OnCreate
// or OnDestroy calls its base's.
#pragma once

#include "engine/base/log.h"
#include "engine/scene/scene.h"

namespace dw {

// One is expected in a scene. A second one is warned of and works on, but is not the instance.
template <class T, class Base = Component>
class ComponentSingleton : public Base {
 public:
  // Null in a scene that has none.
  static Ref<T> GetInstance() { return instance; }

 protected:
  using Base::Base;

  void OnCreate() override {
    if (instance) {
      LogWarning("{} instance should be singleton!", instance->GetNode().Name());
    } else {
      instance = static_cast<T*>(this);
    }
    Base::OnCreate();
  }

  // Whichever one goes, the slot is emptied.
  void OnDestroy() override {
    Base::OnDestroy();
    instance = nullptr;
  }

 private:
  static inline Ref<T> instance;
};

// The first one lives on through every scene load; a later one destroys its own node.
template <class T>
class PersistentSingleton : public Component {
 public:
  static Ref<T> GetInstance() { return instance; }

 protected:
  // Called in place of OnCreate, for the one that stays.
  virtual void OnKept() {}

 private:
  void OnCreate() final {
    if (instance) return Destroy(GetNode());
    instance = static_cast<T*>(this);
    Scene::KeepAcrossLoads(GetNode());
    OnKept();
  }

  static inline Ref<T> instance;
};

}  // namespace dw
