#pragma once

namespace dw {

void RegisterMenuComponents();

}  // namespace dw
