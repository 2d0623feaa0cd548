/*
 * Turns layer names and numbers into indices from 0 to 31, and lists of them into masks; names
 * other than "Default" are looked up in a settings file that is kept once read.
 */
#include "engine/scene/layers.h"

#include "engine/io/assets.h"

namespace dw {

int LayerByName(std::string_view name) {
  if (name == "Default") return 0;
  static const Json numbers = Asset::Get("Settings/layers.json").ReadJson();
  const Json* number = numbers.Find(name);
  // A string here would send ReadLayer back to this function, perhaps without end, so only
  // integers pass.
  if (!number || !number->IsInteger()) throw Error("there is no layer '{}'", name);
  return ReadLayer(*number);
}

int ReadLayer(const Json& json) {
  if (json.IsString()) return LayerByName(json.AsString());
  const int64_t number = json.AsInteger();
  if (number < 0 || number >= kLayerCount) throw Error("there is no layer {}", number);
  return static_cast<int>(number);
}

LayerMask LayerMask::Named(std::initializer_list<std::string_view> names) {
  LayerMask mask;
  for (const std::string_view name : names) mask = mask | Only(LayerByName(name));
  return mask;
}

void FieldTraits<LayerMask>::Read(LayerMask& mask, const Json& json, FieldContext&) {
  const Json* except = json.Find("except");
  mask = {};
  for (const Json& layer : (except ? *except : json).AsArray()) {
    mask = mask | LayerMask::Only(ReadLayer(layer));
  }
  // Excepting layers 0 and 2 turns the bits 101 into all but those two.
  if (except) mask = ~mask;
}

}  // namespace dw
