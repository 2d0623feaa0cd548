// Enumerations whose value names are data: clip names, table cells, template fields.
//
//   NAMED_ENUM(SceneState, ForUI = 0, ForFighting = 1);
//   EnumName(SceneState::ForUI) == "ForUI";   ParseEnum<SceneState>("ForUI") == SceneState::ForUI
//
// Declare them at namespace scope; explicit values must be plain decimal numbers.
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#define NAMED_ENUM(Name, ...)                                                                \
  enum class Name : int;                                                                     \
  [[maybe_unused]] constexpr std::string_view EnumDeclaration(Name) { return #__VA_ARGS__; } \
  enum class Name : int { __VA_ARGS__ }

namespace dw {

template <class Enum>
concept NamedEnum = requires(Enum value) {
  EnumDeclaration(value);
};

class EnumTable {
 public:
  struct Entry {
    std::string_view name;
    int value;
  };

  explicit EnumTable(std::string_view declaration);

  template <NamedEnum Enum>
  static const EnumTable& Of() {
    static const EnumTable table(EnumDeclaration(Enum{}));
    return table;
  }

  const std::vector<Entry>& Entries() const { return entries_; }
  std::string_view NameOf(int value) const;
  std::optional<int> ValueOf(std::string_view name) const;

 private:
  std::vector<Entry> entries_;
};

// Empty for a number that is none of the values.
template <NamedEnum Enum>
std::string_view EnumName(Enum value) {
  return EnumTable::Of<Enum>().NameOf(static_cast<int>(value));
}

// The name must match exactly.
template <NamedEnum Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<int> value = EnumTable::Of<Enum>().ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

// In the order of declaration.
template <NamedEnum Enum>
std::vector<Enum> EnumValues() {
  std::vector<Enum> values;
  for (const auto& entry : EnumTable::Of<Enum>().Entries()) {
    values.push_back(static_cast<Enum>(entry.value));
  }
  return values;
}

}  // namespace dw

// Formats as the name, or as the number when it has none.
template <dw::NamedEnum Enum>
struct fmt::formatter<Enum> : fmt::formatter<fmt::string_view> {
  template <class Context>
  auto format(Enum value, Context& context) const {
    std::string text(dw::EnumName(value));
    if (text.empty()) text = std::to_string(static_cast<int>(value));
    return fmt::formatter<fmt::string_view>::format(text, context);
  }
};
