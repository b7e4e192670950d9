/*
 * Runs a shell command with its error stream merged into the output, reading to end of file before
 * pclose waits for the exit status.
 */
#include "support/ToolRun.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

ToolRun RunTool(const std::string& tool, const std::string& arguments) {
  ToolRun run;
  std::string command = tool + " " + arguments + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 256> buffer{};
  while (size_t read = fread(buffer.data(), 1, buffer.size(), pipe))
    run.output.append(buffer.data(), read);
  int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}
