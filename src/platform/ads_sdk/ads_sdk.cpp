/*
 * Keeps track of the newest AdsSdk and numbers them from 1.
 */
#include "platform/ads_sdk/ads_sdk.h"

namespace dw::ads {
namespace {

AdsSdk* current = nullptr;
uint64_t made = 0;

}  // namespace

AdsSdk* AdsSdk::Current() { return current; }

AdsSdk::AdsSdk() : serial_(++made) { current = this; }

AdsSdk::~AdsSdk() {
  // An older one destroyed late must not clear its successor.
  if (current == this) current = nullptr;
}

}  // namespace dw::ads
