// The template folder that the build wrote beside the programs, and reading
// whole folders of project files for comparison.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace qvtest {

// The build's "default" folder (bin/default).
inline std::filesystem::path BuiltTemplate() {
  return std::filesystem::path(QV_DEFAULT_TEMPLATE);
}

// Every file under a folder, by its path relative to the folder ('/'
// between folders), with its bytes.
inline std::map<std::string, std::string> ReadTree(const std::filesystem::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    files[entry.path().lexically_relative(folder).generic_string()] = ReadFileBytes(entry.path());
  }
  return files;
}

// The same files with the same bytes in both trees.
inline void ExpectSameFiles(const std::map<std::string, std::string>& expected,
                            const std::map<std::string, std::string>& actual) {
  EXPECT_EQ(actual.size(), expected.size());
  for (const auto& file : expected) {
    auto it = actual.find(file.first);
    if (it == actual.end()) {
      ADD_FAILURE() << file.first << " is missing";
    } else {
      EXPECT_TRUE(it->second == file.second) << file.first << " differs";
    }
  }
}

}  // namespace qvtest
