/*
 * Parses and prints JSON through an nlohmann document, converting whole trees from and to Json at
 * that boundary. The typed accessors go through Expect, which throws an Error that says what was
 * wanted and what was found, while Find answers with null. A null value turns into an object or a
 * list when something is first added to it.
 */
#include "engine/base/json.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace dw {
namespace {

using Document = nlohmann::ordered_json;

// Bounds the recursion of FromDocument, since parsing stops with an Error before a deeper tree is
// converted.
constexpr int kDeepestNesting = 128;

Json FromDocument(const Document& value) {
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) return value.get<std::string>();
  // Integers above INT64_MAX would turn negative as int64_t, so they are kept as doubles, at the
  // cost of their lowest digits.
  const bool huge = value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX;
  if (value.is_number_integer() && !huge) return value.get<int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_array()) {
    Json::Array array;
    for (const Document& element : value) array.push_back(FromDocument(element));
    return array;
  }
  if (value.is_object()) {
    Json::Object object;
    for (const auto& [key, member] : value.items()) object.emplace_back(key, FromDocument(member));
    return object;
  }
  return {};
}

Document ToDocument(const Json& value) {
  if (value.IsBool()) return value.AsBool();
  if (value.IsString()) return value.AsString();
  // Tested before the general number, because AsNumber would turn an integer into a double.
  if (value.IsInteger()) return value.AsInteger();
  if (value.IsNumber()) return value.AsNumber();
  // A new document is null, which is what a null value leaves it as.
  Document document;
  if (value.IsArray()) {
    document = Document::array();
    for (const Json& element : value.AsArray()) document.push_back(ToDocument(element));
  } else if (value.IsObject()) {
    document = Document::object();
    for (const auto& [key, member] : value.AsObject()) document[key] = ToDocument(member);
  }
  return document;
}

}  // namespace

// Goes through the shortest text that identifies the float, so 0.1f is stored as 0.1; widening it
// directly would give 0.10000000149011612. If the text does not parse, the plain widening is used.
Json::Json(float value) : value_(ParseNumber<double>(fmt::format("{}", value)).value_or(value)) {}

Json Json::Parse(std::string_view text) {
  const auto limitDepth = [](int depth, Document::parse_event_t, Document&) {
    if (depth > kDeepestNesting) throw Error("nested more than {} levels deep", kDeepestNesting);
    return true;
  };
  try {
    // The last two arguments make the parser throw on bad input and skip comments.
    return FromDocument(Document::parse(text, limitDepth, true, true));
  } catch (const Document::exception& error) {
    const std::string_view message = error.what();  // "[library's own id] what went wrong"
    // Without a bracket, find gives npos, and adding 1 wraps to 0, which keeps the whole message.
    throw Error("{}", Trim(message.substr(message.find(']') + 1)));
  }
}

std::string Json::Dump(int indent) const {
  // Invalid UTF-8 is replaced in the output; the library's default would throw.
  return ToDocument(*this).dump(indent, ' ', false, Document::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(std::string_view wanted) const {
  if (const T* value = std::get_if<T>(&value_)) return *value;
  const std::string found = IsArray() ? "a list" : IsObject() ? "an object" : Dump().substr(0, 40);
  throw Error("expected {}, found {}", wanted, found);
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
int64_t Json::AsInteger() const { return Expect<int64_t>("a whole number"); }
double Json::AsNumber() const {
  return IsInteger() ? static_cast<double>(AsInteger()) : Expect<double>("a number");
}
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
// Casting const away is sound here because this overload is called on a Json that is not const.
Json::Array& Json::AsArray() { return const_cast<Array&>(std::as_const(*this).AsArray()); }
const Json::Object& Json::AsObject() const { return Expect<Object>("an object"); }
Json::Object& Json::AsObject() { return const_cast<Object&>(std::as_const(*this).AsObject()); }

const Json* Json::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const auto& [name, member] : AsObject()) {
    if (name == key) return &member;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::At(std::string_view key) const {
  if (const Json* member = Find(key)) return *member;
  throw Error("'{}' is missing", key);
}

// A missing key is added with a null value. On a value that is neither null nor an object, Find
// gives null and AsObject throws.
Json& Json::operator[](std::string_view key) {
  if (IsNull()) value_.emplace<Object>();
  if (Json* member = Find(key)) return *member;
  return AsObject().emplace_back(key, Json()).second;
}

void Json::Append(Json element) {
  if (IsNull()) value_.emplace<Array>();
  AsArray().push_back(std::move(element));
}

Json Json::Take(std::string_view key) {
  Json* member = Find(key);
  if (!member) return {};
  // Moved out before the erase destroys the entry. The erase removes every entry of that name,
  // though only the first is returned.
  Json taken = std::move(*member);
  std::erase_if(AsObject(), [key](const auto& entry) { return entry.first == key; });
  return taken;
}

// Compares the stored type too, so the integer 1 and the double 1.0 differ.
bool Json::operator==(const Json& other) const { return value_ == other.value_; }

}  // namespace dw
