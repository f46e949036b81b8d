// The template folder that the build wrote beside the programs, and reading
// whole folders of project files for comparison.
#pragma once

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

}  // namespace qvtest
