#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "engine/storage/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

constexpr int kStoredKeys = 500;
constexpr int kChangedKeysPerSave = 100;

std::string BenchKey(int index) {
  return fmt::format("bench.key.{:03}", index);
}

// A third each of ints, floats and strings, as a game's saved state would mix them.
void SetBenchValue(engine::KeyValueStore& store, int index, int64_t round) {
  const std::string key = BenchKey(index);
  switch (index % 3) {
    case 0:
      store.SetInt(key, round);
      break;
    case 1:
      store.SetFloat(key, static_cast<float>(round) * 0.5f);
      break;
    default:
      store.SetString(key, fmt::format("value {} of round {}", index, round));
      break;
  }
}

// One iteration changes 100 of the 500 keys, moving through all of them in turn, and saves. The
// time is wall-clock time since a save waits for the disk.
void BM_SaveHundredChangedKeys(benchmark::State& state) {
  const fs::path dir = fs::temp_directory_path() / fmt::format("storage-bench-{}", getpid());
  auto store = engine::KeyValueStore::Open(dir / "bench.db");
  if (!store) {
    state.SkipWithError("cannot open the store");
    return;
  }
  for (int i = 0; i < kStoredKeys; ++i) SetBenchValue(*store, i, 0);
  store->Save();

  int64_t round = 0;
  for (auto _ : state) {
    ++round;
    for (int i = 0; i < kChangedKeysPerSave; ++i)
      SetBenchValue(*store, static_cast<int>((round * kChangedKeysPerSave + i) % kStoredKeys),
                    round);
    if (!store->Save()) {
      state.SkipWithError("save failed");
      break;
    }
  }
  store.reset();
  std::error_code ignored;
  fs::remove_all(dir, ignored);
}
BENCHMARK(BM_SaveHundredChangedKeys)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
