#pragma once

#include <filesystem>
#include <fstream>
#include <string>

// A fresh directory for one test, removed afterwards.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes a file below the directory, creating its folders.
  void Write(const std::string& relative, const std::string& content) const;

 private:
  std::filesystem::path path_;
};
