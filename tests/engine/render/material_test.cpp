/*
 * Checks how renderers share a material until one asks for its own, how a material finds its
 * textures and has them sampled, and what the error for a faulty one names. Materials are written
 * as JSON and served from memory by name.
 */
#include "engine/render/material.h"

#include "engine/render/renderer.h"
#include "support/support.h"

namespace dw::test {
namespace {

using testing::HasSubstr;

TEST(MaterialTest, IsSharedUntilARendererAsksForItsOwnWhichItsCopyDoesNotShare) {
  AddResources({{"Materials/Card.json", R"({"_Color": "#FF0000", "_MainTex_ST": [2, 2, 0, 0]})"}});
  auto& card = Node::Create("Card").Add<MeshRenderer>();
  const MaterialPtr shared = Material::Load("Card");
  card.SetSharedMaterial(Material::Load("Card"));
  EXPECT_EQ(card.SharedMaterial(), shared);

  card.OwnMaterial().SetTextureOffset(kMainTexture, {0.5f, 0});
  // The clone is taken between two changes: it keeps the offset of 0.5 set before, and stays red
  // when the original turns white after.
  auto& twin = card.GetNode().Clone().Require<MeshRenderer>();
  card.OwnMaterial().SetColour("_Color", kWhite);
  EXPECT_EQ(shared->TextureOffset(), Vec2(0));
  EXPECT_EQ(twin.SharedMaterial()->TextureOffset(), Vec2(0.5f, 0));
  EXPECT_EQ(twin.SharedMaterial()->TextureScale(), Vec2(2));
  EXPECT_EQ(twin.SharedMaterial()->GetColour(), Colour(1, 0, 0, 1));
}

TEST(MaterialTest, ABundleSuppliesItsOwnMaterialsAndTextures) {
  const Image coat({2, 1}, {10, 20, 30, 40});
  const AssetSourcePtr bundle =
      MemoryAssets("horse", {{"bay.json", R"({"_MainTex": "coat"})"}, {"coat.png", coat.ToPng()}});
  // The bundle is handed to the load, and the material's "coat" must then lead to that bundle's
  // coat.png.
  EXPECT_EQ(Material::Load("bay", bundle)->GetTexture()->GetImage().At(1, 0), coat.At(1, 0));
}

TEST(MaterialTest, ItsTexturesMayBeKeptInBlocksUnlessItSaysNoAsOthersMayNot) {
  AddResources({{"grain.png", Image({4, 4}, {90, 60, 30, 255}).ToPng()}});
  const std::pair<std::string, bool> kMaterials[] = {
      {R"({"_MainTex": "grain"})", true},
      {R"({"_MainTex": {"path": "grain", "mipmaps": true}})", true},
      {R"({"_MainTex": {"path": "grain", "compressible": false}})", false}};
  FieldContext context;
  for (const auto& [text, compressible] : kMaterials) {
    const MaterialPtr material = Material::FromJson(Json::Parse(text), context);
    EXPECT_EQ(material->GetTexture()->GetSampling().compressible, compressible) << text;
  }
  // The same picture read as a plain field, outside a material, must come out not compressible.
  TexturePtr texture;
  FieldTraits<TexturePtr>::Read(texture, Json("grain"), context);
  EXPECT_FALSE(texture->GetSampling().compressible) << "as a picture in a window";
}

TEST(MaterialTest, AMistakeNamesItsFileAndCause) {
  const std::string png = Image({8, 8}).ToPng();
  // The 45 bytes keep the 8-byte signature and the 25-byte header chunk, so this one is known for
  // a PNG and fails further on, unlike the plain text.
  AddResources({{"cut.png", png.substr(0, 45)}, {"text.png", "hello"}});
  const std::pair<std::string, std::string> cases[] = {
      {R"({"shader": "Chrome"})", "no shader 'Chrome'"},
      {R"({"colour": 1})", "'colour'"},
      {R"({"_MainTex": "absent"})", "absent.png"},
      {R"({"_MainTex": "cut"})", "cut.png"},
      {R"({"_MainTex": "text"})", "not a PNG"}};
  for (const auto& [text, cause] : cases) {
    // One name serves for each case in turn, so a failed load must not be remembered: the next has
    // to read the new text.
    AddResources({{"Materials/Bad.json", text}});
    EXPECT_THAT(ErrorOf([] { Material::Load("Bad"); }),
                testing::AllOf(HasSubstr("Bad.json"), HasSubstr(cause)));
  }
}

}  // namespace
}  // namespace dw::test
