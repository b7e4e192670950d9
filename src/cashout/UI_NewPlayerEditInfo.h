#pragma once

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskState.h"
#include "cashout/PayChannel.h"
#include "core/windows/UIWindowBase.h"

namespace engine {
class Button;
class InputField;
class GameObject;
class Toggle;
}  // namespace engine

// The payment account window: the player picks a channel and types the account twice. Opened
// without an argument it only binds the account. Opened from a cash order that waits for its
// requirement (a CashOutTaskData, or CashOutOrderArgs naming it) it also pays that order's price
// in advance, once. Gold and gift-card orders have nothing to pay here.
class UI_NewPlayerEditInfo : public UIWindowBase {
 public:
  static constexpr const char* kChannelToggleTemplate = "Prefabs/NewPlayer/ChannelToggle";
  static constexpr const char* kChannelStrip = "Panel/Channels/Viewport/Content";

  void OnInit() override;
  void OnShow(const std::any& msg) override;

  void SelectChannel(int index);
  void OnClickConfirm();

  engine::InputField* mInput1 = nullptr;
  engine::InputField* mInput2 = nullptr;
  std::vector<engine::Toggle*> mToggles;
  std::vector<PayChannel> mList;
  int mCurIndex = 0;
  std::optional<CashOutTaskData> mTaskData;
  CashOutKind mTaskKind = CashOutKind::Cash;

 private:
  void FindParts();
  void BuildChannelList();
  engine::Toggle* AddChannelToggle(engine::GameObject& strip, PayChannel channel);
  void ReadOrder(const std::any& msg);
  bool PaysInAdvance() const;
  void BindAccount(PayChannel channel, const std::string& account);
  // False (with the tip) when the cash balance cannot pay the order's price.
  bool CanPayInAdvance(int index);
  void PayInAdvance(int index);

  engine::Button* mConfirmBtn = nullptr;
  engine::Button* mCloseBtn = nullptr;
};
