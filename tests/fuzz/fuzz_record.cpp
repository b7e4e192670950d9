// The stored player record as the game meets it at start-up: any text under the record's key is
// loaded, changed by a series of balance operations, day changes and saves, and must then write and
// read back as the same record.
//
// Input: the stored text, optionally followed by a NUL byte and operation bytes (without them every
// operation runs once).
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "FuzzSupport.h"
#include "core/runtime/EnumNames.h"
#include "core/save/GameData.h"
#include "core/save/PrefsUtil.h"
#include "core/save/SaveManager.h"
#include "core/tables/TableManager.h"
#include "core/text/LanguageManager.h"
#include "engine/Engine.h"
#include "engine/base/DateTime.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/storage/KeyValueStore.h"

namespace {

const engine::DateTime kStart = engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0);
// Each operation may write the whole record: a few are enough to reach every state.
constexpr size_t kMaxOperations = 16;

engine::Engine* game_engine = nullptr;

engine::HeadlessPlatform& Platform() {
  return static_cast<engine::HeadlessPlatform&>(game_engine->platform());
}

// Operations read their arguments from the bytes after their own.
class OperationBytes {
 public:
  explicit OperationBytes(std::string_view bytes) : bytes_(bytes) {}
  bool empty() const { return at_ >= bytes_.size(); }
  uint8_t Next() { return empty() ? 0 : static_cast<uint8_t>(bytes_[at_++]); }
  int32_t NextInt() {
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Next();
    return static_cast<int32_t>(value);
  }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

// The game's tables and store stay for the whole process; each input starts from an empty store,
// the same clock and the same random draws.
void StartGame() {
  game_engine->random().Seed(1);
  TableManager::Instance().LoadAll();
  auto store = engine::KeyValueStore::Open(fuzz::ScratchDir() / "prefs.sqlite");
  if (!store) std::abort();
  PrefsUtil::AttachStore(std::move(store));
  LanguageManager::Instance().SetCountryCode("US");
}

void ResetGame() {
  Platform().virtualClock().SetNow(kStart);
  game_engine->random().Seed(1);
  PrefsUtil::DeleteAll();
  PrefsUtil::Save();
}

RewardType RewardTypeFrom(uint8_t byte) {
  const auto& types = EnumNameTable<RewardType>::entries;
  return types[byte % types.size()].first;
}

// The arguments are read before the call, in order (an argument list has no order of evaluation).
void RunOperation(uint8_t code, OperationBytes& bytes) {
  SaveManager& save = SaveManager::Instance();
  switch (code % 9) {
    case 0: {
      RewardType type = RewardTypeFrom(bytes.Next());
      int amount = bytes.NextInt();
      bool updateText = bytes.Next() & 1;
      save.AddReward(type, amount, updateText);
      break;
    }
    case 1: {
      RewardType type = RewardTypeFrom(bytes.Next());
      save.AddRewardWithFly(type, bytes.NextInt(), {0.f, 0.f});
      break;
    }
    case 2:
      save.GetBalance(RewardTypeFrom(bytes.Next()));
      break;
    case 3:
      save.DailyRefresh();
      break;
    case 4:
      save.ResetFragments();
      break;
    case 5:
      save.OnAdWatched();
      break;
    case 6: {
      engine::VirtualClock& clock = Platform().virtualClock();
      clock.SetNow(clock.Now().AddSeconds(bytes.Next() * 3600.0));
      save.Tick(static_cast<float>(bytes.Next()) / 16.f);
      break;
    }
    case 7:
      save.Save();
      break;
    case 8:
      save.Load();
      break;
  }
}

void RunEveryOperationOnce() {
  OperationBytes none("");
  for (uint8_t code = 0; code < 9; ++code) RunOperation(code, none);
}

// The record as saved must read back whole, and a second load of it must find it unchanged.
void CheckRoundTrip() {
  const GameData& data = *SaveManager::Instance().Data;
  auto again = GameData::FromJson(data.ToJson());
  if (!again || !(*again == data)) std::abort();
  SaveManager::Instance().Save();
  auto stored = PrefsUtil::GetObject<GameData>(SaveManager::saveKey);
  if (!stored || !(*stored == data)) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  static auto engine = fuzz::MakeHeadlessEngine();
  game_engine = engine.get();
  StartGame();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view input = fuzz::AsText(data, size);
  size_t end = input.find('\0');
  std::string_view record = input.substr(0, end);

  ResetGame();
  PrefsUtil::SetString(SaveManager::saveKey, std::string(record));
  PrefsUtil::Save();
  SaveManager& save = SaveManager::Instance();
  save.Load();
  if (!save.Data) std::abort();
  // Restarts the auto-save interval, which would otherwise carry over from the last input.
  save.Tick(SaveManager::kAutoSaveInterval);

  if (end == std::string_view::npos) {
    RunEveryOperationOnce();
  } else {
    OperationBytes bytes(input.substr(end + 1));
    for (size_t i = 0; i < kMaxOperations && !bytes.empty(); ++i) RunOperation(bytes.Next(), bytes);
  }
  if (!save.Data) std::abort();
  CheckRoundTrip();
  return 0;
}
