#include "platform/ads_sdk/ads_sdk.h"

namespace dw::ads {
namespace {

AdsSdk* current = nullptr;

}  // namespace

AdsSdk* AdsSdk::Current() { return current; }

AdsSdk::AdsSdk() { current = this; }

AdsSdk::~AdsSdk() {
  if (current == this) current = nullptr;
}

}  // namespace dw::ads
