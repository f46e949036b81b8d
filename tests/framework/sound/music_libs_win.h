// The music tests' access to the stand-in libraries (tests/framework/
// fake_libs): each test keeps the one it uses loaded, so that its call log
// outlives the binding's unloading, and reads that log line by line.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

namespace qvtest {

class FakeLib {
 public:
  // fake_vox.dll, fake_ggs4.dll or fake_ggs4_partial.dll; pLogExport is the
  // library's log export.
  FakeLib(const char* pFile, const char* pLogExport);
  ~FakeLib();
  FakeLib(const FakeLib&) = delete;
  FakeLib& operator=(const FakeLib&) = delete;

  // The path the bindings load it from.
  const std::wstring& Path() const { return m_strPath; }
  HMODULE Module() const { return m_hLib; }
  // The calls since the last take.
  std::vector<std::string> TakeLog();
  // An export of the library.
  template <class F>
  F Export(const char* pName) const {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(m_hLib, pName)));
  }

 private:
  std::wstring m_strPath;
  HMODULE m_hLib = nullptr;
  std::string m_strLogExport;
};

std::wstring Widen(const std::string& str);
// A file of the sample project beside the programs.
std::string SampleFile(const char* pRelative);

}  // namespace qvtest
