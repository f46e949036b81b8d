// A fresh, empty folder that becomes the current folder for one test, as a
// project folder is for the programs; removed again afterwards.
#pragma once

#include <filesystem>
#include <string>

namespace qvtest {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
};

// The line end of a file written in text mode.
#ifdef _WIN32
inline const std::string kEol = "\r\n";
#else
inline const std::string kEol = "\n";
#endif

// The whole contents of a file, or an empty string when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& file);
// The text of a file written in text mode, without its carriage returns.
std::string ReadTextFile(const std::filesystem::path& file);
// Writes a file with exactly these bytes.
void WriteFileBytes(const std::filesystem::path& file, const std::string& bytes);
// A path to one of the hand-made files under tests/fixtures.
std::filesystem::path Fixture(const std::string& relative);

}  // namespace qvtest
