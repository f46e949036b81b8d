/*
 * Decides whether the program may run from the current folder, and opens its report there. The
 * checks go from the general to the particular: a project folder, then a writable one, then the
 * report file itself. The first that fails shows a box in Japanese and English and ends the start
 * with false, so each box can name one cause. The helpers only test or show; the report is created
 * in OpenStartFolder alone.
 */
#include "framework/program/start_folder_win.h"

#include <windows.h>

#include <string>

#include "base/path_util.h"
#include "base/platform.h"
#include "base/report.h"

namespace {

// The folder ends in no separator, as the current folder does.
bool IsProjectFolder(const std::string& strFolder) {
  // One of the two folders is enough.
  return PlatformIsFolder((strFolder + "\\data").c_str()) ||
         PlatformIsFolder((strFolder + "\\default").c_str());
}

// The program's file: its folder and its name.
void ProgramFile(std::string& strFolder, std::string& strName) {
  char sz[MAX_PATH] = {};
  const DWORD n = GetModuleFileNameA(nullptr, sz, sizeof(sz));
  // A path that fills the buffer was cut off, so it counts as unknown and leaves both the folder
  // and the name empty.
  const std::string str(sz, n < sizeof(sz) ? n : 0);
  const size_t nSep = str.find_last_of("\\/");
  // The separator is dropped: "C:\tools\edit.exe" gives "C:\tools" and "edit.exe", and a program
  // in the root of a drive gives "C:", to which "\data" can still be added.
  strFolder = nSep == std::string::npos ? std::string() : str.substr(0, nSep);
  strName = nSep == std::string::npos ? str : str.substr(nSep + 1);
}

// A file of its own made and gone again: the system deletes it on its
// close, also when the program ends first.
bool CanWriteIn(const std::string& strFolder) {
  // The process id and the tick count keep two programs that start together from choosing the same
  // name.
  const std::string strProbe = strFolder + "\\~qv_write_check_" + std::to_string(GetCurrentProcessId()) +
                               "_" + std::to_string(GetTickCount()) + ".tmp";
  // CREATE_NEW fails when the name exists, so the delete on close can only ever hit a file made
  // here.
  HANDLE h = CreateFileA(strProbe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                         FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  CloseHandle(h);
  return true;
}

// The texts name the folders: paths too long for the formatted box's
// buffer are kept whole.
void NotProjectBox(const std::string& strFolder, const std::string& strProgram,
                   const std::string& strProgramFolder) {
  const char* f = strFolder.c_str();
  const char* p = strProgram.c_str();
  const char* pf = strProgramFolder.c_str();
  std::string str;
  // When the program already lies in a project folder, only the working folder is wrong and the
  // text can name the right one. Otherwise the program itself has to be moved.
  if (IsProjectFolder(strProgramFolder)) {
    // The arguments are given twice, once for the Japanese half and once for the English; a change
    // to the placeholders in either half has to be matched in the list.
    StrFormat(
        str,
        "作業フォルダ「%s」はプロジェクトのフォルダではありません（data フォルダも default "
        "フォルダもありません）。\n"
        "%s は、そのプロジェクトのフォルダ「%s」を作業フォルダにして起動して下さい（エクスプローラーでダブ"
        "ルクリックすれば、そうなります）。\n\n"
        "The working folder \"%s\" is not a project folder: it holds neither \"data\" nor \"default\".\n"
        "Start %s with its project folder \"%s\" as the working folder (a double click in Explorer does so).",
        f, p, pf, f, p, pf);
  } else {
    StrFormat(
        str,
        "作業フォルダ「%s」はプロジェクトのフォルダではありません（data フォルダも default "
        "フォルダもありません）。\n"
        "%s は、data フォルダか default フォルダのあるプロジェクトのフォルダに置いて、そこから起動して下さ"
        "い。\n\n"
        "The working folder \"%s\" is not a project folder: it holds neither \"data\" nor \"default\".\n"
        "Put %s into a project folder, one with \"data\" or \"default\", and start it there.",
        f, p, f, p);
  }
  ErrBoxText(str.c_str());
}

void ReadOnlyBox(const std::string& strFolder, const std::string& strProgram) {
  const char* f = strFolder.c_str();
  const char* p = strProgram.c_str();
  std::string str;
  StrFormat(str,
            "フォルダ「%s」に書き込めません。%s はこのフォルダに報告やデータを書き込みます。\n"
            "フォルダごと書き込みのできる場所（デスクトップやドキュメントなど。Program Files "
            "の下は不可）にコピーして、そこから起動して下さい。\n\n"
            "The folder \"%s\" cannot be written to, and %s writes its report and data there.\n"
            "Copy the whole folder to a place where you can write (the desktop or your documents; not below "
            "Program Files) and start it there.",
            f, p, f, p);
  ErrBoxText(str.c_str());
}

void NoReportBox(const std::string& strReport) {
  const char* r = strReport.c_str();
  std::string str;
  StrFormat(
      str,
      "報告ファイル「%s」を作れません。\n"
      "同じ名前のフォルダや読み取り専用のファイルがないか、ほかのプログラムがそのファイルを開いていないか"
      "確かめて下さい。\n\n"
      "The report file \"%s\" cannot be created.\n"
      "Check that no folder or read-only file of that name is in its way and that no other program holds "
      "it open.",
      r, r);
  ErrBoxText(str.c_str());
}

}  // namespace

bool OpenStartFolder(const char* pReportName) {
  const std::string strFolder = PlatformCurrentFolder();
  std::string strProgramFolder, strProgram;
  ProgramFile(strProgramFolder, strProgram);
  if (!IsProjectFolder(strFolder)) {
    NotProjectBox(strFolder, strProgram, strProgramFolder);
    return false;
  }
  // Tested before the report is created, so that a folder without write access gets its own advice
  // and NoReportBox is left with causes that concern the one file.
  if (!CanWriteIn(strFolder)) {
    ReadOnlyBox(strFolder, strProgram);
    return false;
  }
  std::string strReport = pReportName;
  // Made absolute first, so that the report is created under the same path that the box shows on
  // failure.
  PathToAbsolute(strReport);
  if (ReportCreate(strReport.c_str())) return true;
  NoReportBox(strReport);
  return false;
}
