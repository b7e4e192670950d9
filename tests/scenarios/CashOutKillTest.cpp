// A gold order and a cash order played from their requirement to the wait for gems through the
// order and account windows, with rewarded ads from the local ad network, while the game is
// killed at random moments and started again on the same data. After every kill the database
// must hold balances and orders that agree: a price is paid once, and never lost.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "cashout/CashOutOrderArgs.h"
#include "cashout/CashOutTaskData.h"
#include "cashout/CashOutTaskManager.h"
#include "cashout/CashOutTasks.h"
#include "cashout/CashOutTier.h"
#include "cashout/UI_CashOutAnyState.h"
#include "core/controller/MainController.h"
#include "core/save/GameData.h"
#include "core/save/SaveManager.h"
#include "core/windows/UIManager.h"
#include "engine/storage/KeyValueStore.h"
#include "monetisation/AdShowHelper.h"
#include "sdk/AdNetwork.h"
#include "sdk/SdkServices.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"

// A namespace of its own: the unity build puts several scenario files in one unit.
namespace cashout_kill {

namespace fs = std::filesystem;
using State = CashOutTaskState;

constexpr int kKillRounds = 60;
constexpr const char* kAccount = "player@example.com";
// Written by the player's run before it lets the second stage of the gold order run out.
constexpr const char* kTimedOutMark = "stage-timed-out";
// The balances the player starts with and the prices of the first gold and cash tiers, as the
// tables give them: "gold cash goldPrice cashPrice".
constexpr const char* kLedgerFile = "ledger";

// Exit codes of the player's run.
constexpr int kAllOrdersDone = 0;
constexpr int kStuck = 3;
constexpr int kNoGame = 4;

// Every run starts ten minutes after the one before (a run lasts less than that in game time),
// and three days later once the gold order's second stage was let run out while closed.
engine::DateTime StartTime(int run, bool timedOut) {
  engine::DateTime start =
      engine::DateTime::FromFields(2027, 1, 1, 9, 0, 0).AddSeconds(run * 600.0);
  return timedOut ? start.AddSeconds(3 * 86400.0) : start;
}

GameOptions PlayerOptions(const fs::path& dir, engine::DateTime now) {
  GameOptions options = GameHarness::Defaults();
  options.data_dir = dir;
  options.now = now;
  options.sdk.attribution.status = "Non-organic";
  options.sdk.attribution.delaySeconds = 0.5;
  return options;
}

bool WaitForGameWindow(GameHarness& game) {
  for (int i = 0; i < 60 * 30; ++i) {
    if (UIManager::Instance().IsLoaded("UI_Game_Merge")) return true;
    game.Frames(1);
  }
  return false;
}

// The run of the game a player would make: one step at a time, each chosen from what the orders
// hold now, so that a run started after a kill goes on where the last one stopped.
class PlayerRun {
 public:
  PlayerRun(GameHarness& game, const fs::path& dir, int run) : game_(game), dir_(dir), run_(run) {}

  // Answers false once both orders wait for gems.
  bool Step() {
    CloseEveryPopup();
    CashOutTaskData& gold = Order(CashOutKind::Gold);
    CashOutTaskData& cash = Order(CashOutKind::Cash);
    if (gold.GetState() == State::NeedGem && cash.GetState() == State::NeedGem) return false;
    if (!cash.DeleteCash) return PayTheCashOrder();
    for (CashOutKind kind : {CashOutKind::Gold, CashOutKind::Cash}) {
      State state = Order(kind).GetState();
      if (state == State::CanCashOut || state == State::TaskFail) return PressOn(kind);
    }
    if (ShouldLetTheSecondStageRunOut(gold)) return LetTheStageRunOut();
    return WatchAnAd();
  }

 private:
  static CashOutTaskData& Order(CashOutKind kind) {
    return *CashOutTaskManager::Instance().GetTask(kind, 0);
  }

  void CloseEveryPopup() {
    for (int round = 0; round < 10; ++round) {
      bool closed = false;
      for (const auto& [layer, stack] : UIManager::Instance().LayerStacks()) {
        if (layer <= UILayer::MainLayer || layer >= UILayer::LoadingLayer) continue;
        for (UIView* view : stack) {
          UIManager::Instance().CloseWindowNow(view, false);
          closed = true;
          break;
        }
        if (closed) break;
      }
      if (!closed) return;
      game_.Frames(2);
    }
  }

  static bool IsShown(const std::string& window) {
    for (const auto& [layer, stack] : UIManager::Instance().LayerStacks())
      for (UIView* view : stack)
        if (view->className() == window) return true;
    return false;
  }

  UI_CashOutAnyState* OpenOrder(CashOutKind kind) {
    auto* window = MainController::OpenWindow<UI_CashOutAnyState>(
        CashOutOrderArgs{PayChannel::Paypal, kind, 0});
    game_.Advance(0.5);
    return window;
  }

  bool Tap(const std::string& path) {
    std::string error;
    bool hit = game_.session().Tap(path, error).has_value();
    game_.Advance(0.5);
    return hit;
  }

