#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/controller/GameConst.h"
#include "core/controller/LazySingleton.h"
#include "core/save/GameData.h"
#include "engine/base/Math.h"
#include "rewards/RewardType.h"

// Owns the player's record: loads it at start-up (or makes a first start's record), writes it,
// runs the daily refresh and the eight-day giveaways reset, and makes every balance change with
// its message.
class SaveManager : public LazySingleton<SaveManager> {
 public:
  static constexpr const char* saveKey = GameConst::SaveDataKey;
  // Game seconds between two looks for unsaved changes of the record.
  static constexpr float kAutoSaveInterval = 1.f;

  // Null until Load.
  std::unique_ptr<GameData> Data;

  // Reads the stored record, or makes and writes a new one when there is none. A stored text
  // that cannot be read is kept under another key (UnreadableBackupKey) and a new record starts;
  // so is the text of a record that could be read only with some fields reset to their defaults.
  void Load();
  // Writes the record (when there is one) with the cash-out orders and flushes the storage.
  void Save();
  void DailyRefresh();
  void ResetFragments();
  void OnAdWatched();
  // The balance of Gold, Cash, Key, Amazon, Gem or a prize type's fragments; 0 for other types.
  int GetBalance(RewardType type) const;
  // Changes the balance of `type` by `amount` (negative to pay); with `updateText` the balance
  // message goes out. Keys stay within 0..3; the other balances stop at the int limits.
  void AddReward(RewardType type, int amount, bool updateText = true);
  // For the balances with a counter, icons fly from `from` (world space) to the counter, which
  // counts up when the first one lands; the balance changes at once. Other types, and a counter
  // that is not on screen, are credited as with AddReward.
  void AddRewardWithFly(RewardType type, int amount, engine::Vec2 from);
  // Per frame: the daily refresh when the last one was on another calendar day, and a write of
  // the record and the cash-out orders when either changed since the last write, looked for every
  // kAutoSaveInterval, so a crash loses at most about a second of play.
  void Tick(float dt);

  // The key that keeps a stored text found unreadable, or read with fields reset, at `now`: of
  // the record, or of the record stored under `key`.
  static std::string UnreadableBackupKey(const engine::DateTime& now);
  static std::string UnreadableBackupKey(const std::string& key, const engine::DateTime& now);

 private:
  static GameData CreateNewRecord();
  static std::string ChooseGroupId();
  static bool FliesToItsCounter(RewardType type);
  static int NewPlayerActiveSeconds();
  bool LoadStoredRecord();
  // Copies the stored text under UnreadableBackupKey; answers that key.
  std::string BackUpStoredText();
  void MoveGiveawaysResetOntoGrid();
  void AddKeys(int amount, bool updateText);
  void SaveIfChanged();

  // The record as last written, to see whether it changed since (comparing is far cheaper than
  // writing the JSON text).
  std::optional<GameData> saved_;
  float sinceChangeCheck_ = 0.f;
};
