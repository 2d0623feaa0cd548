// The sprites that the baker packs from content/sprites, by the names of their files.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/texture.h"

namespace dw {

struct SpriteInfo {
  // Find gives null for a name that no sprite has, and Named throws an Error.
  static const SpriteInfo* Find(std::string_view name);
  static const SpriteInfo& Named(std::string_view name);
  static std::vector<const SpriteInfo*> All();

  void Describe(Fields& fields);
  // Loaded when asked for, and shared for as long as anybody holds it. `finestLevel`, when given,
  // is said to the page, before it is decoded when it is not loaded yet.
  TexturePtr Page(std::optional<int> finestLevel = std::nullopt) const;

  std::string name;
  std::string page;
  Vec2 topLeft{0};  // on the page
  Vec2 bottomRight{0};
  Vec2 size{0};     // native, in units
  IVec2 texels{0};  // on the page, so that its level can be known before the page is read
  Vec4 borders{0};  // left, bottom, right, top; they keep their width when it is stretched
  float tile = 0;   // the length of a pattern that repeats between the borders
  // How many mipmap levels coarser than it is drawn at its stretched middle looks the same.
  int plainHalvings = 0;
  // The same for every sprite of a page; false for a backdrop that is drawn at one scale.
  bool mipmaps = true;
  mutable std::weak_ptr<Texture> loadedPage;
};

// A sprite's name; empty or null for none.
template <>
struct FieldTraits<const SpriteInfo*> {
  static void Read(const SpriteInfo*& sprite, const Json& json, FieldContext& context);
};

}  // namespace dw
