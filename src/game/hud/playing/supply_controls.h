// The HUD's shortcuts to ammunition and vials.
#pragma once

#include "engine/ui/label.h"
#include "game/overlay/ui_window.h"

namespace dw {

class UI_PlayingUI;
struct SupplyOriData;

// A control that may offer a supply for sale.
class SupplyControl : public Component, public UIBase {
 public:
  void Describe(Fields& fields) override;

 protected:
  void ShowPrice(const SupplyOriData& supply);
  // Pays, and adds to the stock as much as fits. Gives false after telling the player that he is
  // full, or taking him to the store for more money.
  bool Buy(const SupplyOriData& supply, int amount, int& stock, int capacity);

  Ref<UI_PlayingUI> uiPlaying;
  Ref<Node> objectBuyBullets;  // the offer

 private:
  Ref<Label> labelBuyCost;
  Ref<Sprite> spriteMoneyType;
};

// The count of loaded and spare rounds, and a quick buy when they run low.
class UI_PlayingUI_BulletCtrl final : public SupplyControl {
 public:
  void Describe(Fields& fields) override;

  void Show();
  void SetBulletsActive(int id, bool isGun);
  void UpdateGunBullets(int loaded, int rest);
  void CheckBuyBulletHints(int gunID);
  void ShowBulletsAdd(int id);
  void HideBulletsAdd() { objectBuyBullets->SetActiveWithChildren(false); }
  void BuyBullets(int id);
  // While an action button is up, the hint stands aside: that button may hang anywhere over
  // the bottom of the screen, and the hint is still owed once it has gone.
  void SetHintStandsAside(bool aside);
  void EnableButtons() override;
  void DisableButtons() override;

 private:
  void OnCreate() override;
  void AcknowledgeClick();
  void SetHintOwed(bool owed);

  Ref<Button> buttonBulletsAdd, buttonBulletsBuy;
  Ref<Label> labelBullets;
  Ref<Sprite> spriteBuyBullet, spriteBullet;  // on the offer, and beside the count
  Ref<Node> buyBulletWords;
  int bulletID = 0;  // on offer
  bool hintOwed_ = false, hintStandsAside_ = false;
};

enum class BloodAddState { Null, ShowSmall, ShowBig, ShowBuySmall, ShowBuyBig };

// Offers the vial that suits the missing health, to drink or else to buy.
class UI_PlayingUI_BloodAdd final : public SupplyControl {
 public:
  void Describe(Fields& fields) override;

  void CheckBloodHints();
  void SetCurrentState(BloodAddState state);
  void BuyBlood();
  void AddBlood(bool isBig);
  void EnableButtons() override { SetButtonsEnabled(true); }
  void DisableButtons() override { SetButtonsEnabled(false); }

  BloodAddState State() const { return bloodAddState; }

 private:
  void OnCreate() override;
  void SetButtonsEnabled(bool enabled);

  Ref<Button> buttonMinBlood, buttonMaxBlood, buttonBuyBlood;
  Ref<Label> labelMinBlood, labelMaxBlood;  // how many are carried
  Ref<Sprite> spriteBlood;
  BloodAddState bloodAddState = BloodAddState::Null;
};

}  // namespace dw