  bool Type(const std::string& path, const std::string& text) {
    std::string error;
    return game_.session().Type(path, text, error);
  }

  // The cash order's price is paid at its pay step, after the account is bound.
  bool PayTheCashOrder() {
    if (!OpenOrder(CashOutKind::Cash)) return true;
    Tap("UI_CashOutAnyState/Panel/Btn");
    if (IsShown("UI_NewPlayerEditInfo")) {
      Type("UI_NewPlayerEditInfo/Panel/Input1", kAccount);
      Type("UI_NewPlayerEditInfo/Panel/Input2", kAccount);
      Tap("UI_NewPlayerEditInfo/Panel/ConfirmBtn");
    }
    return true;
  }

  // Ready, a finished stage or a failed one: the order window's main button moves it on, after
  // the account is entered when the window asks for it.
  bool PressOn(CashOutKind kind) {
    UI_CashOutAnyState* window = OpenOrder(kind);
    if (!window) return true;
    if (window->mCurState == CashOutViewState::InputInfo) {
      Type("UI_CashOutAnyState/Panel/InputInfo/Input1", kAccount);
      Type("UI_CashOutAnyState/Panel/InputInfo/Input2", kAccount);
      Tap("UI_CashOutAnyState/Panel/Btn");
    }
    Tap("UI_CashOutAnyState/Panel/Btn");
    return true;
  }

  bool ShouldLetTheSecondStageRunOut(const CashOutTaskData& gold) const {
    return gold.GetState() == State::Task && gold.TaskIndex == 2 && gold.AdNum == 0 &&
           !fs::exists(dir_ / kTimedOutMark);
  }

  // The game is left alone past the stage's deadline, as if closed for three days: the mark goes
  // first, so that a run killed here starts the next one three days later all the same.
  bool LetTheStageRunOut() {
    std::ofstream(dir_ / kTimedOutMark) << "1\n";
    game_.session().SetLocalTime(StartTime(run_, true));
    game_.Advance(1.5);
    return true;
  }

  bool WatchAnAd() {
    AdShowHelper::ShowRewarded([] {}, "cash-out stage");
    AdNetwork& ads = SdkServices::Current().ads();
    for (int i = 0; i < 60 * 5 && !ads.showing(); ++i) game_.Frames(1);
    ads.FinishShowing();
    game_.Advance(0.5);
    return true;
  }

  GameHarness& game_;
  fs::path dir_;
  int run_;
};

// Runs in the child until it is killed or both orders are done. It leaves only through _exit,
// so none of the parent's state is flushed or destroyed. One byte goes to `ready_fd` once the
// game window is up.
[[noreturn]] void RunPlayer(const fs::path& dir, int run, int ready_fd) {
  GameHarness game(PlayerOptions(dir, StartTime(run, fs::exists(dir / kTimedOutMark))));
  if (!WaitForGameWindow(game)) _exit(kNoGame);
  if (ready_fd >= 0 && write(ready_fd, "r", 1) != 1) _exit(kNoGame);
  if (ready_fd >= 0) close(ready_fd);
  PlayerRun player(game, dir, run);
  for (int step = 0; step < 2000; ++step)
    if (!player.Step()) {
      game.session().Quit();
      _exit(kAllOrdersDone);
    }
  _exit(kStuck);
}

// A new player past the guide in pack B with the gold for the first gold tier, its ads, and the
// cash and gem chips for the first cash tier.
[[noreturn]] void PrepareThePlayer(const fs::path& dir) {
  GameHarness game(PlayerOptions(dir, StartTime(0, false)));
  if (!WaitForGameWindow(game)) _exit(kNoGame);
  game.Advance(2);
  GameData& data = *MainController::UserData();
  data.GuideStep = 5;
  data.FirstGetCash = true;
  data.GemRewardIndex = 5;
  data.HasReceiveSignReward = true;
  const int goldPrice = CashOutTier::Find(CashOutKind::Gold, 0)->NeedGold;
  const int cashPrice = CashOutTier::Find(CashOutKind::Cash, 0)->CardValue;
  data.Gold = goldPrice + 100000;
  data.Cash = cashPrice + 10000;
  data.WatchAdTimes = 10;
  data.GetGemTimesOutNewPlayerCash = 3;
  std::ofstream(dir / kLedgerFile)
      << data.Gold << " " << data.Cash << " " << goldPrice << " " << cashPrice << "\n";
  game.session().Quit();
  _exit(MainController::IsPackB() ? 0 : kNoGame);
}

struct Stored {
  GameData record;
  CashOutTasks orders;
};

std::optional<Stored> ReadStore(const fs::path& dir) {
  auto store = engine::KeyValueStore::Open(dir / "prefs.sqlite");
  if (!store) return std::nullopt;
  auto record =
      nlohmann::ordered_json::parse(store->GetString(SaveManager::saveKey), nullptr, false);
  auto orders =
      nlohmann::ordered_json::parse(store->GetString(CashOutTaskManager::key), nullptr, false);
  if (record.is_discarded() || orders.is_discarded()) return std::nullopt;
  auto data = GameData::FromJson(record);
  auto tasks = CashOutTasks::FromJson(orders);
  if (!data || !tasks) return std::nullopt;
  return Stored{*data, *tasks};
}

int ExitCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

class CashOutKillTest : public ::testing::Test {
 protected:
  // Starts the player's run and kills it `delay` after its game window came up, or after it was
  // started when `duringStartUp`; answers the exit code when it ended by itself first.
  std::optional<int> RunAndKill(std::chrono::milliseconds delay, bool duringStartUp) {
    int ready[2];
    if (pipe(ready) != 0) return kNoGame;
    const pid_t child = fork();
    if (child == 0) {
      close(ready[0]);
      RunPlayer(data_.path(), run_, ready[1]);
    }
    close(ready[1]);
    ++run_;
    char byte = 0;
    const bool up = duringStartUp || read(ready[0], &byte, 1) == 1;
    if (up) std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) return std::nullopt;
    return ExitCode(status);
  }

