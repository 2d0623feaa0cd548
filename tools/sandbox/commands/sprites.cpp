/*
 * Draws the sprites whose folder and name contain the "--only" text into one picture, each above
 * its name. Run filters the list, lays a full-screen backdrop on a page node and gives each sprite
 * an equal cell under that node, which AddCell fills. The screen size has to be set before the
 * layout, because the cells are cut from the screen's rectangle.
 */
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui.h"
#include "sandbox/contact_sheet.h"
#include "sandbox/studio.h"

namespace dw::sandbox {
namespace {

constexpr Colour kBackground = HexColour(0x5A4E45);
constexpr float kPictureShare = 0.76f;  // of a cell; the name takes the rest

void AddCell(Node& cell, const SpriteInfo& info, Vec2 size) {
  auto& sprite = cell.Add<Sprite>();
  sprite.SetSprite(info.name);
  sprite.SetSize(size * kPictureShare);
  sprite.fit = true;
  // Takes the scale at which the whole sprite fits its box: 100x50 in a 76x76 box gives min(0.76,
  // 1.52) = 0.76.
  sprite.borderScale = std::min(sprite.Size().x / info.size.x, sprite.Size().y / info.size.y);
  // Upwards is positive. In a cell 100 high the picture is 76 high and moves up 6, so it spans -32
  // to 44; the name, 12 high and centred on -38, spans -44 to -32 and just touches it.
  sprite.offset.y = size.y * (1 - kPictureShare) / 4;

  auto& name = cell.Add<Label>();
  name.SetText(info.name);
  name.SetSize(size * Vec2(0.95f, (1 - kPictureShare) / 2));
  name.offset.y = -size.y * (1 + kPictureShare) / 4 + sprite.offset.y;
}

void Run(const Arguments& arguments) {
  std::vector<const SpriteInfo*> sprites = SpriteInfo::All();
  std::erase_if(sprites, [wanted = arguments.Text("--only")](const SpriteInfo* sprite) {
    return (sprite->page + "/" + sprite->name).find(wanted) == std::string::npos;
  });
  // Must come before the layout: with no sprites there would be no columns, and the row count
  // divides by them.
  if (sprites.empty()) throw Error("no sprite's name or folder has that in it");

  Studio studio;
  Screen::SetSize(arguments.Size("--size", {1920, 1080}));
  Node& page = Node::Create("Sprites");
  page.Add<Panel>();
  auto& background = page.Add<Sprite>();
  background.SetSprite("white");
  background.SetColour(kBackground);
  background.fullScreen = true;

  const Rect screen = Ui::ScreenRect();
  const int count = std::ssize(sprites);
  // Keeps cells near square: 50 sprites at 16:9 give ceil(9.43) = 10 columns and 5 rows, so
  // 192x216 each on 1920x1080.
  const int columns = std::ceil(std::sqrt(count * Screen::Aspect()));
  const Vec2 size = screen.Size() / Vec2(columns, (count + columns - 1) / columns);
  for (int i = 0; i < count; ++i) {
    const Vec2 place = (Vec2(i % columns, i / columns) + 0.5f) * size;
    Node& cell = Node::Create(sprites[i]->name, &page);
    // Rows are counted from the top but y grows upwards, hence the subtraction.
    cell.SetLocalPosition({screen.low.x + place.x, screen.high.y - place.y, 0});
    AddCell(cell, *sprites[i], size);
  }
  ContactSheet sheet(1);
  sheet.Add(studio.ShootScreen(Screen::Size()));
  sheet.Save(arguments);
}

const Registration registration({"sprites",
                                 "The interface's sprites with their names",
                                 {{"--only", "A part of their folder or name"}, {"--size", "WxH"}},
                                 Run});

}  // namespace
}  // namespace dw::sandbox
