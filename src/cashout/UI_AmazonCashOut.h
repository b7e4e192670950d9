#pragma once

#include <vector>

#include "cashout/AmazonCashOutItem.h"
#include "core/windows/UIView.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

// The gift-card redemption window: the gift-card balance and a card per gift-card tier, each
// paid out as an Amazon card.
class UI_AmazonCashOut : public UIView {
 public:
  UILayer Layer() const override { return UILayer::MainLayer; }
  void OnInit() override;
  void OnShow(const std::any& msg) override;
  void OnHide() override;
  void OnLanguageChange() override;

  void BuildCards();
  void RefreshAmazon();

  engine::Text* mAmazonNum = nullptr;
  engine::GameObject* mItem = nullptr;
  std::vector<AmazonCashOutItem*> mItems;

 private:
};
