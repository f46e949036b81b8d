// Runs a fuzz target's entry point once over every file of the folders (or
// files) it is given, as libFuzzer does with -runs=0, so the seed corpora run
// in the sanitizer build of the tests without a second instrumented build.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t nSize);

namespace {

bool ReadWhole(const std::string& strPath, std::vector<uint8_t>& vBytes) {
  FILE* fp = std::fopen(strPath.c_str(), "rb");
  if (!fp) return false;
  vBytes.clear();
  uint8_t buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, fp)) > 0) vBytes.insert(vBytes.end(), buf, buf + n);
  bool bOk = !std::ferror(fp);
  std::fclose(fp);
  return bOk;
}

// The files of a folder in name order, or the path itself when it is a file.
std::vector<std::string> Inputs(const std::string& strPath) {
  std::vector<std::string> vFiles;
  struct stat st;
  if (stat(strPath.c_str(), &st) != 0) return vFiles;
  if (!S_ISDIR(st.st_mode)) {
    vFiles.push_back(strPath);
    return vFiles;
  }
  if (DIR* pDir = opendir(strPath.c_str())) {
    while (dirent* pEnt = readdir(pDir)) {
      std::string strFile = strPath + "/" + pEnt->d_name;
      if (stat(strFile.c_str(), &st) == 0 && S_ISREG(st.st_mode)) vFiles.push_back(strFile);
    }
    closedir(pDir);
  }
  std::sort(vFiles.begin(), vFiles.end());
  return vFiles;
}

}  // namespace

int main(int argc, char** argv) {
  size_t nRun = 0;
  std::vector<uint8_t> vBytes;
  for (int i = 1; i < argc; ++i) {
    std::vector<std::string> vFiles = Inputs(argv[i]);
    if (vFiles.empty()) {
      std::fprintf(stderr, "no inputs in %s\n", argv[i]);
      return 1;
    }
    for (const std::string& strFile : vFiles) {
      if (!ReadWhole(strFile, vBytes)) {
        std::fprintf(stderr, "cannot read %s\n", strFile.c_str());
        return 1;
      }
      // A copy of exactly the input's size, so a read past its end is caught.
      std::vector<uint8_t> vInput(vBytes);
      LLVMFuzzerTestOneInput(vInput.empty() ? nullptr : vInput.data(), vInput.size());
      ++nRun;
    }
  }
  std::printf("%zu inputs run\n", nRun);
  return 0;
}
