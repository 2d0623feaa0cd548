/*
 * Registers the shop's component classes with the engine, grouped by the part of the shop they
 * serve: the window with its list and info panels, upgrades, the preview stage, the store, the
 * sale offer and the chests. The lists name the classes as template arguments, which is why their
 * headers are included above.
 */
#include "game/shop/components.h"

#include "engine/scene/template.h"
#include "game/shop/billing.h"
#include "game/shop/chests.h"
#include "game/shop/equipment_list.h"
#include "game/shop/gifts.h"
#include "game/shop/info_panels.h"
#include "game/shop/offers/sale_offer.h"
#include "game/shop/pentagon.h"
#include "game/shop/preview.h"
#include "game/shop/shop_window.h"
#include "game/shop/store_window.h"
#include "game/shop/upgrade.h"

namespace dw {

// A new shop component needs its header included here and its name in one of these lists.
void RegisterShopComponents() {
  RegisterComponents<UI_Shop, UI_Shop_EquipmentList, UI_Shop_EquipmentItem, UI_Shop_ClothesInfo,
                     UI_Shop_HorseInfo, UI_Shop_KnifeInfo, UI_Shop_Supply>();
  RegisterComponents<UI_Shop_Pentagon, UI_Shop_GunPentagon, UI_Shop_Upgrade,
                     UI_Shop_WeaponLevelUp>();
  RegisterComponents<UI_Shop_Model, UI_Shop_ModelUI, AnimationIgnoreTimescale,
                     ParticleIgnoreTimeScale, Rotate, MyRotateAndMoveObject>();
  RegisterComponents<BillingManager, UI_Store, UI_Store_Item, UI_Shop_VideoAdsGet,
                     UI_Shop_VipGet>();
  RegisterComponents<UI_SaleOffer, UI_SaleOffer_Item>();
  RegisterComponents<UI_Shop_BoxInfo, UI_Shop_BoxInfo_Get, UI_Shop_BoxOpen, UI_Shop_BoxHelp,
                     UI_Shop_Model_BoxCtrl>();
}

}  // namespace dw
