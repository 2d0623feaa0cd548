// The form of every fixed list of texts.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace dw {

// Index with at() when the index comes from a table or a save.
template <std::size_t Count>
using Texts = std::array<std::string_view, Count>;

}  // namespace dw
