// A node lies on one of 32 layers, which cameras and rays select by mask. Layer 0 is "Default";
// the resource "Settings/layers.json" names the others.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/base/fields.h"

namespace dw {

constexpr int kLayerCount = 32;

// Throws an Error for a name that no layer has.
int LayerByName(std::string_view name);
// From its name or its number.
int ReadLayer(const Json& json);

struct LayerMask {
  static constexpr LayerMask All() { return {~0u}; }
  static constexpr LayerMask Only(int layer) { return {1u << layer}; }
  static LayerMask Named(std::initializer_list<std::string_view> names);

  constexpr bool Has(int layer) const { return bits >> layer & 1; }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator&(LayerMask other) const { return {bits & other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  bool operator==(const LayerMask&) const = default;

  uint32_t bits = 0;
};

// A list of layers, or {"except": [layers]}.
template <>
struct FieldTraits<LayerMask> {
  static void Read(LayerMask& mask, const Json& json, FieldContext& context);
};

}  // namespace dw
