#pragma once

#include <vector>

#include "cashout/GoldCashOutItem.h"
#include "cashout/PayChannel.h"
#include "core/windows/UIView.h"

namespace engine {
class GameObject;
class Text;
class Toggle;
}  // namespace engine

// The gold redemption window: the gems and the gold held, the store cards gold buys (the choice
// is kept while the window lives) and a card per gold tier.
class UI_GoldCashOut : public UIView {
 public:
  UILayer Layer() const override { return UILayer::MainLayer; }
  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnLanguageChange() override;

  void BuildCards();
  void RefreshBalances();
  void OnSelectChannel(int index);
  PayChannel CurChannel() const;
  const std::vector<PayChannel>& Channels() const { return mChannels; }

  engine::Text* mGemNum = nullptr;
  engine::Text* mGoldNum = nullptr;
  engine::GameObject* mItem = nullptr;
  std::vector<GoldCashOutItem*> mItems;
  engine::GameObject* mToggle = nullptr;
  std::vector<engine::Toggle*> mToggles;
  engine::GameObject* mList = nullptr;
  int mCurIndex = 0;

 private:
  std::vector<PayChannel> mChannels;
};
