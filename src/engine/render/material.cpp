/*
 * Reads materials from JSON and answers for their properties. Load turns a name into a shared
 * material: a file goes through a cache and FromJson, which hands its keys one by one to Read,
 * while a name without a file is tried as a shader's. Lookups go to the material's own values
 * first and then to the shader's defaults, so nothing is copied when the shader changes. The
 * setters raise the version only when something really differs, which lets a user of the material
 * compare versions instead of values.
 */
#include "engine/render/material.h"

#include <utility>

namespace dw {
namespace {

constexpr std::string_view kPlacementSuffix = "_ST";
constexpr Vec4 kPlainPlacement{1, 1, 0, 0};

std::string PlacementOf(std::string_view texture) {
  return std::string(texture).append(kPlacementSuffix);
}

class SourceContext final : public StrictFieldContext {
 public:
  explicit SourceContext(AssetSourcePtr source) : source_(std::move(source)) {}
  AssetSourcePtr Assets() const override { return source_; }

 private:
  AssetSourcePtr source_;
};

Asset FindFile(std::string_view name, const AssetSourcePtr& first) {
  std::string file = fmt::format("{}.json", name);
  // In a bundle, a template may bear the same name as a material in its folder.
  const std::string filed = "Materials/" + file;
  // The bare name is taken only when `first` lacks the filed one, so "Materials/soil.json" wins
  // over "soil.json" where it has both.
  if (first && !first->Has(filed) && first->Has(file)) return {first, std::move(file)};
  return Asset::Find(filed, first);
}

// The map holds weak pointers: a plain material is shared for as long as someone keeps it, and
// made afresh after that. Should the constructor throw, the entry stays empty and the next call
// tries again.
MaterialPtr Plain(std::string_view shader) {
  static std::map<std::string, std::weak_ptr<Material>> plain;
  std::weak_ptr<Material>& entry = plain[std::string(shader)];
  MaterialPtr material = entry.lock();
  if (!material) entry = material = std::make_shared<Material>(shader);
  return material;
}

}  // namespace

MaterialPtr Material::Load(std::string_view name, const AssetSourcePtr& first) {
  if (name.empty()) return Plain("Lit");
  const Asset asset = FindFile(name, first);
  if (!asset) {
    try {
      return Plain(name);
    } catch (const Error& error) {
      throw Error("there is no material '{}', and {}", name, error.what());
    }
  }
  static AssetCache<Material> cache;
  return cache.Get(asset, [&] {
    const Json json = asset.ReadJson();
    try {
      // Passes `first` on, so that what the JSON names can be sought in the source the material
      // was asked from.
      SourceContext context(first);
      MaterialPtr material = FromJson(json, context);
      material->name_ = name;
      return material;
    } catch (const Error& error) {
      throw Error("{}: {}", asset.Name(), error.what());
    }
  });
}

MaterialPtr Material::FromJson(const Json& json, FieldContext& context) {
  auto material = std::make_shared<Material>();
  // The shader's key may come at any place among the others, since values are kept by name and
  // defaults are looked up only on reading.
  for (const auto& [key, value] : json.AsObject()) {
    try {
      material->Read(key, value, context);
    } catch (const Error& error) {
      throw Error("'{}': {}", key, error.what());
    }
  }
  return material;
}

void Material::Read(const std::string& key, const Json& value, FieldContext& context) {
  if (key == "shader") {
    SetShader(value.AsString());
  } else if (key == "order") {
    ReadJson(order_, value);
  } else if (!key.starts_with('_')) {
    // A slip such as "ordr" ends here, but "_Colr" is kept as a property like any other.
    throw Error("a material has no such key");
  } else if (key.ends_with("Tex")) {
    // "_MainTex" goes here, whereas "_MainTex_ST" ends otherwise and lands among the values, where
    // TextureScale looks for it.
    ReadTexture(textures_[key], value, context, {.compressible = true});
  } else {
    values_[key] = ReadShaderValue(value);
  }
}

// A placement that falls back to the plain one does not count, though GetColour answers for it; a
// texture set to null does.
bool Material::Has(std::string_view property) const {
  return values_.contains(property) || textures_.contains(property) ||
         shader_->defaults.contains(property);
}

Colour Material::GetColour(std::string_view property) const {
  for (const auto* values : {&values_, &shader_->defaults}) {
    if (const auto found = values->find(property); found != values->end()) return found->second;
  }
  // Zero would be a scale of 0, which reads the whole surface from one point of the texture.
  return property.ends_with(kPlacementSuffix) ? kPlainPlacement : Vec4(0);
}

void Material::SetShader(std::string_view name) {
  // Looked up before anything changes, so a failure leaves the old shader in place. Shaders are
  // compared and held by address.
  const Shader* shader = &Shader::Named(name);
  if (std::exchange(shader_, shader) != shader) ++version_;
}

void Material::SetColour(std::string_view property, Colour colour) {
  const auto [value, isNew] = values_.try_emplace(std::string(property), colour);
  // A property set for the first time counts as a change even if it equals the shader's default.
  if (isNew || std::exchange(value->second, colour) != colour) ++version_;
}

TexturePtr Material::GetTexture(std::string_view property) const {
  const auto found = textures_.find(property);
  return found == textures_.end() ? nullptr : found->second;
}

void Material::SetTexture(std::string_view property, TexturePtr texture) {
  TexturePtr& held = textures_[std::string(property)];
  if (held != texture) ++version_;
  held = std::move(texture);
}

Vec2 Material::TextureScale(std::string_view property) const {
  return GetColour(PlacementOf(property));
}

Vec2 Material::TextureOffset(std::string_view property) const {
  const Vec4 placement = GetColour(PlacementOf(property));
  return {placement.z, placement.w};
}

void Material::SetTextureOffset(std::string_view property, Vec2 offset) {
  // Scale and offset share one value, so the scale is read back first: an offset of (0.5, 0) on an
  // unplaced texture stores {1, 1, 0.5, 0}.
  SetColour(PlacementOf(property), Vec4(TextureScale(property), offset));
}

void FieldTraits<MaterialPtr>::Read(MaterialPtr& material, const Json& json,
                                    FieldContext& context) {
  if (json.IsNull()) {
    material = nullptr;
  } else if (json.IsString()) {
    material = Material::Load(json.AsString(), context.Assets());
  } else {
    // A material written in place bypasses the cache, so each reading makes one of its own,
    // without a name.
    material = Material::FromJson(json, context);
  }
}

}  // namespace dw
