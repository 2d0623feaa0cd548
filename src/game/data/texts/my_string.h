// The fixed texts and asset names that no tuning table holds. Sprites, models and saves go by these
// spellings, the odd ones included.
#pragma once

#include <string>

#include "game/core/character_kinds.h"
#include "game/core/item_kinds.h"
#include "game/data/texts/texts.h"

namespace dw::MyString {

// Tuning tables, without their file extension.
inline constexpr std::string_view GunsDir = "Configs/guns";
inline constexpr std::string_view KnifesDir = "Configs/knifes";
inline constexpr std::string_view BulletsDir = "Configs/bullets";
inline constexpr std::string_view BloodsDir = "Configs/bloods";
inline constexpr std::string_view MyPlayerDir = "Configs/myplayer";
inline constexpr std::string_view ClothesDir = "Configs/clothes";
inline constexpr std::string_view GoodsDir = "Configs/goods";
inline constexpr std::string_view DropItemDir = "Configs/item_drop";
inline constexpr std::string_view CollectableDir = "Configs/collectable";
inline constexpr std::string_view DailyBonusDir = "Configs/daily_bonus";
inline constexpr std::string_view LimitedOfferDir = "Configs/limited_offer";
inline constexpr std::string_view VipDailyBonusDir = "Configs/vip_daily_bonus";
inline constexpr std::string_view MissionsMainDir = "Configs/mission_main";
inline constexpr std::string_view MissionBranchsDir = "Configs/mission_branch";
inline constexpr std::string_view DailyMissionsDir = "Configs/daily_quest";
inline constexpr std::string_view MissionArriveDesDir = "Configs/mission_arrive_des";
inline constexpr std::string_view MissionArriveSceneDir = "Configs/mission_arrive_scene";
inline constexpr std::string_view MissionSmallGameDir = "Configs/mission_small_game";
inline constexpr std::string_view MissionKillEnemyDir = "Configs/mission_kill_enemy";
inline constexpr std::string_view MissionFindGoodsDir = "Configs/mission_find_goods";
inline constexpr std::string_view MissionBringBackDir = "Configs/mission_bring_back";
inline constexpr std::string_view NonTaskNpcDir = "Configs/non_task_npc";
inline constexpr std::string_view NonTaskAnimalsDir = "Configs/non_task_animal";
inline constexpr std::string_view NonTaskPermanentNpcDir = "Configs/non_task_permanent_npc";
inline constexpr std::string_view NonTaskNonPermanentNpcDir = "Configs/non_task_non_permanent_npc";
inline constexpr std::string_view BoxsDir = "Configs/boxs";
inline constexpr std::string_view BoxDropDir = "Configs/box_drop";
inline constexpr std::string_view PoliceDir = "Configs/police";
inline constexpr std::string_view EnemyNpcDir = "Configs/enemy_npc";
inline constexpr std::string_view EnemyOgreBossDir = "Configs/enemy_ogreboss";
inline constexpr std::string_view EnemyOgreDir = "Configs/enemy_ogre";
inline constexpr std::string_view EnemyZombiesDir = "Configs/enemy_zombies";
inline constexpr std::string_view AnimalDir = "Configs/animal";
inline constexpr std::string_view HorseDir = "Configs/horse";
inline constexpr std::string_view ShootGamesDir = "Configs/game_shoot";
inline constexpr std::string_view DrawGamesDir = "Configs/game_draw";
inline constexpr std::string_view RideGamesDir = "Configs/game_ride";
inline constexpr std::string_view AchievementsDir = "Configs/achievement";

// Object templates.
inline constexpr std::string_view CollectableBottlePrefab = "Prefabs/DJ_shouJi";
inline constexpr std::string_view DropItemPrefab = "Prefabs/DropGoods0";

// Folders of the coats that kinds sharing one model differ by.
inline constexpr std::string_view HorseMaterialDir = "Materials/Horse/";
inline constexpr std::string_view WolfMaterialDir = "Materials/Wolf/";
inline constexpr std::string_view FarmerMaterialDir = "Materials/Farmer/";

// Models, by clothes id and by the source index of a gun, knife or horse row.
inline constexpr Texts<24> CowboyClothesName{
    "cowboy_head_01",  "cowboy_head_02",  "cowboy_head_03",  "cowboy_head_04",  "cowboy_head_05",
    "cowboy_head_06",  "cowboy_head_07",  "cowboy_head_08",  "cowboy_body_01",  "cowboy_body_02",
    "cowboy_body_03",  "cowboy_body_04",  "cowboy_body_05",  "cowboy_body_06",  "cowboy_body_07",
    "cowboy_body_08",  "cowboy_pants_01", "cowboy_pants_02", "cowboy_pants_03", "cowboy_pants_04",
    "cowboy_pants_05", "cowboy_pants_06", "cowboy_pants_07", "cowboy_pants_08"};
inline constexpr Texts<16> GunName{"gun01", "gun02", "gun03", "gun04", "gun05", "gun06",
                                   "gun07", "gun08", "gun09", "gun10", "gun11", "gun12",
                                   "gun13", "gun14", "gun15", "gun16"};
inline constexpr Texts<8> KnifeName{"knife_01", "knife_02", "knife_03", "knife_04",
                                    "knife_05", "knife_06", "knife_07", "knife_08"};
inline constexpr Texts<6> HorseMaterialName{"horse_01", "horse_02", "horse_03",
                                            "horse_04", "horse_05", "horse_06"};

// Weapon icons: the gun kinds in table order, then the knives.
inline constexpr int kFirstKnifeIcon = 22;
inline constexpr Texts<30> UIShopWeaponName{
    "Gun_01",   "Gun_02",   "Gun_03",   "Gun_04",   "Gun_05",   "Gun_06",  "Gun_07",   "Gun_08",
    "Gun_09",   "Gun_10",   "Gun_11",   "Gun_12",   "Gun_13",   "Gun_14",  "Gun_15",   "Gun_16",
    "Gun_18",   "Gun_19",   "Gun_22",   "Gun_24",   "Gun_25",   "Gun_26",  "knige_01", "knige_02",
    "knige_03", "knige_04", "knige_05", "knige_06", "knige_07", "knige_08"};
inline constexpr const auto& UIPlayingWeaponName = UIShopWeaponName;

// Shop cards. Supplies alternate between ammunition and vials; clothes go by source index.
inline constexpr Texts<5> BulletsBloodUIName{
    "UI_Shop_revolverbulletICON", "UI_Shop_bloodvialxiaoICON", "UI_Shop_shotgunbulletICON",
    "UI_Shop_bloodvialdaICON", "UI_Shop_riflebulletICON"};
inline constexpr Texts<4> BoxsUIName{"UI_Shop_ironchests", "UI_Shop_copperchests",
                                     "UI_Shop_silverchests", "UI_Shop_goldchests"};
inline constexpr Texts<24> ClothesUIName{
    "UI_Shop_clothesUP1",     "UI_Shop_clothesUP2",     "UI_Shop_clothesUP3",
    "UI_Shop_clothesUP4",     "UI_Shop_clothesUP5",     "UI_Shop_clothesUP6",
    "UI_Shop_clothesUP7",     "UI_Shop_clothesUP8",     "UI_Shop_clothesMIDDLE1",
    "UI_Shop_clothesMIDDLE2", "UI_Shop_clothesMIDDLE3", "UI_Shop_clothesMIDDLE4",
    "UI_Shop_clothesMIDDLE5", "UI_Shop_clothesMIDDLE6", "UI_Shop_clothesMIDDLE7",
    "UI_Shop_clothesMIDDLE8", "UI_Shop_clothesDOWN1",   "UI_Shop_clothesDOWN2",
    "UI_Shop_clothesDOWN3",   "UI_Shop_clothesDOWN4",   "UI_Shop_clothesDOWN5",
    "UI_Shop_clothesDOWN6",   "UI_Shop_clothesDOWN7",   "UI_Shop_clothesDOWN8"};
inline constexpr Texts<6> HorsesUIName{"UI_Shop_horse1", "UI_Shop_horse2", "UI_Shop_horse3",
                                       "UI_Shop_horse4", "UI_Shop_horse5", "UI_Shop_horse6"};
inline constexpr Texts<7> ClothesSuitIcon{"ClothIcon_1", "ClothIcon_2", "ClothIcon_3",
                                          "ClothIcon_4", "ClothIcon_5", "ClothIcon_6",
                                          "ClothIcon_7"};

// Currencies.
inline constexpr std::string_view CommonGemName = "UI_Main_diamond";
inline constexpr std::string_view CommonGoldName = "UI_Main_goldcoin";

// Goods, from the first DropGoodsType after Null; the four gun parts; the two vials; the three
// kinds of ammunition.
inline constexpr Texts<17> DropItemUIName{
    "xuePingXiao",    "xuePingDa",      "Bullet_2",       "Bullet_3",       "Bullet_1",
    "AniSkin_1_Deer", "AniSkin_4_Chee", "AniSkin_5_Bear", "AniSkin_2_Wolf", "AniSkin_3_Fox",
    "GunP_1",         "GunP_2",         "GunP_3",         "GunP_4",         "Bottle",
    "M_Coins",        "M_Gem"};
inline constexpr Texts<4> DropGunTypeName{"GunP_1", "GunP_2", "GunP_3", "GunP_4"};
inline constexpr Texts<2> PlayingBuyBlood{"ICON_youXiXiaoXue", "ICON_youXiDaXue"};
inline constexpr Texts<3> MinBulletsUI{"ICON_youXiZiDan_1", "ICON_youXiZiDan_2",
                                       "ICON_youXiZiDan_3"};

// The marks of an objective that is met and of one that is absent.
inline constexpr std::string_view SpecMisFinishedUIname = "icon_etComplete";
inline constexpr std::string_view SpecMisNoHaveUIname = "icon_etNonu";

// By achievement type.
inline constexpr Texts<28> AchievementIcon{
    "Icon_A01", "Icon_A02", "Icon_A03", "Icon_A04", "Icon_A05", "Icon_A06", "Icon_A07",
    "Icon_A08", "Icon_A09", "Icon_A10", "Icon_A11", "Icon_A12", "Icon_A13", "Icon_A14",
    "Icon_A15", "Icon_A16", "Icon_A17", "Icon_A18", "Icon_A19", "Icon_A20", "Icon_A21",
    "Icon_A22", "Icon_A23", "Icon_A24", "Icon_A25", "Icon_A26", "Icon_A27", "Icon_A28"};

// The store's six gem packs and six gold packs: picture, price label and amount.
inline constexpr Texts<6> StoreGemListName{"UI_Pay_gemstone1", "UI_Pay_gemstone2",
                                           "UI_Pay_gemstone3", "UI_Pay_gemstone4",
                                           "UI_Pay_gemstone5", "UI_Pay_gemstone6"};
inline constexpr Texts<6> StoreGemCost{"1.99", "4.99", "9.99", "19.99", "49.99", "99.99"};
inline constexpr std::array StoreGemGet{50, 130, 300, 650, 1700, 3500};
inline constexpr Texts<6> StoreGoldListName{"UI_Pay_gold1", "UI_Pay_gold2", "UI_Pay_gold3",
                                            "UI_Pay_gold4", "UI_Pay_gold5", "UI_Pay_gold6"};
inline constexpr Texts<6> StoreGoldCost{"1.99", "4.99", "9.99", "19.99", "49.99", "99.99"};
inline constexpr std::array StoreGoldGet{5000, 13000, 30000, 65000, 170000, 350000};

// Messages to the player.
inline constexpr std::string_view NeedNetwork = "Need Internet Connection!";
inline constexpr std::string_view NotSupport = "Sorry, store is not available on your device.";
inline constexpr std::string_view PackageIsFull = "Sorry, your package is full!";
inline constexpr std::string_view LTOtrade =
    "Special Offer: The items you already owned have traded to golds or diamonds.";

// The death screen's lines, and under the same index their credits; advice has none.
extern const Texts<20> PlayerDieDescribe1;
extern const Texts<20> PlayerDieDescribe2;

// The gallery of townsfolk, all three in the same order.
extern const Texts<11> UICharacterName;
extern const Texts<11> UICharacterDescribe;
extern const Texts<11> UICharacterWords;

// Empty for a kind that is not in the gallery.
std::string_view GetUICharacterName(AnimalType type);
std::string_view GetUICharacterDescribe(AnimalType type);
std::string_view GetUICharacterWords(AnimalType type);

// Empty for anything that is not a kind of goods.
std::string_view GetDropItemUIName(DropGoodsType type);

// The icon and the label of a seven-day reward; empty for any but guns, knives and goods.
std::string_view GetDailyBounsName(BoxDropType type, int ID);
std::string GetDailyBounsNum(BoxDropType type, int ID, int num);

}  // namespace dw::MyString
