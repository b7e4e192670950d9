/*
 * Fetches a tier's row from the config table of its kind and copies it into one common shape, so
 * callers need not know the three row types. The stage fields exist in every table and go through
 * CopyStages; the requirement fields differ, so each case of Find adds its own.
 */
#include "cashout/CashOutTier.h"

#include "core/controller/MainController.h"
#include "core/tables/records/AmazonCashOut_Record.h"
#include "core/tables/records/CashCashOut_Record.h"
#include "core/tables/records/GoldCashOut_Record.h"

namespace {

template <class R>
void CopyStages(const R& row, CashOutTier& tier) {
  tier.CardValue = row.CardValue();
  tier.TaskNeedAd = row.TaskNeedAd();
  tier.TaskDurTime = row.TaskDurTime();
  tier.FinalNeedGem = row.FinalNeedGem();
  tier.ReviewDurTime = row.ReviewDurTime();
  tier.ReviewNeedAd = row.ReviewNeedAd();
}

template <class R>
const R* TierRow(int index) {
  auto rows = MainController::GetConfigRows<R>();
  // The sign is tested before the cast, since -1 turned into size_t would be a huge index; an
  // absent table answers null too.
  if (!rows || index < 0 || index >= static_cast<int>(rows->size())) return nullptr;
  return (*rows)[static_cast<size_t>(index)];
}

template <class R>
int TierRowCount() {
  auto rows = MainController::GetConfigRows<R>();
  return rows ? static_cast<int>(rows->size()) : 0;
}

}  // namespace

std::optional<CashOutTier> CashOutTier::Find(CashOutKind kind, int index) {
  CashOutTier tier;
  switch (kind) {
    case CashOutKind::Gold: {
      const auto* row = TierRow<GoldCashOut_Record>(index);
      if (!row) return std::nullopt;
      CopyStages(*row, tier);
      // Gold tiers are the only ones with two requirement fields.
      tier.NeedGold = row->NeedGold();
      tier.NeedAdNum = row->NeedAdNum();
      return tier;
    }
    case CashOutKind::Cash: {
      const auto* row = TierRow<CashCashOut_Record>(index);
      if (!row) return std::nullopt;
      CopyStages(*row, tier);
      tier.NeedGemNum = row->NeedGemNum();
      return tier;
    }
    case CashOutKind::Amazon: {
      const auto* row = TierRow<AmazonCashOut_Record>(index);
      if (!row) return std::nullopt;
      CopyStages(*row, tier);
      tier.NeedAdNum = row->NeedAdNum();
      return tier;
    }
  }
  return std::nullopt;
}

int CashOutTier::Count(CashOutKind kind) {
  switch (kind) {
    case CashOutKind::Gold:
      return TierRowCount<GoldCashOut_Record>();
    case CashOutKind::Cash:
      return TierRowCount<CashCashOut_Record>();
    case CashOutKind::Amazon:
      return TierRowCount<AmazonCashOut_Record>();
  }
  return 0;
}

int CashOutTier::StageValue(const std::vector<int>& values, int stage) {
  // Stages count from 1 and the vector from 0: with {5, 8}, stage 1 gives 5, stage 2 gives 8, and
  // stages 0 and 3 give 0.
  if (stage < 1 || stage > static_cast<int>(values.size())) return 0;
  return values[static_cast<size_t>(stage - 1)];
}
