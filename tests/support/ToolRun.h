#pragma once

#include <string>

// How a run of a command-line tool ended, for the tests that run the operator tools as their
// users run them.
struct ToolRun {
  int exitCode = -1;   // -1 when the tool could not be started or did not exit normally
  std::string output;  // standard output and standard error
};

// Runs `tool` through the shell with `arguments` appended and waits for it to end.
ToolRun RunTool(const std::string& tool, const std::string& arguments);
