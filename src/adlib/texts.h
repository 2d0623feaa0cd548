// How the library writes values into its log lines and events.
#pragma once

#include <string>
#include <string_view>

namespace dw::ad_texts {

inline std::string_view Bool(bool value) { return value ? "True" : "False"; }

// With at most three decimals, and none that are 0: 1.778, 2.
std::string UpToThreeDecimals(double value);

// The first `most` code points; a sequence is never split.
std::string CutCodePoints(std::string_view text, size_t most);
size_t CodePointCount(std::string_view text);

}  // namespace dw::ad_texts
