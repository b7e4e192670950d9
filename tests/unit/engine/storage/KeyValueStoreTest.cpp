/*
 * Runs the key-value store against real SQLite files in a directory private to each test. Many
 * tests write through the setters, save, close and reopen, so that what they compare has come from
 * disk and not from memory. Others block a save from a second connection or hand Open a damaged
 * file, then check what is left and what is logged. The last group forks a writer, kills it during
 * its save loop and checks that the file holds one complete generation of keys.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/base/Log.h"
#include "engine/storage/KeyValueStore.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Value = KeyValueStore::Value;

// Picks the setter that matches the type held. A double goes through float, so a case round-trips
// only if its value is exactly representable as one: static_cast<double>(0.1f) survives, a plain
// 0.1 would come back different.
void SetValue(KeyValueStore& store, const std::string& key, const Value& value) {
  if (const auto* integer = std::get_if<int64_t>(&value)) {
    store.SetInt(key, *integer);
  } else if (const auto* real = std::get_if<double>(&value)) {
    store.SetFloat(key, static_cast<float>(*real));
  } else {
    store.SetString(key, std::get<std::string>(value));
  }
}

// Reads through the live store, so changes not yet saved are included. Dereferencing Get relies on
// each key listed by Keys having a value.
std::map<std::string, Value> Contents(const KeyValueStore& store) {
  std::map<std::string, Value> contents;
  for (const std::string& key : store.Keys()) contents.emplace(key, *store.Get(key));
  return contents;
}

// Collects the lines of one level logged while it exists and keeps the log off the console.
class LoggedLines {
 public:
  // The sink captures this, which is why copying is ruled out. lines_ is declared ahead of sink_,
  // so it already exists when the sink is registered and could first be called.
  explicit LoggedLines(LogLevel level)
      : sink_(Log::AddSink([this, level](const LogLine& line) {
          if (line.level == level) lines_.push_back(line.text);
        })) {
    Log::SetConsoleEnabled(false);
  }
  ~LoggedLines() {
    Log::RemoveSink(sink_);
    Log::SetConsoleEnabled(true);
  }
  LoggedLines(const LoggedLines&) = delete;
  LoggedLines& operator=(const LoggedLines&) = delete;

  // The lines logged since the last call, which must all come from the store.
  std::vector<std::string> Take() {
    for (const std::string& line : lines_) EXPECT_TRUE(line.starts_with("storage: ")) << line;
    return std::exchange(lines_, {});
  }

 private:
  std::vector<std::string> lines_;
  int sink_;
};

class KeyValueStoreTest : public ::testing::Test {
 protected:
  // Test name plus process id keep tests apart when several run at once. Only leftovers are
  // removed here; the directory itself is not created, which leaves that to Open.
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::path(TEST_OUTPUT_DIR) / "KeyValueStoreTest" /
           fmt::format("{}-{}", test->name(), getpid());
    fs::remove_all(dir_);
    path_ = dir_ / "store.db";
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::unique_ptr<KeyValueStore> OpenStore() {
    auto store = KeyValueStore::Open(path_);
    EXPECT_NE(store, nullptr);
    return store;
  }

  // Saves the store, closes it and opens it again.
  std::unique_ptr<KeyValueStore> SaveAndReopen(std::unique_ptr<KeyValueStore> store) {
    EXPECT_TRUE(store->Save());
    store.reset();
    return OpenStore();
  }

  fs::path dir_;
  fs::path path_;
};

struct TypedCase {
  std::string key;
  Value value;
};

// Values at the edges of each type: 3.0 must not come back as an integer, nor the text "12" as a
// number. The text with NUL passes its length, 6 + 1 + 5 = 12, because the plain constructor would
// stop after "before". The key doubles as the trace label.
std::vector<TypedCase> TypedCases() {
  return {
      {"int zero", int64_t{0}},
      {"int negative", int64_t{-42}},
      {"int32 max", int64_t{std::numeric_limits<int32_t>::max()}},
      {"int64 min", std::numeric_limits<int64_t>::min()},
      {"int64 max", std::numeric_limits<int64_t>::max()},
      {"float integral", 3.0},
      {"float fraction", static_cast<double>(0.1f)},
      {"float negative", -1.25},
      {"float largest", static_cast<double>(std::numeric_limits<float>::max())},
      {"float infinity", static_cast<double>(std::numeric_limits<float>::infinity())},
      {"text", std::string("hello")},
      {"text that looks like a number", std::string("12")},
      {"text empty", std::string()},
      {"text cyrillic", std::string("Привет, мир")},
      {"text cjk and emoji", std::string("日本語のテキスト 🎉🍒")},
      {"text with NUL", std::string("before\0after", 12)},
      {"text long", std::string(100000, 'x')},
      {"ключ 🔑", std::string("unicode key")},
      {"", std::string("empty key")},
  };
}

TEST_F(KeyValueStoreTest, EveryTypeRoundTripsAcrossReopen) {
  auto store = OpenStore();
  for (const TypedCase& c : TypedCases()) SetValue(*store, c.key, c.value);
  store = SaveAndReopen(std::move(store));
  for (const TypedCase& c : TypedCases()) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(store->Get(c.key).has_value());
    EXPECT_EQ(*store->Get(c.key), c.value);
  }
  EXPECT_EQ(store->Keys().size(), TypedCases().size());
}

TEST_F(KeyValueStoreTest, TypedReadsAnswerTheValueOnlyForTheirOwnType) {
  auto store = OpenStore();
  for (const TypedCase& c : TypedCases()) SetValue(*store, c.key, c.value);
  store = SaveAndReopen(std::move(store));
  for (const TypedCase& c : TypedCases()) {
    SCOPED_TRACE(c.key);
    const auto* integer = std::get_if<int64_t>(&c.value);
    const auto* real = std::get_if<double>(&c.value);
    const auto* text = std::get_if<std::string>(&c.value);
    // The defaults occur in no case, so a default can't be mistaken for a stored value. "int zero"
    // read as a float has to give -7.5 and not 0, and the text "12" read as an integer gives 777.
    EXPECT_EQ(store->GetInt(c.key, 777), integer ? *integer : 777);
    EXPECT_EQ(store->GetFloat(c.key, -7.5f), real ? static_cast<float>(*real) : -7.5f);
    EXPECT_EQ(store->GetString(c.key, "default"), text ? *text : "default");
  }
}

TEST_F(KeyValueStoreTest, MissingKeysAnswerDefaults) {
  auto store = OpenStore();
  EXPECT_FALSE(store->HasKey("missing"));
  EXPECT_FALSE(store->Get("missing").has_value());
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetInt("missing", 5), 5);
  EXPECT_EQ(store->GetFloat("missing"), 0.f);
  EXPECT_EQ(store->GetFloat("missing", 2.5f), 2.5f);
  EXPECT_EQ(store->GetString("missing"), "");
  EXPECT_EQ(store->GetString("missing", "fallback"), "fallback");
}

TEST_F(KeyValueStoreTest, OverwritingWithAnotherTypeReplacesTheValue) {
  auto store = OpenStore();
  store->SetInt("coins", 10);
  store->SetString("name", "player");
  store = SaveAndReopen(std::move(store));
  store->SetString("coins", "ten");
  store->SetFloat("name", 1.5f);
  store = SaveAndReopen(std::move(store));
  EXPECT_EQ(*store->Get("coins"), Value(std::string("ten")));
  EXPECT_EQ(store->GetInt("coins", -1), -1);
  EXPECT_EQ(*store->Get("name"), Value(1.5));
  EXPECT_EQ(store->GetString("name", "none"), "none");
}

TEST_F(KeyValueStoreTest, NaNIsNotStored) {
  auto store = OpenStore();
  store->SetFloat("ratio", 0.5f);
  {
    LoggedLines warnings(LogLevel::kWarning);
    store->SetFloat("ratio", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("fresh", std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(warnings.Take().size(), 2u);
  }
  store = SaveAndReopen(std::move(store));
  // The refused write leaves the earlier 0.5 in place instead of clearing it.
  EXPECT_EQ(store->GetFloat("ratio"), 0.5f);
  EXPECT_FALSE(store->HasKey("fresh"));
}

TEST_F(KeyValueStoreTest, KeysAreSortedBeforeAndAfterReopen) {
  // Order is by bytes: '.' sorts before 'b', so a.b precedes ab, and é starts with a UTF-8 byte
  // above the ASCII range and comes last.
  const std::vector<std::string> sorted = {"", "A", "a", "a.b", "ab", "b", "é"};
  auto store = OpenStore();
  for (const char* key : {"b", "é", "a.b", "", "ab", "A", "a"}) store->SetInt(key, 1);
  EXPECT_EQ(store->Keys(), sorted);
  store = SaveAndReopen(std::move(store));
  EXPECT_EQ(store->Keys(), sorted);
}

TEST_F(KeyValueStoreTest, DeletionsPersistAfterSaveAndReopen) {
  auto store = OpenStore();
  for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
  // The keys have to be in the file first; otherwise deleting b would only drop a pending change.
  store = SaveAndReopen(std::move(store));

  store->DeleteKey("b");
  store->DeleteKey("never there");
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_TRUE(store->HasKey("a"));
  store = SaveAndReopen(std::move(store));
  EXPECT_EQ(store->Keys(), (std::vector<std::string>{"a", "c"}));

  store->DeleteAll();
  EXPECT_TRUE(store->Keys().empty());
  store = SaveAndReopen(std::move(store));
  EXPECT_TRUE(store->Keys().empty());
}

// Keys set again after DeleteAll in the same round must survive the clearing of the file.
TEST_F(KeyValueStoreTest, KeysSetAfterDeleteAllAreSaved) {
  auto store = OpenStore();
  for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
  store = SaveAndReopen(std::move(store));
  // Set before DeleteAll in the same round, so it must not survive, while a and d, set afterwards,
  // must.
  store->SetInt("b", 2);
  store->DeleteAll();
  store->SetInt("a", 3);
  store->SetString("d", "new");
  store = SaveAndReopen(std::move(store));
  EXPECT_EQ(Contents(*store),
            (std::map<std::string, Value>{{"a", int64_t{3}}, {"d", std::string("new")}}));
}

// The owner decides when to save: whatever was not saved is gone once the store is destroyed.
TEST_F(KeyValueStoreTest, UnsavedChangesAreLostWhenTheStoreIsDestroyed) {
  const std::map<std::string, Value> saved = {{"kept", int64_t{1}}, {"other", std::string("x")}};
  const std::vector<std::pair<const char*, void (*)(KeyValueStore&)>> changes = {
      {"set new key", [](KeyValueStore& s) { s.SetInt("added", 2); }},
      {"overwrite", [](KeyValueStore& s) { s.SetFloat("kept", 2.f); }},
      {"delete", [](KeyValueStore& s) { s.DeleteKey("other"); }},
      {"delete all", [](KeyValueStore& s) { s.DeleteAll(); }},
  };
  for (const auto& [name, change] : changes) {
    SCOPED_TRACE(name);
    fs::remove_all(dir_);
    auto store = OpenStore();
    for (const auto& [key, value] : saved) SetValue(*store, key, value);
    ASSERT_TRUE(store->Save());
    change(*store);
    // Shows that the change was really pending, so the unchanged file below can't be the result of
    // a change that did nothing.
    EXPECT_TRUE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_EQ(Contents(*OpenStore()), saved);
  }
}

TEST_F(KeyValueStoreTest, CreatesMissingDirectories) {
  path_ = dir_ / "nested" / "deeper" / "store.db";
  auto store = OpenStore();
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(fs::is_regular_file(path_));
  store->SetInt("x", 1);
  store = SaveAndReopen(std::move(store));
  EXPECT_EQ(store->GetInt("x"), 1);
}

// Each blocking statement is executed twice per case, so its counterpart has to undo it
// completely.
struct BlockedSaveCase {
  const char* name;
  const char* block_sql;
  const char* unblock_sql;
};

// While another connection blocks it, Save must fail without writing any of its changes, keep them
// pending, and write them all at the next Save once unblocked. A Save with nothing to write does
// not touch the file at all, so it succeeds even while blocked.
TEST_F(KeyValueStoreTest, FailedSaveWritesNothingAndKeepsChangesForALaterSave) {
  const std::map<std::string, Value> before = {
      {"a", int64_t{1}}, {"b", int64_t{1}}, {"c", int64_t{1}}};
  const std::map<std::string, Value> after = {
      {"a", int64_t{2}}, {"c", int64_t{1}}, {"d", std::string("new")}};
  const std::vector<BlockedSaveCase> cases = {
      {"write lock held elsewhere", "BEGIN IMMEDIATE", "ROLLBACK"},
      // Key "d" is written after "a" and "b", so the rollback must undo those.
      {"a row is refused",
       "CREATE TRIGGER refuse BEFORE INSERT ON entries WHEN NEW.key = 'd' "
       "BEGIN SELECT RAISE(ABORT, 'refused'); END",
       "DROP TRIGGER refuse"},
  };
  for (const BlockedSaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    auto store = OpenStore();
    for (const auto& [key, value] : before) SetValue(*store, key, value);
    ASSERT_TRUE(store->Save());
    store->SetInt("a", 2);
    store->DeleteKey("b");
    store->SetString("d", "new");

    // A separate connection to the same file. BEGIN IMMEDIATE takes the write lock but still lets
    // others read, so another store can be opened below to look at the file while the block holds.
    SqliteDatabase blocker(path_);
    ASSERT_TRUE(blocker.Execute(c.block_sql)) << blocker.ErrorMessage();
    {
      LoggedLines errors(LogLevel::kError);
      EXPECT_FALSE(store->Save());
      EXPECT_EQ(errors.Take().size(), 1u);
    }
    EXPECT_TRUE(store->HasUnsavedChanges());
    // The live store answers with the pending state, while a second one opened on the file answers
    // with the old.
    EXPECT_EQ(Contents(*store), after);
    EXPECT_EQ(Contents(*OpenStore()), before);
    ASSERT_TRUE(blocker.Execute(c.unblock_sql)) << blocker.ErrorMessage();

    ASSERT_TRUE(store->Save());
    EXPECT_FALSE(store->HasUnsavedChanges());
    ASSERT_TRUE(blocker.Execute(c.block_sql));
    EXPECT_TRUE(store->Save());
    ASSERT_TRUE(blocker.Execute(c.unblock_sql));
    store.reset();
    EXPECT_EQ(Contents(*OpenStore()), after);
  }
}

struct BadFileCase {
  const char* name;
  void (*make)(const fs::path& path);
};

// The stream is a temporary and closes at the end of the statement, so the bytes are written out
// before Open looks at them.
void WriteStoreFile(const fs::path& path, const std::string& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// A real store whose pages after the file header are overwritten with noise.
void MakeCorruptStore(const fs::path& path) {
  {
    auto store = KeyValueStore::Open(path);
    // 300 values of 50 bytes come to 15,000 bytes, more than the 8000 of noise laid over them. The
    // scope closes the store before the file is touched.
    for (int i = 0; i < 300; ++i) store->SetString(fmt::format("key{}", i), std::string(50, 'v'));
    store->Save();
  }
  // Opening with in and out keeps the existing content; out alone would truncate the file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(100);
  for (int i = 0; i < 8000; ++i) file.put(static_cast<char>((i * 37) % 251));
}

TEST_F(KeyValueStoreTest, UnreadableFilesGiveNullAndLogAnError) {
  const std::vector<BadFileCase> cases = {
      {"text file", [](const fs::path& p) { WriteStoreFile(p, "this is not a database\n"); }},
      {"binary noise",
       [](const fs::path& p) {
         std::string bytes(8192, '\0');
         for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131) % 256);
         WriteStoreFile(p, bytes);
       }},
      {"database header then noise",
       [](const fs::path& p) {
         // The explicit length 16 keeps the NUL that ends the header string: 15 characters plus
         // one.
         WriteStoreFile(p, std::string("SQLite format 3\0", 16) + "garbage");
       }},
      {"corrupt store", MakeCorruptStore},
      {"path is a directory", [](const fs::path& p) { fs::create_directories(p); }},
      {"parent is a file", [](const fs::path& p) { WriteStoreFile(p.parent_path(), "file"); }},
  };
  for (const BadFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    c.make(path_);
    LoggedLines errors(LogLevel::kError);
    EXPECT_EQ(KeyValueStore::Open(path_), nullptr);
    EXPECT_FALSE(errors.Take().empty());
  }
}

// The crash test: a child process saves generation after generation of the same keys and is
// killed with SIGKILL at moments spread over its save loop; the file must then hold exactly one
// whole generation, newer than the one before the child started since the child saved at least
// once.

constexpr int kValueKeys = 200;
constexpr int kToggledKeys = 20;
constexpr int kKillRounds = 30;
enum WriterExit { kWriterOpenFailed = 3, kWriterSaveFailed, kWriterReportFailed };

std::string ValueKey(int i) {
  return fmt::format("value.{:03}", i);
}
std::string ToggledKey(int i) {
  return fmt::format("toggled.{:02}", i);
}
// Each key is absent in one generation out of three, on a shifted schedule. Key 2 is missing in
// generation 4, since 6 % 3 is 0, present in 5 and 6 and missing again in 7.
bool ToggledKeyPresent(int i, int64_t generation) {
  return (generation + i) % 3 != 0;
}

// Everything the store holds once generation `generation` is saved.
std::map<std::string, Value> GenerationContent(int64_t generation) {
  // Each value is derived from the generation number, so a file mixing two generations differs
  // from the map for either. Generation 4 has 2 + 200 + 14 = 216 entries. The 0.5 on toggled
  // values survives the narrowing to float in SetValue for generations below 2^23.
  std::map<std::string, Value> content = {{"generation", generation},
                                          {"label", fmt::format("generation {}", generation)}};
  for (int i = 0; i < kValueKeys; ++i) content.emplace(ValueKey(i), generation);
  for (int i = 0; i < kToggledKeys; ++i)
    if (ToggledKeyPresent(i, generation))
      content.emplace(ToggledKey(i), static_cast<double>(generation) + 0.5);
  return content;
}

// Turns the previous generation into `generation`: some toggled keys are deleted, others come
// back, and every seventh generation starts from an emptied store.
void WriteGeneration(KeyValueStore& store, int64_t generation) {
  // The clearing and the refill go out in one Save, so a kill must not reveal the empty state
  // between them.
  if (generation % 7 == 0) store.DeleteAll();
  for (const auto& [key, value] : GenerationContent(generation)) SetValue(store, key, value);
  // SetValue only adds or replaces, so keys present in the previous generation but not in this one
  // have to be deleted.
  for (int i = 0; i < kToggledKeys; ++i)
    if (!ToggledKeyPresent(i, generation)) store.DeleteKey(ToggledKey(i));
}

// Runs in the child until it is killed, writing one byte to `ready_fd` once its first save is
// done. It leaves only through _exit, so none of the parent's state is flushed or destroyed.
[[noreturn]] void RunWriter(const fs::path& path, int ready_fd) {
  auto store = KeyValueStore::Open(path);
  if (!store) _exit(kWriterOpenFailed);
  // Continues from the number on file; a new store gives 0 + 1 = 1. The loop has no end of its
  // own: only a failure or a signal stops it.
  for (int64_t generation = store->GetInt("generation") + 1;; ++generation) {
    WriteGeneration(*store, generation);
    if (!store->Save()) _exit(kWriterSaveFailed);
    if (ready_fd >= 0) {
      if (write(ready_fd, "s", 1) != 1) _exit(kWriterReportFailed);
      close(ready_fd);
      ready_fd = -1;
    }
  }
}

// Starts a writer, lets it run for `delay` after its first save and kills it.
void RunWriterAndKill(const fs::path& path, std::chrono::microseconds delay) {
  // The pipe tells the parent when the first save is done, so the delay counts from there and not
  // from process start.
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    RunWriter(path, ready[1]);
  }
  // Without this the parent's own copy of the write end would keep the pipe open, and read would
  // block forever if the writer exited before its first save.
  close(ready[1]);
  char byte = 0;
  // read gives 0 when the writer exits without reporting; the delay is then skipped and the status
  // check below fails.
  const bool saved_once = read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  if (saved_once) std::this_thread::sleep_for(delay);
  kill(child, SIGKILL);
  int status = 0;
  // Waiting makes sure the writer is gone before the caller opens the file.
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
      << "the writer ended by itself, exit status " << WEXITSTATUS(status);
}

TEST_F(KeyValueStoreTest, WriterKilledAtAnyMomentLeavesOneWholeGeneration) {
  int64_t saved_generation = 0;
  // The directory is not cleared between rounds, so each writer after the first opens a file left
  // behind by a killed one.
  for (int round = 0; round < kKillRounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    // Steps of 2749 wrapped at 12000 scatter the delays below 12 ms: 0, 2749, 5498, 8247, 10996,
    // 1745 and so on.
    const std::chrono::microseconds delay((round * 2749) % 12000);
    // A failed ASSERT in the helper only returns from the helper; this macro makes it end the
    // test.
    ASSERT_NO_FATAL_FAILURE(RunWriterAndKill(path_, delay));
    auto store = OpenStore();
    ASSERT_NE(store, nullptr);
    const int64_t generation = store->GetInt("generation");
    EXPECT_GT(generation, saved_generation);
    EXPECT_EQ(Contents(*store), GenerationContent(generation));
    saved_generation = generation;
  }
}

}  // namespace
}  // namespace engine
