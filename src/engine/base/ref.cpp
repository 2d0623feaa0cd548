/*
 * Hands each Referable a slot and its current generation, the pair by which a Ref recognises a
 * living target.
 */
#include "engine/base/ref.h"

#include "engine/base/fault.h"

namespace dw {
namespace {

std::vector<uint32_t>& FreeSlots() {
  static auto* slots = new std::vector<uint32_t>;
  return *slots;
}

}  // namespace

Referable::Referable() {
  if (FreeSlots().empty()) {
    slot_ = static_cast<uint32_t>(Generations().size());
    Generations().push_back(0);
  } else {
    // A reused slot keeps its raised generation, so older Refs to it still read as null.
    slot_ = FreeSlots().back();
    FreeSlots().pop_back();
  }
  generation_ = Generations()[slot_];
}

void Referable::Unlink() {
  // Makes a second call harmless; otherwise the slot would be freed twice.
  if (!Exists()) return;
  ++Generations()[slot_];
  FreeSlots().push_back(slot_);
}

void ThrowNullRef(const std::type_info& pointerType) {
  std::string name = TypeName(pointerType);
  name.pop_back();
  throw Error("used a null reference to {}", name);
}

}  // namespace dw
