#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace dw {

// A JSON value whose objects keep their members in order. It is cheap to include, unlike the
// library that parses and prints it. Asking for the wrong type throws an Error.
class Json {
 public:
  using Array = std::vector<Json>;
  using Object = std::vector<std::pair<std::string, Json>>;

  Json() = default;
  Json(bool value) : value_(value) {}
  template <std::integral Integer>
  Json(Integer value) : value_(static_cast<int64_t>(value)) {}
  Json(float value);  // keeps its shortest form: 0.1f prints as 0.1
  Json(double value) : value_(value) {}
  Json(const char* value) : value_(std::string(value)) {}
  Json(std::string_view value) : value_(std::string(value)) {}
  Json(std::string value) : value_(std::move(value)) {}
  Json(Array value) : value_(std::move(value)) {}
  Json(Object value) : value_(std::move(value)) {}

  // Comments and a byte-order mark are allowed. The Error for bad text gives line and column.
  static Json Parse(std::string_view text);
  // On one line, or indented by so many spaces.
  std::string Dump(int indent = -1) const;

  bool IsNull() const { return Holds<std::monostate>(); }
  bool IsBool() const { return Holds<bool>(); }
  bool IsInteger() const { return Holds<int64_t>(); }
  bool IsNumber() const { return IsInteger() || Holds<double>(); }
  bool IsString() const { return Holds<std::string>(); }
  bool IsArray() const { return Holds<Array>(); }
  bool IsObject() const { return Holds<Object>(); }

  bool AsBool() const;
  int64_t AsInteger() const;
  double AsNumber() const;
  const std::string& AsString() const;
  const Array& AsArray() const;
  Array& AsArray();
  const Object& AsObject() const;
  Object& AsObject();

  // Null when the member is absent or this is no object.
  const Json* Find(std::string_view key) const;
  Json* Find(std::string_view key);
  const Json& At(std::string_view key) const;
  // These two turn a null value into an object or an array first.
  Json& operator[](std::string_view key);
  void Append(Json element);
  // Removes a member and returns it; null when it was absent.
  Json Take(std::string_view key);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  bool Holds() const {
    return std::holds_alternative<T>(value_);
  }
  template <class T>
  const T& Expect(std::string_view wanted) const;

  std::variant<std::monostate, bool, int64_t, double, std::string, Array, Object> value_;
};

}  // namespace dw
