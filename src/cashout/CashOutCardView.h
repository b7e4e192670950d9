#pragma once

#include <string>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/PayChannel.h"
#include "engine/scene/Component.h"

struct CashOutTier;

namespace engine {
class GameObject;
class Image;
class Text;
}  // namespace engine

// What every redemption card shows: the tier's value and requirement, the order's state with its
// tag, background, texts and progress, and the remaining time of a running stage. A tap opens the
// order window, except while the order waits for its last gems. The three cards differ only in
// their table, their requirement and, for the cash card, the pay step; the derived classes say how.
class CashOutCardView : public engine::Component {
 public:
  static constexpr float kWaitingHeight = 400.f;
  static constexpr float kRunningHeight = 560.f;
  static constexpr float kFinishedHolderY = -158.f;
  static constexpr float kFinishedHolderWaitingY = -110.f;
  static constexpr float kTimeGap = 12.f;
  static constexpr const char* kOrderWindow = "UI_CashOutAnyState";

  // Finds the card's parts and binds its taps; called once, as the card is made.
  void FindParts();
  // Shows the order through `channel` (the gift-card card always shows Amazon).
  void SetData(const CashOutTaskData& data, PayChannel channel);
  // Changes the channel pictures only.
  void SetChannel(PayChannel channel);
  // Rewrites the remaining time of a running task or review stage.
  void RefreshTime();
  void OnTap();
  // Turns the state tag on, as when the cash order's price has just been taken.
  void ShowStateTag();

  virtual CashOutKind Kind() const = 0;

  CashOutTaskData mData;
  PayChannel mLogoEnum = PayChannel::Paypal;

 protected:
  // The requirement number of the tier.
  virtual std::string RequirementText(const CashOutTier& tier) const = 0;
  virtual std::string ValueText(const CashOutTier& tier) const;
  // The currency picture before the requirement number.
  virtual const char* RequirementIcon() const = 0;
  virtual float RequirementIconGap() const { return 20.f; }
  // Whether the tag shows while the order still waits for its requirement.
  virtual bool ShowsTagWhileWaiting() const { return false; }
  // Content of one card class alone.
  virtual void ShowOwnContent(const CashOutTier& /*tier*/) {}

  engine::GameObject* Part(const std::string& path) const;
  engine::Text* TextPart(const std::string& path) const;
  static void ShowBar(engine::Image* fill, engine::Text* text, int current, int needed);

 private:
  void ShowOrder(const CashOutTier& tier);
  void ShowWaitingContent(const CashOutTier& tier);
  void ShowRunningContent(const CashOutTier& tier);
  void ShowStateLook();
  void ShowProgress(const std::string& description, int current, int needed);
  void PlaceFinishedHolder(bool tagShown);
  void PlaceTimeRow();
  void SetHeight(float height);
  bool IsRunning() const;
  bool ShowsTime() const;

  engine::Image* mBg = nullptr;
  engine::Image* mCard = nullptr;
  engine::Image* mIcon = nullptr;
  engine::Text* mValue = nullptr;
  engine::GameObject* mStateTag = nullptr;
  engine::Text* mStateText = nullptr;
  engine::GameObject* mWaiting = nullptr;
  engine::GameObject* mRequirement = nullptr;
  engine::Text* mRequirementNum = nullptr;
  engine::GameObject* mFinished = nullptr;
  engine::GameObject* mRunning = nullptr;
  engine::Text* mDescription = nullptr;
  engine::GameObject* mProgress = nullptr;
  engine::Image* mProgressFill = nullptr;
  engine::Text* mProgressText = nullptr;
  engine::GameObject* mGemIcon = nullptr;
  engine::GameObject* mTimeRow = nullptr;
  engine::Text* mTimeLabel = nullptr;
  engine::Text* mTimeNum = nullptr;
  engine::Text* mNote = nullptr;
  engine::GameObject* mBottom = nullptr;
  engine::GameObject* mBottomNote = nullptr;
};