  int RunToTheEnd() {
    const pid_t child = fork();
    if (child == 0) RunPlayer(data_.path(), run_, -1);
    ++run_;
    int status = 0;
    waitpid(child, &status, 0);
    return ExitCode(status);
  }

  // Balances and orders as the database holds them agree, and no order went back.
  void ExpectStoredAgree(const Stored& now) {
    const CashOutTaskData& gold = now.orders.GoldTasks.at(0);
    const CashOutTaskData& cash = now.orders.CashTasks.at(0);
    int initialGold = 0, initialCash = 0, goldPrice = 0, cashPrice = 0;
    std::ifstream(data_.path() / kLedgerFile) >> initialGold >> initialCash >> goldPrice >>
        cashPrice;
    ASSERT_GT(goldPrice, 0);
    ASSERT_GT(cashPrice, 0);
    EXPECT_EQ(now.record.Gold + (gold.TaskIndex >= 1 ? goldPrice : 0), initialGold)
        << "the gold order's price is taken exactly when its first stage starts";
    EXPECT_EQ(now.record.Cash + (cash.DeleteCash ? cashPrice : 0), initialCash)
        << "the cash order's price is taken exactly at its pay step";
    if (last_) {
      const CashOutTasks& before = last_->orders;
      EXPECT_GE(gold.TaskIndex, before.GoldTasks[0].TaskIndex);
      EXPECT_GE(cash.TaskIndex, before.CashTasks[0].TaskIndex);
      EXPECT_TRUE(cash.DeleteCash || !before.CashTasks[0].DeleteCash) << "a paid price stays paid";
      if (before.GoldTasks[0].GetState() == State::NeedGem) {
        EXPECT_EQ(gold.GetState(), State::NeedGem) << "waiting for gems has no way out";
      }
      if (before.CashTasks[0].GetState() == State::NeedGem) {
        EXPECT_EQ(cash.GetState(), State::NeedGem) << "waiting for gems has no way out";
      }
    }
    last_ = now;
  }

  TempDir data_;
  int run_ = 1;
  std::optional<Stored> last_;
};

TEST_F(CashOutKillTest, OrdersAndBalancesAgreeAfterEveryKillAndTheOrdersReachTheWaitForGems) {
  const pid_t prepare = fork();
  if (prepare == 0) PrepareThePlayer(data_.path());
  int status = 0;
  waitpid(prepare, &status, 0);
  ASSERT_EQ(ExitCode(status), 0) << "the player is in pack B past the guide";

  std::mt19937 random(20270101);
  std::uniform_int_distribution<int> delayMs(0, 25);
  int kills = 0;
  std::optional<int> ended;
  for (int round = 0; round < kKillRounds && !ended; ++round) {
    SCOPED_TRACE("run " + std::to_string(run_));
    ended = RunAndKill(std::chrono::milliseconds(delayMs(random)), round % 5 == 4);
    if (!ended) ++kills;
    std::optional<Stored> stored = ReadStore(data_.path());
    ASSERT_TRUE(stored) << "the record and the orders are readable after every kill";
    ExpectStoredAgree(*stored);
    if (HasFailure()) return;
  }
  if (!ended) ended = RunToTheEnd();
  ASSERT_EQ(*ended, kAllOrdersDone) << "3: stuck, 4: no game";
  EXPECT_GT(kills, 5) << "the runs were killed along the way";

  std::optional<Stored> stored = ReadStore(data_.path());
  ASSERT_TRUE(stored);
  ExpectStoredAgree(*stored);
  for (const CashOutTaskData& order : {stored->orders.GoldTasks[0], stored->orders.CashTasks[0]}) {
    EXPECT_EQ(order.GetState(), State::NeedGem);
    EXPECT_EQ(order.TaskIndex, 2);
  }
  EXPECT_TRUE(fs::exists(data_.path() / kTimedOutMark)) << "a stage ran out and was restarted";
  EXPECT_EQ(stored->orders.CashOutInfos[static_cast<size_t>(PayChannel::Paypal)], kAccount);
}

}  // namespace cashout_kill
