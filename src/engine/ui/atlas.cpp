/*
 * Reads the index of sprites once, on first use, and answers lookups by name from it. The entries
 * stay in place for the rest of the process, so the pointers and references handed out can be
 * kept. The texture pages are separate: each sprite holds its page only weakly and loads it again
 * once nobody else has kept it.
 */
#include "engine/ui/atlas.h"

#include <map>

namespace dw {
namespace {

constexpr int kCleanHalvings = 3;  // what the margins between sprites allow

using Index = std::map<std::string, SpriteInfo, std::less<>>;

Index LoadIndex() {
  Index index;
  const Json entries = Asset::Get("Sprites/index.json").ReadJson();
  for (const auto& [name, entry] : entries.AsObject()) {
    ReadJsonStrictly(index[name], entry);
    // Describe does not list the name, so it is taken from the entry's key.
    index[name].name = name;
  }
  return index;
}

const Index& Sprites() {
  // A failed load throws out of the first lookup and leaves nothing stored, so the next lookup
  // tries again.
  static const Index index = LoadIndex();
  return index;
}

}  // namespace

const SpriteInfo* SpriteInfo::Find(std::string_view name) {
  const auto found = Sprites().find(name);
  return found == Sprites().end() ? nullptr : &found->second;
}

std::vector<const SpriteInfo*> SpriteInfo::All() {
  std::vector<const SpriteInfo*> all;
  // The map is sorted, so the sprites come in the order of their names.
  for (const auto& [name, sprite] : Sprites()) all.push_back(&sprite);
  return all;
}

const SpriteInfo& SpriteInfo::Named(std::string_view name) {
  if (const SpriteInfo* sprite = Find(name)) return *sprite;
  throw Error("there is no sprite '{}'", name);
}

void SpriteInfo::Describe(Fields& fields) {
  fields("page", page)("topLeft", topLeft)("bottomRight", bottomRight)("size", size);
  fields("texels", texels)("borders", borders)("tile", tile)("plainHalvings", plainHalvings);
  fields("mipmaps", mipmaps);
}

TexturePtr SpriteInfo::Page(std::optional<int> finestLevel) const {
  TexturePtr loaded = loadedPage.lock();
  if (!loaded) {
    loaded = Texture::Load(page, nullptr, {.mipmaps = mipmaps, .mostHalvings = kCleanHalvings},
                           finestLevel);
    // A weak reference, so the caller must keep the returned pointer for the page to stay loaded.
    loadedPage = loaded;
  } else if (finestLevel) {
    // The page was loaded earlier, perhaps for a coarser level, so the finer need is passed on
    // now.
    loaded->NeedLevel(*finestLevel);
  }
  return loaded;
}

void FieldTraits<const SpriteInfo*>::Read(const SpriteInfo*& sprite, const Json& json,
                                          FieldContext&) {
  sprite = json.IsNull() || json.AsString().empty() ? nullptr : &SpriteInfo::Named(json.AsString());
}

}  // namespace dw
