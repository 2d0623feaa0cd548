// A material is a shader and values for its properties, whose names begin with an underscore:
//
//   {
//     "shader": "Ground",
//     "_Color": "#FFE8D0", "_DetailScale": 0.22,
//     "_MainTex": "Textures/soil",          a name that ends in "Tex" is a texture: see texture.h
//     "_DetailTex": {"path": "Textures/grit", "repeats": true},
//     "_MainTex_ST": [1, 1, 0, 0],          that texture's scale and offset
//     "order": 1                            within the shader's queue, higher is drawn later
//   }
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace dw {

constexpr std::string_view kMainTexture = "_MainTex";

class Material;
using MaterialPtr = std::shared_ptr<Material>;

class Material {
 public:
  explicit Material(std::string_view shader = "Lit") : shader_(&Shader::Named(shader)) {}

  // "<name>.json" or "Materials/<name>.json" in `first`, else the latter among the resources.
  // Everyone who loads it shares it. The name of a shader will do for a plain material of that
  // shader, and an empty name for a plain lit one.
  static MaterialPtr Load(std::string_view name, const AssetSourcePtr& first = nullptr);
  static MaterialPtr FromJson(const Json& json, FieldContext& context);
  MaterialPtr Copy() const { return std::make_shared<Material>(*this); }

  const std::string& Name() const { return name_; }
  const Shader& GetShader() const { return *shader_; }
  void SetShader(std::string_view name);
  int Order() const { return order_; }

  // Any property may be set, whether or not the shader uses it. One that is not set reads as the
  // shader's default, or as zero. Colours serve for vectors too.
  bool Has(std::string_view property) const;
  Colour GetColour(std::string_view property = "_Color") const;
  void SetColour(std::string_view property, Colour colour);
  float GetFloat(std::string_view property) const { return GetColour(property).x; }
  void SetFloat(std::string_view property, float value) { SetColour(property, Vec4(value)); }

  TexturePtr GetTexture(std::string_view property = kMainTexture) const;
  void SetTexture(std::string_view property, TexturePtr texture);
  // The texture is read at uv * scale + offset.
  Vec2 TextureScale(std::string_view property = kMainTexture) const;
  Vec2 TextureOffset(std::string_view property = kMainTexture) const;
  void SetTextureOffset(std::string_view property, Vec2 offset);

  // Changes whenever the shader, the order or a value is set to something new; the pixels of its
  // textures have versions of their own.
  uint32_t Version() const { return version_; }
  const std::map<std::string, TexturePtr, std::less<>>& Textures() const { return textures_; }

 private:
  void Read(const std::string& key, const Json& value, FieldContext& context);

  std::string name_;
  const Shader* shader_;
  int order_ = 0;
  std::map<std::string, Vec4, std::less<>> values_;
  std::map<std::string, TexturePtr, std::less<>> textures_;
  uint32_t version_ = 0;
};

// Null, a name as for Material::Load, or the material itself written in place.
template <>
struct FieldTraits<MaterialPtr> {
  static void Read(MaterialPtr& material, const Json& json, FieldContext& context);
};

}  // namespace dw
