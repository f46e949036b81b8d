#include "tests/support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>

namespace fs = std::filesystem;

namespace qvtest {

#ifndef _WIN32
namespace {

// The files of a folder, by name.
std::set<std::string> FilesIn(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (it->is_regular_file(ec)) names.insert(it->path().filename().string());
  }
  return names;
}

// What a test writes belongs in a folder of its own (TempDir): a native
// program whose tests leave a file in the folder it was started in (a
// report, a saved record) fails. The Wine programs are not held to it yet.
class cStartFolderCheck : public ::testing::Environment {
 public:
  void SetUp() override {
    m_Folder = fs::current_path();
    m_Before = FilesIn(m_Folder);
  }
  void TearDown() override {
    for (const std::string& name : FilesIn(m_Folder)) {
      if (m_Before.count(name) == 0) ADD_FAILURE() << "a test left " << name << " in " << m_Folder.string();
    }
  }

 private:
  fs::path m_Folder;
  std::set<std::string> m_Before;
};

const ::testing::Environment* const g_pStartFolderCheck =
    ::testing::AddGlobalTestEnvironment(new cStartFolderCheck);

}  // namespace
#endif

TempDir::TempDir() {
  static std::atomic<unsigned> counter{0};
  const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
  path_ = fs::temp_directory_path() / ("qvtest_" + std::to_string(stamp) + "_" + std::to_string(counter++));
  fs::create_directories(path_);
  previous_ = fs::current_path();
  fs::current_path(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::current_path(previous_, ec);
  fs::remove_all(path_, ec);
}

std::string ReadFileBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string ReadTextFile(const fs::path& file) {
  std::string str = ReadFileBytes(file);
  str.erase(std::remove(str.begin(), str.end(), '\r'), str.end());
  return str;
}

void WriteFileBytes(const fs::path& file, const std::string& bytes) {
  if (file.has_parent_path()) fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

fs::path Fixture(const std::string& relative) {
  return fs::path(QV_TEST_FIXTURES) / relative;
}

}  // namespace qvtest
