/*
 * Holds a library loaded by its own reference for the object's lifetime and reads its call log
 * through an export looked up by name.
 */
#include "tests/framework/sound/music_libs_win.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qvtest {

std::wstring Widen(const std::string& str) {
  const int n = MultiByteToWideChar(CP_ACP, 0, str.c_str(), -1, nullptr, 0);
  std::wstring w(static_cast<size_t>(n > 0 ? n : 1), L'\0');
  MultiByteToWideChar(CP_ACP, 0, str.c_str(), -1, &w[0], n);
  // The count includes the terminating null, cut here: "ab" gives 3, then 2. A failed conversion
  // ends up empty.
  w.resize(w.size() - 1);
  return w;
}

std::string SampleFile(const char* pRelative) {
  return std::string(QV_SAMPLE_PROJECT) + "/" + pRelative;
}

FakeLib::FakeLib(const char* pFile, const char* pLogExport)
    : m_strPath(Widen(std::string(QV_FAKE_LIBS) + "/" + pFile)), m_strLogExport(pLogExport) {
  m_hLib = LoadLibraryW(m_strPath.c_str());
  EXPECT_NE(m_hLib, nullptr) << pFile;
  // Drops calls logged before this object existed.
  TakeLog();
}

FakeLib::~FakeLib() {
  if (m_hLib != nullptr) FreeLibrary(m_hLib);
}

std::vector<std::string> FakeLib::TakeLog() {
  typedef int (*PFN_TakeLog)(char*, int);
  const PFN_TakeLog pfn = Export<PFN_TakeLog>(m_strLogExport.c_str());
  std::vector<std::string> v;
  if (pfn == nullptr) return v;
  // The call without a buffer only yields the size to allocate.
  std::string strBuf(static_cast<size_t>(pfn(nullptr, 0)), '\0');
  pfn(&strBuf[0], static_cast<int>(strBuf.size()));
  // c_str() ends the text at the first null, keeping padding out of the last line.
  std::istringstream in(strBuf.c_str());
  for (std::string strLine; std::getline(in, strLine);) v.push_back(strLine);
  return v;
}

}  // namespace qvtest
