/*
 * Reads the shader catalogue from its JSON resource and looks shaders up in it by name. The first
 * call of `Named` reads it all, and the references it gives out stay good afterwards, as the
 * catalogue is never changed again.
 */
#include "engine/render/shader.h"

#include "engine/io/assets.h"

namespace dw {
namespace {

using Catalogue = std::map<std::string, Shader, std::less<>>;

Catalogue ReadCatalogue() {
  const Asset asset = Asset::Get("Shaders/shaders.json");
  Json entries = asset.ReadJson();
  Catalogue catalogue;
  for (auto& [name, entry] : entries.AsObject()) {
    Shader& shader = catalogue[name];
    shader.name = name;
    try {
      // Taken out before the strict reading below, because `Describe` does not list it. An entry
      // without defaults gives null, which counts as an empty object.
      const Json defaults = entry.Take("defaults");
      for (const auto& [key, value] : defaults.IsNull() ? Json::Object() : defaults.AsObject()) {
        shader.defaults[key] = ReadShaderValue(value);
      }
      // Adds white only where the file set no value of its own.
      shader.defaults.try_emplace("_Color", kWhite);
      shader.defaults.try_emplace("_TintColor", kWhite);
      ReadJsonStrictly(shader, entry);
    } catch (const Error& error) {
      throw Error("{}: '{}': {}", asset.Name(), name, error.what());
    }
  }
  return catalogue;
}

}  // namespace

const Shader& Shader::Named(std::string_view name) {
  static const Catalogue catalogue = ReadCatalogue();
  const auto found = catalogue.find(name);
  if (found == catalogue.end()) throw Error("there is no shader '{}'", name);
  return found->second;
}

void Shader::Describe(Fields& fields) {
  fields.Required("source", source);
  fields("defines", defines)("blend", blend)("queue", queue)("shadows", shadows);
  fields("twoSided", twoSided)("depthTest", depthTest)("depthWrite", depthWrite);
}

Vec4 ReadShaderValue(const Json& json) {
  if (json.IsNumber()) return Vec4(static_cast<float>(json.AsNumber()));
  // A short list fills from the front and keeps the rest: [2, 3] becomes (2, 3, 0, 1). A lone
  // number fills all four parts instead.
  Vec4 value{0, 0, 0, 1};
  if (json.IsArray() && json.AsArray().size() < 4) {
    int part = 0;
    for (const Json& number : json.AsArray()) value[part++] = static_cast<float>(number.AsNumber());
  } else {
    ReadJson(value, json);
  }
  return value;
}

}  // namespace dw
