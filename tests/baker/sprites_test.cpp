/*
 * Bakes small SVG drawings into sprite pages and checks the JSON index against the PNG pages it
 * leads to. Block makes a plain rectangle with an optional note, and FieldOf reads a typed value
 * from a sprite's entry in the index. The notes are how a drawing states its borders, its scale or
 * that it is drawn at one scale, so most cases differ only in that text.
 */
#include "baker/sprites/sprites.h"

#include "engine/base/fields.h"
#include "engine/render/image.h"
#include "support/support.h"

namespace dw::baker {
namespace {

// The note lands in an SVG comment, so it changes what the baker is told but not what is drawn.
std::string Block(IVec2 size, std::string_view colour, std::string_view note = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}">
                        <!-- {2} --><rect width="{0}" height="{1}" fill="{3}"/></svg>)",
                     size.x, size.y, note, colour);
}

template <class T>
T FieldOf(const Json& sprite, std::string_view name) {
  T value;
  ReadJson(value, sprite.At(name));
  return value;
}

TEST(Sprites, TheIndexLeadsToEachDrawingAndItsEdgesAreRepeated) {
  const Files files = BakeSprites(
      {{"a/red.svg", Block({20, 10}, "red", "Nine-slice borders: 4 left and right, 2.5 top.")},
       {"a/blue.svg", Block({7, 30}, "blue", "Pixels per unit: 1.")},
       {"b/lime.svg", Block({5, 5}, "lime")}});
  const Json index = Json::Parse(files.at("Resources/Sprites/index.json"));
  // The values run left, bottom, right, top. The note does not mention the bottom, so it reads as
  // 0.
  EXPECT_EQ(FieldOf<Vec4>(index.At("red"), "borders"), Vec4(4, 0, 4, 2.5f));
  EXPECT_EQ(FieldOf<Vec2>(index.At("blue"), "size"), Vec2(7, 30));
  EXPECT_EQ(FieldOf<IVec2>(index.At("blue"), "texels"), IVec2(7, 30));
  // Drawings from one folder share a page here, while the one from folder b goes to another.
  EXPECT_EQ(index.At("red").At("page"), index.At("blue").At("page"));
  EXPECT_NE(index.At("red").At("page"), index.At("lime").At("page"));

  for (const auto& [name, colour] :
       {std::pair("red", Pixel(255, 0, 0, 255)), std::pair("blue", Pixel(0, 0, 255, 255))}) {
    const Json& sprite = index.At(name);
    const Image page =
        Image::FromPng(files.at(fmt::format("Resources/{}.png", sprite.At("page").AsString())));
    for (const auto& [corner, outwards] : {std::pair("topLeft", -4), {"bottomRight", 4}}) {
      // The corners are fractions of the page, so they are scaled by its size to give a pixel. The
      // offset then moves 4 pixels outside the drawing on both axes, where the repeated edge must
      // still show its colour.
      const IVec2 pixel = IVec2(FieldOf<Vec2>(sprite, corner) * Vec2(page.Size())) + outwards;
      EXPECT_EQ(page.At(pixel.x, pixel.y), colour) << name;
    }
  }
}

TEST(Sprites, OnlyAPageOfDrawingsAtOneScaleGoesWithoutMipmaps) {
  const std::string note = "Drawn at one scale.";
  // The page for b holds one drawing with the note and one without, so neither of its drawings may
  // give up mipmaps.
  const Files files = BakeSprites({{"a/dusk.svg", Block({40, 20}, "red", note)},
                                   {"b/dawn.svg", Block({40, 20}, "blue", note)},
                                   {"b/icon.svg", Block({5, 5}, "lime")}});
  const Json index = Json::Parse(files.at("Resources/Sprites/index.json"));
  EXPECT_EQ(index.At("dusk").At("mipmaps"), Json(false));
  // Where mipmaps stay, the key is left out and not written as true.
  for (const char* name : {"dawn", "icon"}) EXPECT_FALSE(index.At(name).Find("mipmaps")) << name;
}

// A middle that a coarser level draws the same may be taken from one; a line across it may not,
// nor a dark border that a coarser level would smear into a light middle.
TEST(Sprites, ASlicedDrawingSaysHowManyHalvingsItsMiddleLooksTheSameAfter) {
  const std::string borders = "Nine-slice borders: 6 left, right, top and bottom.";
  const auto framed = [&](std::string_view inside) {
    // Borders of 6 leave a middle of 28 by 18 that starts at (6, 6). The smeared case fills
    // exactly that, so light meets dark right at the border, while the lined case draws only a
    // thin line across it.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30">
                          <!-- {} --><rect width="40" height="30" fill="#202020"/>{}</svg>)",
                       borders, inside);
  };
  const Files files = BakeSprites(
      {{"a/plain.svg", framed("")},
       {"a/lined.svg", framed(R"(<rect x="6" y="14" width="28" height="0.34" fill="white"/>)")},
       {"a/smeared.svg", framed(R"(<rect x="6" y="6" width="28" height="18" fill="white"/>)")},
       {"a/unsliced.svg", Block({40, 30}, "red")}});
  const Json index = Json::Parse(files.at("Resources/Sprites/index.json"));
  EXPECT_EQ(index.At("plain").At("plainHalvings"), Json(3));
  // The unsliced drawing has no borders and therefore no middle. In all three cases the key is
  // missing, not 0.
  for (const char* name : {"lined", "smeared", "unsliced"}) {
    EXPECT_FALSE(index.At(name).Find("plainHalvings")) << name;
  }
}

TEST(Sprites, AMistakeNamesItsFile) {
  const std::string good = Block({9, 9}, "red");
  // The cases are SVG that is cut short, a drawing 900 wide, borders of 5 + 5 = 10 across a width
  // of 9, and a side that does not exist.
  for (const std::string& bad : {std::string("<svg"), Block({900, 1}, "red"),
                                 Block({9, 9}, "red", "Nine-slice borders: 5 left and right."),
                                 Block({9, 9}, "red", "Nine-slice borders: 2 port.")}) {
    // A good drawing is baked alongside, so the message has to pick out the right file.
    const auto bake = [&] { BakeSprites({{"a/good.svg", good}, {"a/bad.svg", bad}}); };
    EXPECT_THAT(test::ErrorOf(bake), testing::StartsWith("a/bad.svg: ")) << bad;
  }
  // The index is keyed by the bare name without its folder, so equal names in two folders would
  // claim one entry.
  const auto bakeTwins = [&] { BakeSprites({{"a/twin.svg", good}, {"b/twin.svg", good}}); };
  EXPECT_THAT(test::ErrorOf(bakeTwins), testing::HasSubstr("another sprite has this name"));
}

}  // namespace
}  // namespace dw::baker
