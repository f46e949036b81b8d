#include "tests/support/run_events_win.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>

namespace qvtest {

namespace {

const std::filesystem::path& EventFolder() {
  static const std::filesystem::path folder(QV_RUN_EVENTS);
  return folder;
}

// "<program> <suite.test>", or the program alone outside a test.
std::string Who() {
  char szPath[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, szPath, MAX_PATH);
  std::string str = std::filesystem::path(szPath).stem().string();
  if (const ::testing::TestInfo* pTest = ::testing::UnitTest::GetInstance()->current_test_info())
    str += std::string(" ") + pTest->test_suite_name() + "." + pTest->name();
  return str;
}

}  // namespace

void NoteRunEvent(const std::string& strWhat) {
  std::error_code ec;
  std::filesystem::create_directories(EventFolder(), ec);
  // Appends only, so that the lines of test programs running side by side
  // stay whole.
  HANDLE h =
      CreateFileW((EventFolder() / "events.txt").c_str(), FILE_APPEND_DATA,
                  FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  const std::string strLine = Who() + ": " + strWhat + "\n";
  DWORD dwDone = 0;
  WriteFile(h, strLine.data(), static_cast<DWORD>(strLine.size()), &dwDone, nullptr);
  CloseHandle(h);
}

std::filesystem::path RunEventFile(const std::string& strKind) {
  std::error_code ec;
  std::filesystem::create_directories(EventFolder(), ec);
  if (ec) return {};
  std::string strName = Who();
  for (char& c : strName) {
    if (c == ' ' || c == '/') c = '_';
  }
  // The process and a count make it a file of its own.
  static int s_nFiles = 0;
  char szTail[64];
  std::snprintf(szTail, sizeof(szTail), "-%lu-%d.%s.txt", static_cast<unsigned long>(GetCurrentProcessId()),
                ++s_nFiles, strKind.c_str());
  return EventFolder() / (strName + szTail);
}

std::string HostPath(const std::filesystem::path& path) {
  std::string str = path.generic_string();
  if (str.size() > 2 && (str[0] == 'Z' || str[0] == 'z') && str[1] == ':') str.erase(0, 2);
  return str;
}

}  // namespace qvtest
