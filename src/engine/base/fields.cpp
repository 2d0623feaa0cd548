/*
 * Reads, writes and copies described objects field by field. Fields walks its list and calls the
 * functions stored for each field's type, which lead to the FieldTraits defined here or in the
 * header; records and lists recurse through the same path. Errors gain the name of the field at
 * each level on the way out, so the final message tells where in the nested data the bad value
 * sits.
 */
#include "engine/base/fields.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/fault.h"

namespace dw {
namespace {

template <class Vector>
Vector ReadVector(const Json& json) {
  const Json::Array& parts = json.AsArray();
  // The count must match exactly, so neither missing nor surplus parts are passed over.
  if (std::ssize(parts) != Vector::length()) throw Error("expected {} numbers", Vector::length());
  Vector vector;
  for (int i = 0; i < Vector::length(); ++i) ReadJson(vector[i], parts[i]);
  return vector;
}

// A single number fills all parts: 3 read as a Vec3 gives (3, 3, 3). Anything else must be a full
// list.
template <class Vector>
Vector ReadVectorOrScalar(const Json& json) {
  if (!json.IsNumber()) return ReadVector<Vector>(json);
  typename Vector::value_type part{};
  ReadJson(part, json);
  return Vector(part);
}

template <class Vector>
Json WriteVector(const Vector& vector) {
  // Starts as null and becomes a list with the first Append.
  Json parts;
  for (int i = 0; i < Vector::length(); ++i) parts.Append(vector[i]);
  return parts;
}

Colour ParseColour(const std::string& text) {
  uint32_t bits = 0;
  const char* end = text.data() + text.size();
  const bool wellFormed = text.starts_with('#') && (text.size() == 7 || text.size() == 9) &&
                          std::from_chars(text.data() + 1, end, bits, 16).ptr == end;
  if (!wellFormed) throw Error("expected #RRGGBB or #RRGGBBAA, found '{}'", text);
  // With nine characters the lowest byte is alpha: #FF000080 gives the colour FF0000 and an alpha
  // of 128 / 255, about 0.5.
  return text.size() == 7 ? HexColour(bits) : HexColour(bits >> 8, (bits & 255) / 255.f);
}

}  // namespace

// The plain context knows no objects, so reading a reference that is not null fails unless a
// derived context overrides this.
std::vector<Referable*> FieldContext::Resolve(std::string_view path) {
  throw Error("'{}' cannot be referred to from here", path);
}

const Field* Fields::Find(std::string_view name) const {
  for (const Field& field : fields_) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

// Goes through the members in the order of the JSON, not of the description. An Error part of the
// way leaves the fields read before it changed, and required fields are checked only after the
// reading.
void Fields::Read(const Json& object, FieldContext& context) const {
  for (const auto& [name, value] : object.AsObject()) {
    const Field* field = Find(name);
    if (!field && context.IsStrict()) throw Error("there is no field '{}'", name);
    try {
      if (field) field->type->read(field->address, value, context);
    } catch (const Error& error) {
      // Nested records stack these prefixes, as in "field 'hinge': field 'speed': expected a
      // number, found true".
      throw Error("field '{}': {}", name, error.what());
    }
  }
  if (!context.IsStrict()) return;
  for (const Field& field : fields_) {
    if (field.required && !object.Find(field.name))
      throw Error("field '{}' is missing", field.name);
  }
}

Json Fields::Write() const {
  Json::Object object;
  for (const Field& field : fields_)
    object.emplace_back(field.name, field.type->write(field.address));
  return object;
}

void Fields::CopyFrom(const Fields& original, FieldContext& context) const {
  for (size_t i = 0; i < fields_.size(); ++i) {
    // Fields are paired by position, not by name, so Describe must list the same fields in the
    // same order for both objects. A shorter original makes at() throw instead of reading past its
    // end.
    fields_[i].type->copy(fields_[i].address, original.fields_.at(i).address, context);
  }
}

void FieldTraits<bool>::Read(bool& value, const Json& json, FieldContext&) {
  value = json.AsBool();
}
Json FieldTraits<bool>::Write(const bool& value) { return value; }

void FieldTraits<int>::Read(int& value, const Json& json, FieldContext&) {
  // Checked before the cast, which would otherwise change the value silently: 3000000000 fits
  // int64_t but not a 32-bit int.
  if (!std::in_range<int>(json.AsInteger())) throw Error("{} is too large", json.AsInteger());
  value = static_cast<int>(json.AsInteger());
}
Json FieldTraits<int>::Write(const int& value) { return value; }

void FieldTraits<int64_t>::Read(int64_t& value, const Json& json, FieldContext&) {
  value = json.AsInteger();
}
Json FieldTraits<int64_t>::Write(const int64_t& value) { return value; }

void FieldTraits<float>::Read(float& value, const Json& json, FieldContext&) {
  const auto narrowed = static_cast<float>(json.AsNumber());
  // A finite double can be beyond the range of a float, such as 1e39, and would be stored as
  // infinity.
  if (!std::isfinite(narrowed)) throw Error("{} is too large", json.AsNumber());
  value = narrowed;
}
Json FieldTraits<float>::Write(const float& value) { return value; }

void FieldTraits<double>::Read(double& value, const Json& json, FieldContext&) {
  value = json.AsNumber();
}
Json FieldTraits<double>::Write(const double& value) { return value; }

void FieldTraits<std::string>::Read(std::string& value, const Json& json, FieldContext&) {
  value = json.AsString();
}
Json FieldTraits<std::string>::Write(const std::string& value) { return value; }

void FieldTraits<Vec2>::Read(Vec2& value, const Json& json, FieldContext&) {
  value = ReadVectorOrScalar<Vec2>(json);
}
Json FieldTraits<Vec2>::Write(const Vec2& value) { return WriteVector(value); }

void FieldTraits<Vec3>::Read(Vec3& value, const Json& json, FieldContext&) {
  value = ReadVectorOrScalar<Vec3>(json);
}
Json FieldTraits<Vec3>::Write(const Vec3& value) { return WriteVector(value); }

void FieldTraits<Vec4>::Read(Vec4& value, const Json& json, FieldContext&) {
  // Unlike the shorter vectors, this one does not accept a single number for all parts.
  value = json.IsString() ? ParseColour(json.AsString()) : ReadVector<Vec4>(json);
}
Json FieldTraits<Vec4>::Write(const Vec4& value) { return WriteVector(value); }

void FieldTraits<IVec2>::Read(IVec2& value, const Json& json, FieldContext&) {
  value = ReadVectorOrScalar<IVec2>(json);
}
Json FieldTraits<IVec2>::Write(const IVec2& value) { return WriteVector(value); }

void FieldTraits<Quat>::Read(Quat& value, const Json& json, FieldContext&) {
  value = FromEuler(ReadVector<Vec3>(json));
}
Json FieldTraits<Quat>::Write(const Quat& value) { return WriteVector(ToEuler(value)); }

void FieldTraits<Rect>::Read(Rect& value, const Json& json, FieldContext&) {
  const auto edges = ReadVector<Vec4>(json);
  value = {{edges.x, edges.y}, {edges.z, edges.w}};
}
Json FieldTraits<Rect>::Write(const Rect& value) {
  return WriteVector(Vec4(value.low, value.high));
}

// A number must belong to a named entry, so the caller can cast the result to its enum. An unknown
// name falls through to the same error, which quotes the first entry and so needs a table that is
// not empty.
int ReadEnumField(const EnumTable& table, const Json& json) {
  if (json.IsString()) {
    if (const std::optional<int> value = table.ValueOf(json.AsString())) return *value;
  } else {
    int value = 0;
    ReadJson(value, json);
    if (!table.NameOf(value).empty()) return value;
  }
  throw Error("{} is none of its values, such as \"{}\"", json.Dump(),
              table.Entries().front().name);
}

// Reached when no candidate for the path is of the wanted type, also when there are no candidates.
void ThrowUnresolved(std::string_view path, const std::type_info& wanted) {
  throw Error("'{}' has no {}", path, TypeName(wanted));
}

}  // namespace dw
