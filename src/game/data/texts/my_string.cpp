/*
 * Supplies texts for the death screen, the character gallery and the daily bonus. The gallery
 * tables hold no character types themselves: kGallery gives a type its position, and that position
 * is then used in the name, description or quote table. The bonus functions choose by kind of
 * reward first and look up the goods, gun or knife data only where the kind calls for it. Kinds
 * and types that have no text give an empty one.
 */
#include "game/data/texts/my_string.h"

#include <algorithm>

#include "game/data/goods.h"
#include "game/data/weapons.h"

namespace dw::MyString {

// Entry i belongs with entry i of PlayerDieDescribe2, so the two have to be reordered together.
constinit const Texts<20> PlayerDieDescribe1{
    "Take some rest and you'll recover a little bit.",
    "Click Continue and you'll be full recovered instantly.",
    "That gun in your pocket, those are not just decoration, you know I mean?",
    "Wear clothes that has more defense value can protect you better.",
    "View those shining guns in the store, and choose one, a good one, for revenge.",
    "The desert keeps what it is given and never says thank you.",
    "A slow hand makes a short story.",
    "I measure every stranger by eye, and I am seldom off by an inch.",
    "Pine is cheap this year, so take all the chances you like.",
    "He counted five shots, and the other fellow counted six.",
    "Here lies a man who was just about to reload.",
    "Gold is heavy, but it was lead that put him down.",
    "Nobody ever struck it rich lying on his back.",
    "Courage is a fine thing, and so is a thick wall.",
    "Being in the right never turned a bullet.",
    "The buzzards are the only ones out here who never lose a bet.",
    "Dying is free, and it is the only thing in this town that is.",
    "Your horse knew better, and you should have asked him.",
    "A cheap gun is the dearest thing a man can buy.",
    "Bury me shallow, boys, for I have business to finish.",
};

// The source of the saying at the same index. The first five are empty because those lines are
// plain advice with nobody to credit; the first credit, at index 5, goes with the line about the
// desert.
constinit const Texts<20> PlayerDieDescribe2{
    "",
    "",
    "",
    "",
    "",
    "[i]--Sayings of the Salt Trail[/i]",
    "[i]--Sayings of the Salt Trail[/i]",
    "[i]--The Coffin Maker's Almanac[/i]",
    "[i]--The Coffin Maker's Almanac[/i]",
    "[i]--Epitaphs of Dustwater[/i]",
    "[i]--Epitaphs of Dustwater[/i]",
    "[i]--A Prospector's Diary[/i]",
    "[i]--A Prospector's Diary[/i]",
    "[i]--Frank's Advice to Deputies[/i]",
    "[i]--Frank's Advice to Deputies[/i]",
    "[i]--The Dustwater Courier[/i]",
    "[i]--Chris's Bar Ledger[/i]",
    "[i]--Stable Talk with Ross[/i]",
    "[i]--Sign over Smith's Forge[/i]",
    "[i]--Ballad of the Restless Rider[/i]",
};

// In the order of kGallery, as are the two tables below: "Blondie" at index 4 belongs to
// AnimalType::Cowboy7.
constinit const Texts<11> UICharacterName{"Frank",   "Chris",  "Eve",    "Ross",
                                          "Blondie", "Smith",  "Hector", "Quentin",
                                          "Jebbit",  "Quarlo", "William"};

constinit const Texts<11> UICharacterDescribe{
    "Sherriff of the town, a man of courage and integrity.",
    "Owner of the only bar in town, an experienced man with a not so honorable history.",
    "Beautiful young dancing girl at the bar, always seems innocent, but nobody knows what she is "
    "thinking.",
    "The groom here, seems like he is always happy. In this cruel world, maybe that's a gift.",
    "Once a professional gunslinger, now a retired bounty hunter.",
    "A very capable smith in town, came here at the very begining, when here is almost just a "
    "desert.",
    "An inconspicuous man, called himself a \"ranger\".",
    "Traveled around the world doing business, he is smart and tactful.",
    "A foreign cowboy who is new here. As a cowboy he seems like a total rookie.",
    "Jebbit's little brother, lack of strength, couldn't even fire a gun proper.",
    "An outsider, trying to find the deep secret of this world.",
};

constinit const Texts<11> UICharacterWords{
    "I will take care of you when you're in trouble, or making trouble.",
    "Liquor up front, poker in the rear.",
    "Oh, hello, and welcome to ...here...",
    "I dunno, probably 'cause I have a bad memory.",
    "I only ever made one speech, and it was six bullets long.",
    "I am Smith, I am a smith, I am THE Smith.",
    "What do you mean \"say something\", who are you? Get the hell outta here!",
    "Once I watched the moving pictures, some stupid mfs running, riding, shooting. I'm gonna "
    "watch it all day when I'm retired.",
    "He is my brother, I have to protect him, whatever it takes.",
    "Quote? What quote?",
    "Every trail out of this town bends back to it. I have ridden them all. Somebody drew them "
    "that way. I mean to ask him why.",
};

namespace {

// Its size is also the table size that GalleryText accepts, so a new character needs an entry here
// and in the three tables.
constexpr std::array kGallery{AnimalType::Sheriff, AnimalType::Shopowner,  AnimalType::Pro02,
                              AnimalType::Groom,   AnimalType::Cowboy7,    AnimalType::Blacksmith,
                              AnimalType::Liar,    AnimalType::Villager01, AnimalType::Cowboy5,
                              AnimalType::Cowboy2, AnimalType::Cowboy3};

std::string_view GalleryText(const Texts<kGallery.size()>& texts, AnimalType type) {
  const auto found = std::ranges::find(kGallery, type);
  // A type outside the gallery must be caught here, as its offset would be one past the last text.
  return found == kGallery.end() ? "" : texts[found - kGallery.begin()];
}

DropGoodsType GoodsType(int ID) { return GoodsLoader::GetGoodsOriData(ID).dropGoodsType; }

}  // namespace

std::string_view GetUICharacterName(AnimalType type) { return GalleryText(UICharacterName, type); }

std::string_view GetUICharacterDescribe(AnimalType type) {
  return GalleryText(UICharacterDescribe, type);
}

std::string_view GetUICharacterWords(AnimalType type) {
  return GalleryText(UICharacterWords, type);
}

std::string_view GetDropItemUIName(DropGoodsType type) {
  // Keeps the cast below within the table, whose first entry belongs to the value 1, hence the
  // subtraction.
  if (type < DropGoodsType::BloodVial || type > DropGoodsType::Diamond) return "";
  return DropItemUIName[static_cast<int>(type) - 1];
}

// Gives the name of an icon, except that goods other than money give their item name. All guns
// share one icon whatever their ID, while knives are found by an offset into the list of weapon
// icons.
std::string_view GetDailyBounsName(BoxDropType type, int ID) {
  if (type == BoxDropType::Guns) return "Icon_Day7";
  if (type == BoxDropType::Knifes) return UIShopWeaponName.at(kFirstKnifeIcon + ID);
  if (type != BoxDropType::Goods) return "";

  const DropGoodsType goods = GoodsType(ID);
  // Money has to be sorted out before the last line, since Diamond lies within the range of
  // GetDropItemUIName and would get its item name instead.
  if (goods == DropGoodsType::Diamond) return "UI_Pay_gemstone2";
  if (goods == DropGoodsType::Gold) return "UI_Pay_gold2";
  return GetDropItemUIName(goods);
}

// A gun or knife shows its own name and num is ignored. For goods, 5 of an item becomes "x5",
// while 500 gold becomes "500".
std::string GetDailyBounsNum(BoxDropType type, int ID, int num) {
  if (type == BoxDropType::Guns) return GunLoader::GetGunOriData(ID).name;
  if (type == BoxDropType::Knifes) return KnifeLoader::GetKnifeOriData(ID).name;
  if (type != BoxDropType::Goods) return "";

  const DropGoodsType goods = GoodsType(ID);
  const bool isMoney = goods == DropGoodsType::Diamond || goods == DropGoodsType::Gold;
  return fmt::format("{}{}", isMoney ? "" : "x", num);
}

}  // namespace dw::MyString
