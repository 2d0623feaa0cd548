#pragma once

#include <concepts>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace dw {

// Something that a Ref can point at: nodes, components, entities. Main thread only.
class Referable {
 public:
  Referable(const Referable&) = delete;
  Referable& operator=(const Referable&) = delete;
  virtual ~Referable() { Unlink(); }

  // False from the moment of destruction, although the memory may live until the frame ends.
  bool Exists() const { return Generations()[slot_] == generation_; }

 protected:
  Referable();
  // Makes every Ref to this object read as null.
  void Unlink();

 private:
  template <class T>
  friend class Ref;

  // Never destroyed, so that objects with static storage may outlive it safely.
  static std::vector<uint32_t>& Generations() {
    static auto* generations = new std::vector<uint32_t>;
    return *generations;
  }

  uint32_t slot_;
  uint32_t generation_;
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A stored reference that reads as null once its target is destroyed. Using a null one throws.
// It converts to and from a plain pointer, which is for arguments and locals.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target) {
    if (const Referable* referable = target) {
      slot_ = referable->slot_;
      generation_ = referable->generation_;
    }
  }
  Ref(T& target) : Ref(&target) {}
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
      Ref(const Ref<Derived>& other)
      : Ref(other.Get()) {}

  T* Get() const {
    return target_ && Referable::Generations()[slot_] == generation_ ? target_ : nullptr;
  }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (T* target = Get()) return *target;
    ThrowNullRef(typeid(T*));
  }

 private:
  T* target_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace dw
