#pragma once

#include <vector>

#include "cashout/CashCashOutItem.h"
#include "cashout/PayChannel.h"
#include "core/windows/UIView.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

// The cash redemption window: the cash balance, the payment channels of the player's country
// (the bound account's channel chosen at every showing) and a card per cash tier.
class UI_CashCashOut : public UIView {
 public:
  UILayer Layer() const override { return UILayer::MainLayer; }
  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnLanguageChange() override;

  void BuildCards();
  void RefreshCash();
  void OnSelectChannel(int index);
  PayChannel CurChannel() const;
  const std::vector<PayChannel>& Channels() const { return mChannels; }

  engine::Text* mCashNum = nullptr;
  engine::GameObject* mItem = nullptr;
  std::vector<CashCashOutItem*> mItems;
  engine::GameObject* mToggle = nullptr;
  std::vector<engine::Toggle*> mToggles;
  engine::GameObject* mList = nullptr;
  int mCurIndex = 0;

 private:
  void FindParts();
  void BindButtons();
  int BoundChannelIndex() const;
  void OnCashDeducted(int index);

  std::vector<PayChannel> mChannels;
};
