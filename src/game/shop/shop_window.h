// The shop: a full page over whatever opened it, with play frozen. It sells, equips and upgrades
// through its list, shows the chosen item on the preview stage, and Back returns to the opener.
//
//   UI_Manage::Send(UMM_Shop_Show, ShopParam{ShopWindow::Weapon, UIWindows::PlayingUI, {}});
#pragma once

#include "engine/ui/button.h"
#include "game/core/regulators.h"
#include "game/core/windows.h"
#include "game/overlay/common/top_bar.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_Shop_EquipmentList;
class UI_Shop_Pentagon;
class UI_Shop_ModelUI;
class UI_Shop_Upgrade;
class UI_Shop_ClothesInfo;
class UI_Shop_WeaponLevelUp;
class UI_Shop_Supply;
class UI_Shop_HorseInfo;
class UI_Shop_KnifeInfo;
class UI_Shop_VideoAdsGet;
class UI_Shop_BoxInfo;
class UI_Shop_BoxInfo_Get;
class UI_Shop_BoxOpen;

class UI_Shop final : public WindowOf<UI_Shop> {
 public:
  UI_Shop() : WindowOf(UIAnimationType::Alpha, Play::Frozen) {}
  void Describe(Fields& fields) override;

  void Show(const std::any& parameter) override;
  void Hide(const std::any& parameter) override;
  void AnimationOutFinished() override;
  // The tabs on which it opens from play: the clothes, from the store button, and the weapons,
  // from the weapon's.
  void PrepareFirstShow() override;
  void EnableButtons() override;
  void DisableButtons() override;

  // For the list's selected gun.
  void ShowUpgradeWindow();
  void SetTutorialStep(UIShopTutorialStep step);
  void VideoAdsPlayedSuccessed();
  void UpdateVipDefence();
  void CommonButtonClicked(UICommonButtons button);

  Ref<Button> btVideoAds, btVip;
  Ref<Sprite> sVideoAds;
  Ref<UI_Shop_EquipmentList> uiEquipmentList;
  Ref<UI_Shop_Pentagon> uiPentagon;
  Ref<UI_Shop_ModelUI> uiModelUI;
  Ref<UI_Shop_Upgrade> uiUpgrade;
  Ref<UI_Shop_ClothesInfo> uiClothesInfo;
  Ref<UI_Shop_BoxInfo> uiBoxInfo;
  Ref<UI_Shop_BoxInfo_Get> uiBoxGet;
  Ref<UI_Shop_BoxOpen> uiBoxOpen;
  Ref<UI_Shop_WeaponLevelUp> uiWeaponLevelUp;
  Ref<UI_Shop_Supply> uiSupply;
  Ref<UI_Shop_HorseInfo> uiHorseInfo;
  Ref<UI_Shop_KnifeInfo> uiKnifeInfo;
  Ref<UI_Shop_VideoAdsGet> uiVideoAdsGet;

  UIWindows whichCallMe = UIWindows::PlayingUI;
  std::optional<UIMissionRelatePara> extraParam;
  bool ShouldShowUprageWeapon = false;

 private:
  void BindButtons() override;
  void AnimationInFinished() override;
  void OnUpdate() override;
  void ShowTopBar();
  void Back();
  void UpdateVideoAdsButton();
  void SetVideoAdsButtonState(bool ready);
  void PlayVideo();

  FlexibleRealTimeRegulator m_tTimeRegular;
  bool isVideoAdsReady = false;
};

}  // namespace dw
