// Text and number conversions that ignore the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dw {

// Keeps empty pieces: "a,,b" has three, and "" has one.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
std::string ToLower(std::string_view text);  // ASCII letters only

// The whole text must be the number, surrounding space and a leading "+" aside. Overflow, "1.0" as
// an integer, and anything that is not finite give nothing. For int, int64_t, float and double.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text);

}  // namespace dw
