#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cashout/CashOutKind.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTasks.h"
#include "cashout/CashOutTier.h"
#include "cashout/PayChannel.h"
#include "core/controller/GameConst.h"
#include "core/controller/LazySingleton.h"

// Owns every cash-out order. It moves them between their states when balances change, rewarded
// ads are watched, gem chips appear and stage deadlines pass, and stores them under
// "CashOutTask". The orders are written together with the player record, in one store
// transaction, so that a balance and the order that took from it are never stored apart.
class CashOutTaskManager : public LazySingleton<CashOutTaskManager> {
 public:
  static constexpr const char* key = GameConst::CashOutTaskKey;
  static constexpr float kTickSeconds = 1;

  ~CashOutTaskManager();

  // Loads the stored orders (or makes one per tier) and starts the once-a-second Tick.
  void Init();
  bool IsInitialized() const { return mData.has_value(); }

  // Null before Init.
  CashOutTasks* Data();
  std::vector<CashOutTaskData>* GetTasks(CashOutKind kind);
  CashOutTaskData* GetTask(CashOutKind kind, int index);

  // The new-player activity runs (its end, goal and early ends: NewPlayerActivity).
  bool IsNewPlayer() const;
  bool IsCompletedNewPlayerAmazon() const { return true; }

  // Moves one order on (the state machine); answers it, null when there is none.
  CashOutTaskData* Advance(CashOutKind kind, int index, bool success);

  void OnAdWatched();
  void OnGemChip();
  void CheckGoldTasks();
  void CheckCashTasks();
  void CheckAmazonTasks();
  // Every order in Task or Review whose deadline has passed moves on; then the giveaways
  // fragments are wiped when their moment has come.
  void Tick();

  void SetCashOutInfo(PayChannel channel, const std::string& text);
  // The stored account of a channel; empty when none.
  std::string GetCashOutInfo(PayChannel channel) const;
  // The channel of the bound account, nothing when none is bound.
  std::optional<PayChannel> BoundChannel() const;

  // The cash-out amount a cash balance of `cash` counts towards: the card value of the first
  // unpaid cash tier still waiting for its requirement whose value is at least `cash`, the last
  // tier when the search reaches it; nothing when there are no cash orders.
  std::optional<int> NextCashTarget(int cash) const;

  // Puts the orders into the store when they changed since they were last put there, without
  // writing the store; answers whether it did.
  bool StageOrders();
  // Puts the orders into the store and writes it.
  void Save();

 private:
  static CashOutTasks CreateNew();
  void Load();
  bool RequirementHolds(CashOutKind kind, const CashOutTaskData& task) const;
  void CheckTasks(CashOutKind kind);
  void CountStageAd(CashOutKind kind, int index);
  void TakeFirstStagePrice(CashOutKind kind, const CashOutTier& tier);
  void StartStage(CashOutTaskData& task, const CashOutTier& tier, int stage);
  void ExpireStages(CashOutKind kind);

  std::optional<CashOutTasks> mData;
  std::optional<CashOutTasks> mStaged;
};
