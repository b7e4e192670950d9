#pragma once

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

namespace engine::test {

// Tests run as parallel processes: each writes its files into a folder of its own.
inline std::filesystem::path OutputDir() {
  std::filesystem::path dir =
      std::filesystem::path(TEST_OUTPUT_DIR) / "platform" / std::to_string(getpid());
  std::filesystem::create_directories(dir);
  return dir;
}

// Writes a 16-bit mono PCM WAV of silence lasting `seconds` into the test output folder.
inline std::filesystem::path WriteSilentWav(const std::string& name, double seconds,
                                            uint32_t sample_rate = 8000) {
  std::filesystem::path file = OutputDir() / (name + ".wav");
  auto frames = static_cast<uint32_t>(seconds * sample_rate + 0.5);
  uint32_t data_size = frames * 2;
  std::ofstream out(file, std::ios::binary);
  auto little_endian = [&](uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>(value >> (8 * i)));
  };
  out << "RIFF";
  little_endian(36 + data_size, 4);
  out << "WAVEfmt ";
  little_endian(16, 4);
  little_endian(1, 2);  // PCM
  little_endian(1, 2);  // mono
  little_endian(sample_rate, 4);
  little_endian(sample_rate * 2, 4);  // bytes per second
  little_endian(2, 2);                // bytes per frame
  little_endian(16, 2);               // bits per sample
  out << "data";
  little_endian(data_size, 4);
  out << std::string(data_size, '\0');
  return file;
}

// Writes arbitrary bytes, for files that are not what their name says.
inline std::filesystem::path WriteBytes(const std::string& file_name, const std::string& bytes) {
  std::filesystem::path file = OutputDir() / file_name;
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

}  // namespace engine::test
