// The operator tool that encrypts and decrypts the service configuration, run as its users run it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "monetisation/SdkConfig.h"
#include "support/TempDir.h"
#include "support/ToolRun.h"

namespace {

const std::string kPassword = "kdorupsn48157396";

std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string Encrypted(const std::string& plain) {
  std::string encrypted, error;
  EXPECT_TRUE(SdkConfig::Encrypt(plain, kPassword, encrypted, error)) << error;
  return encrypted;
}

TEST(SdkConfigToolTest, DecryptWritesTheConfigurationBack) {
  TempDir dir;
  dir.Write("config_a.txt", Encrypted(R"({"version":"1.0"})"));
  ToolRun run = RunTool(SDK_CONFIG_TOOL, "decrypt --in " + (dir.path() / "config_a.txt").string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.output, R"({"version":"1.0"})");
}

TEST(SdkConfigToolTest, DecryptFailsWhenThePlainTextIsNoConfiguration) {
  struct Case {
    const char* plain;
    const char* reason;
  };
  for (const Case& c :
       {Case{"not json at all", "is not valid JSON"}, Case{R"({"version": )", "is not valid JSON"},
        Case{"[1, 2]", "is not a JSON object"}}) {
    TempDir dir;
    dir.Write("config_a.txt", Encrypted(c.plain));
    dir.Write("plain.json", "left as it was");
    ToolRun run =
        RunTool(SDK_CONFIG_TOOL, "decrypt --in " + (dir.path() / "config_a.txt").string() +
                                     " --out " + (dir.path() / "plain.json").string());
    EXPECT_NE(run.exitCode, 0) << c.plain;
    EXPECT_NE(run.output.find(c.reason), std::string::npos) << c.plain << ": " << run.output;
    EXPECT_NE(run.output.find("config_a.txt"), std::string::npos) << "names the input";
    EXPECT_EQ(FileText(dir.path() / "plain.json"), "left as it was") << "nothing written";
  }
}

TEST(SdkConfigToolTest, DecryptFailsOnAWrongPassword) {
  TempDir dir;
  dir.Write("config_a.txt", Encrypted(R"({"version":"1.0"})"));
  ToolRun run = RunTool(SDK_CONFIG_TOOL, "decrypt --in " + (dir.path() / "config_a.txt").string() +
                                             " --password 0123456789abcdef");
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("does not decrypt"), std::string::npos) << run.output;
}

}  // namespace
