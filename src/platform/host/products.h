// The store's listing. The game and the host name a product by its index here.
#pragma once

#include <array>
#include <string_view>

namespace dw {

struct Product {
  std::string_view id;
  std::string_view title;
};

constexpr std::array<Product, 15> kProducts{{
    {"dustwater.gold1", "5,000 gold"},
    {"dustwater.gold2", "13,000 gold"},
    {"dustwater.gold3", "30,000 gold"},
    {"dustwater.gold4", "65,000 gold"},
    {"dustwater.gold5", "170,000 gold"},
    {"dustwater.gold6", "350,000 gold"},
    {"dustwater.gems1", "50 diamonds"},
    {"dustwater.gems2", "130 diamonds"},
    {"dustwater.gems3", "300 diamonds"},
    {"dustwater.gems4", "650 diamonds"},
    {"dustwater.gems5", "1,700 diamonds"},
    {"dustwater.gems6", "3,500 diamonds"},
    {"dustwater.offer1", "Special offer 1"},
    {"dustwater.offer2", "Special offer 2"},
    {"dustwater.offer3", "Special offer 3"},
}};

// No window sells this one: the host grants it.
constexpr std::string_view kAdFreeProductId = "dustwater.adfree";

}  // namespace dw
