/*
 * Turns printf-style calls into lines of two text files and into message boxes. Formatting goes
 * through StrFormatV; error texts are also cut to the box size, so file and box show the same
 * words. Lines then reach AppendReport or AppendErrLog, which open, write and close their file
 * under one shared lock. Report lines are refused until ReportCreate has succeeded, and error log
 * lines are dropped while the switch set by ErrLogSet is off.
 */
#include "base/report.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <mutex>

#include "base/mb_text.h"
#include "base/platform.h"
#include "base/platform_ui.h"

const char kErrCaption[] = "エラー";

namespace {

std::string g_strReportPath;
// Atomic because ErrLogF, DebugBox and ErrLogIsOn read it without taking g_lock.
std::atomic<uint32_t> g_bErrLogOn{0};
std::string g_strErrLogPath;
bool g_bErrLogWritten = false;  // the first write of a run truncates the log
std::mutex g_lock;              // keeps each line whole between threads

// Appends one line to the report; false when it cannot be opened.
bool AppendReport(const std::string& strLine) {
  std::lock_guard<std::mutex> hold(g_lock);
  if (g_strReportPath.empty()) return false;
  FILE* fp = PlatformOpenFile(g_strReportPath.c_str(), "r+");  // the report must exist
  if (fp == nullptr) return false;
  // "r+" starts at the beginning of the file, so without this seek the new line would overwrite
  // the oldest ones.
  std::fseek(fp, 0, SEEK_END);
  std::fputs(strLine.c_str(), fp);
  std::fputs("\n", fp);
  std::fclose(fp);
  return true;
}

void AppendErrLog(const std::string& strLine) {
  std::lock_guard<std::mutex> hold(g_lock);
  // Tested under the lock that ErrLogSet takes, so the switch and the path read below belong
  // together; ErrLogF's earlier test only saves the formatting.
  if (!g_bErrLogOn) return;
  const bool bFirst = !g_bErrLogWritten;
  g_bErrLogWritten = true;
  FILE* fp = PlatformOpenFile(g_strErrLogPath.c_str(), bFirst ? "w" : "a");
  if (fp == nullptr) return;
  std::fputs(strLine.c_str(), fp);
  std::fputs("\n", fp);
  std::fclose(fp);
}

}  // namespace

std::string StrFormatV(const char* pFormat, va_list args) {
  va_list copy;
  // The first vsnprintf uses up the list it is given, so it gets the copy and args stays fresh for
  // a second pass. A 511-byte result still fits szSmall with its zero; one of 512 bytes is
  // formatted again into 513, and the resize drops the zero.
  va_copy(copy, args);
  char szSmall[512];
  int n = std::vsnprintf(szSmall, sizeof(szSmall), pFormat, copy);
  va_end(copy);
  if (n < 0) return std::string();
  if (static_cast<size_t>(n) < sizeof(szSmall)) return std::string(szSmall, static_cast<size_t>(n));
  std::string str(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(&str[0], str.size(), pFormat, args);
  str.resize(static_cast<size_t>(n));
  return str;
}

std::string CutToFit(std::string str, size_t nSize) {
  str.resize(MbPrefixBytes(str, nSize - 1));
  return str;
}

std::string FormatBoxTextV(const char* pFormat, va_list args) {
  return CutToFit(StrFormatV(pFormat, args), kBoxTextSize);
}

std::string& StrFormat(std::string& out, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  out = StrFormatV(pFormat, args);
  va_end(args);
  return out;
}

int ReportCreate(const char* pPath) {
  FILE* fp = PlatformOpenFile(pPath, "w");
  if (fp == nullptr) return 0;
  std::fclose(fp);
  std::lock_guard<std::mutex> hold(g_lock);
  // Stored only after the file could be created, so a failed call keeps the earlier path.
  g_strReportPath = pPath;
  return 1;
}

const std::string& ReportPath() {
  return g_strReportPath;
}

int ReportText(const char* pText) {
  return AppendReport(pText) ? 1 : 0;
}

int Report(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string str = StrFormatV(pFormat, args);
  va_end(args);
  return ReportText(str.c_str());
}

namespace {

// Without a report line there is neither a log line nor a box. Each append releases g_lock before
// the next step: the lock is not recursive, and other threads can go on writing while the box is
// open.
int ReportErrText(const std::string& strText, bool bBox) {
  if (!AppendReport(strText)) return 0;
  AppendErrLog(strText);
  if (bBox) ErrBoxText(strText.c_str());
  return 1;
}

}  // namespace

int ReportErr(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string str = FormatBoxTextV(pFormat, args);
  va_end(args);
  return ReportErrText(str, false);
}

int ReportErrBox(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string str = FormatBoxTextV(pFormat, args);
  va_end(args);
  return ReportErrText(str, true);
}

void ErrLogSet(uint32_t bOn, const char* pPath) {
  std::lock_guard<std::mutex> hold(g_lock);
  g_bErrLogOn = bOn;
  g_strErrLogPath = pPath ? pPath : "";
}

uint32_t ErrLogIsOn() {
  return g_bErrLogOn;
}

void ErrLog(const char* pText) {
  AppendErrLog(pText);
}

void ErrLogF(const char* pFormat, ...) {
  if (!g_bErrLogOn) return;
  va_list args;
  va_start(args, pFormat);
  std::string str = StrFormatV(pFormat, args);
  va_end(args);
  AppendErrLog(str);
}

int MsgBox(const char* pText, const char* pCaption, unsigned nType) {
  return PlatformMsgBox(pText, pCaption, nType);
}

int MsgBoxOwned(void* hOwner, const char* pText, const char* pCaption, unsigned nType) {
  return PlatformMsgBoxOwned(hOwner, pText, pCaption, nType);
}

int ErrBoxText(const char* pText) {
  return MsgBox(pText, kErrCaption, QV_MB_OK);
}

int ErrBox(const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string str = FormatBoxTextV(pFormat, args);
  va_end(args);
  return ErrBoxText(str.c_str());
}

int ErrBoxOwned(void* hOwner, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string str = FormatBoxTextV(pFormat, args);
  va_end(args);
  return MsgBoxOwned(hOwner, str.c_str(), kErrCaption, QV_MB_OK);
}

int DebugBox(const char* pFormat, ...) {
  // 0 matches none of the button values, so it can't be taken for an answer.
  if (!g_bErrLogOn) return 0;
  va_list args;
  va_start(args, pFormat);
  std::string str = FormatBoxTextV(pFormat, args);
  va_end(args);
  return ErrBoxText(str.c_str());
}

int NoMemoryExit() {
  ErrBoxText("メモリが不足しています！");
  return PlatformCloseMainWindow(true);
}
