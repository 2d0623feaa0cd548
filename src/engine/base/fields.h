// One description of a type's fields serves table rows, saved records, templates and deep copies:
//
//   void Door::Describe(Fields& fields) { fields("hinge", hinge)("speed", speed); }
//
// A type can be a field when it has a FieldTraits; any type with a Describe is a record and has
// one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/json.h"
#include "engine/base/maths.h"
#include "engine/base/named_enum.h"
#include "engine/base/ref.h"

namespace dw {

class AssetSource;

// What a field needs to know beyond its own text. The plain one suits saved records.
class FieldContext {
 public:
  virtual ~FieldContext() = default;

  // Strict reading refuses unknown members and demands the required ones.
  virtual bool IsStrict() const { return false; }
  // The objects that a reference's text may mean, best first.
  virtual std::vector<Referable*> Resolve(std::string_view path);
  // During a deep copy, the copy of an object; the object itself when it is not being copied.
  virtual Referable* CopyOf(Referable* original) const { return original; }
  // Where assets are looked for before the game's resources; may be null.
  virtual std::shared_ptr<const AssetSource> Assets() const { return nullptr; }
};

// For hand-written content, where a misspelt member is a mistake.
class StrictFieldContext : public FieldContext {
 public:
  bool IsStrict() const override { return true; }
};

// Has `static void Read(T&, const Json&, FieldContext&)`, and may have
//   static Json Write(const T&);                         without it the type cannot be saved
//   static void Copy(T& to, const T& from, FieldContext&);  without it, assignment
//   static constexpr bool kRequired = true;              templates must give such a field
template <class T>
struct FieldTraits;

template <class T>
Json WriteField(const T& value) {
  if constexpr (requires { FieldTraits<T>::Write(value); }) {
    return FieldTraits<T>::Write(value);
  } else {
    throw Error("this type of field cannot be saved");
  }
}

template <class T>
void CopyField(T& to, const T& from, FieldContext& context) {
  if constexpr (requires { FieldTraits<T>::Copy(to, from, context); }) {
    FieldTraits<T>::Copy(to, from, context);
  } else {
    to = from;
  }
}

// One member of one object, with its type erased.
struct Field {
  struct Type {
    void (*read)(void* value, const Json& json, FieldContext& context);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, FieldContext& context);
  };

  template <class T>
  static constexpr Type kTypeOf{
      [](void* value, const Json& json, FieldContext& context) {
        FieldTraits<T>::Read(*static_cast<T*>(value), json, context);
      },
      [](const void* value) { return WriteField(*static_cast<const T*>(value)); },
      [](void* to, const void* from, FieldContext& context) {
        CopyField(*static_cast<T*>(to), *static_cast<const T*>(from), context);
      }};

  // The member, or null when it is of another type.
  template <class T>
  T* As() const {
    return type == &kTypeOf<T> ? static_cast<T*>(address) : nullptr;
  }

  std::string_view name;
  void* address;
  const Type* type;
  bool required;
};

class Fields {
 public:
  template <class Described>
  static Fields Of(Described& object) {
    Fields fields;
    object.Describe(fields);
    return fields;
  }

  // In a template a reference must be bound; any other field that is left out keeps its value.
  template <class T>
  Fields& operator()(std::string_view name, T& member) {
    return Add(
        name, member, requires { FieldTraits<T>::kRequired; });
  }
  template <class T>
  Fields& Required(std::string_view name, T& member) {
    return Add(name, member, true);
  }
  template <class T>
  Fields& Optional(std::string_view name, T& member) {
    return Add(name, member, false);
  }

  std::span<const Field> All() const { return fields_; }
  const Field* Find(std::string_view name) const;

  // Throws an Error that names the field.
  void Read(const Json& object, FieldContext& context) const;
  Json Write() const;
  // `original` describes another object of the same type.
  void CopyFrom(const Fields& original, FieldContext& context) const;

 private:
  template <class T>
  Fields& Add(std::string_view name, T& member, bool required) {
    fields_.push_back({name, &member, &Field::kTypeOf<T>, required});
    return *this;
  }

  std::vector<Field> fields_;
};

