// Start-up as a player meets it: the built game program is launched headless, runs its first
// frame, draws it off-screen and quits. Each repetition is one launch, timed from just before the
// process is spawned to its exit, so the figure includes loading the program and its libraries,
// the whole start-up, the first frame and the quit path (saving and tearing down). Read the
// median of the repetitions.
//
// The program is looked for beside this benchmark's folder (the build's chipmerge); build it
// first.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path GameProgram() {
  std::error_code ec;
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : self.parent_path().parent_path() / "chipmerge";
}

// Runs the program with standard output and error discarded; false when it cannot start or
// does not exit with 0.
bool RunToExit(const fs::path& program, const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  std::string name = program.string();
  argv.push_back(name.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, name.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// One launch per iteration; the store is made by an untimed launch first, as a returning
// player's is there already.
void LaunchRepeatedly(benchmark::State& state, const std::vector<std::string>& extra) {
  fs::path program = GameProgram();
  if (!fs::exists(program)) {
    state.SkipWithError(("no game program at " + program.string()).c_str());
    return;
  }
  fs::path data =
      fs::temp_directory_path() / ("chipmerge-startup-bench-" + std::to_string(getpid()));
  std::vector<std::string> arguments = {"--headless", "--frames",    "1",
                                        "--data-dir", data.string(), "--seed",
                                        "1",          "--now",       "2027-01-01T09:00:00"};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  if (!RunToExit(program, arguments)) {
    state.SkipWithError("the game program failed");
    return;
  }
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    bool ok = RunToExit(program, arguments);
    auto end = std::chrono::steady_clock::now();
    if (!ok) {
      state.SkipWithError("the game program failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(end - start).count());
  }
  std::error_code ec;
  fs::remove_all(data, ec);
}

void BM_StartToFirstFrameDrawn(benchmark::State& state) {
  LaunchRepeatedly(state, {"--draw"});
}

void BM_StartToFirstFrameSavedAsPng(benchmark::State& state) {
  fs::path shot =
      fs::temp_directory_path() / ("chipmerge-startup-bench-" + std::to_string(getpid()) + ".png");
  LaunchRepeatedly(state, {"--screenshot", shot.string()});
  std::error_code ec;
  fs::remove(shot, ec);
}

}  // namespace

BENCHMARK(BM_StartToFirstFrameDrawn)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_StartToFirstFrameSavedAsPng)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(20)
    ->ReportAggregatesOnly(true);