// Absent members keep their values, and unknown ones are passed over.
template <class T>
void ReadJson(T& value, const Json& json) {
  FieldContext context;
  FieldTraits<T>::Read(value, json, context);
}

template <class T>
void ReadJsonStrictly(T& value, const Json& json) {
  StrictFieldContext context;
  FieldTraits<T>::Read(value, json, context);
}

// Vectors are lists of numbers, and a Vec2 or Vec3 may be one number for all its parts. A colour
// may be "#RRGGBB" or "#RRGGBBAA". A rotation is its Euler angles, and a Rect is [left, bottom,
// right, top].
#define DW_DECLARE_FIELD_TRAITS(T)                                       \
  template <>                                                            \
  struct FieldTraits<T> {                                                \
    static void Read(T& value, const Json& json, FieldContext& context); \
    static Json Write(const T& value);                                   \
  }
DW_DECLARE_FIELD_TRAITS(bool);
DW_DECLARE_FIELD_TRAITS(int);
DW_DECLARE_FIELD_TRAITS(int64_t);
DW_DECLARE_FIELD_TRAITS(float);
DW_DECLARE_FIELD_TRAITS(double);
DW_DECLARE_FIELD_TRAITS(std::string);
DW_DECLARE_FIELD_TRAITS(Vec2);
DW_DECLARE_FIELD_TRAITS(Vec3);
DW_DECLARE_FIELD_TRAITS(Vec4);
DW_DECLARE_FIELD_TRAITS(IVec2);
DW_DECLARE_FIELD_TRAITS(Quat);
DW_DECLARE_FIELD_TRAITS(Rect);

int ReadEnumField(const EnumTable& table, const Json& json);

// Read from its name or its number, and saved as its number.
template <NamedEnum Enum>
struct FieldTraits<Enum> {
  static void Read(Enum& value, const Json& json, FieldContext&) {
    value = static_cast<Enum>(ReadEnumField(EnumTable::Of<Enum>(), json));
  }
  static Json Write(Enum value) { return static_cast<int>(value); }
};

template <class T>
concept Record = requires(T record, Fields fields) {
  record.Describe(fields);
};

// Describe hands out writable members, but writing and copying only read them.
template <Record T>
struct FieldTraits<T> {
  static void Read(T& value, const Json& json, FieldContext& context) {
    Fields::Of(value).Read(json, context);
  }
  static Json Write(const T& value) { return Fields::Of(const_cast<T&>(value)).Write(); }
  static void Copy(T& to, const T& from, FieldContext& context) {
    Fields::Of(to).CopyFrom(Fields::Of(const_cast<T&>(from)), context);
  }
};

// A stored list replaces the present one.
template <class T>
struct FieldTraits<std::vector<T>> {
  static void Read(std::vector<T>& list, const Json& json, FieldContext& context) {
    std::vector<T> read;
    for (const Json& element : json.AsArray()) {
      T value{};
      try {
        FieldTraits<T>::Read(value, element, context);
      } catch (const Error& error) {
        throw Error("element {}: {}", read.size(), error.what());
      }
      read.push_back(std::move(value));
    }
    list = std::move(read);
  }
  static Json Write(const std::vector<T>& list) {
    Json::Array array;
    for (const T& element : list) array.push_back(WriteField(element));
    return array;
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, FieldContext& context) {
    to.clear();
    for (const T& original : from) {
      T copy{};
      CopyField(copy, original, context);
      to.push_back(std::move(copy));
    }
  }
};

[[noreturn]] void ThrowUnresolved(std::string_view path, const std::type_info& wanted);

// The path of a node (see template.h), or null.
template <class T>
struct FieldTraits<Ref<T>> {
  static constexpr bool kRequired = true;

  static void Read(Ref<T>& ref, const Json& json, FieldContext& context) {
    ref = nullptr;
    if (json.IsNull()) return;
    for (Referable* candidate : context.Resolve(json.AsString())) {
      if ((ref = dynamic_cast<T*>(candidate))) return;
    }
    ThrowUnresolved(json.AsString(), typeid(T));
  }
  static void Copy(Ref<T>& to, const Ref<T>& from, FieldContext& context) {
    to = static_cast<T*>(context.CopyOf(from.Get()));
  }
};

}  // namespace dw
