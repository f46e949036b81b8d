/*
 * Builds the failure message in two independent steps: LastReportLine picks a line out of the
 * report's text, and GameStartFailureText joins it to the exit code. Neither touches a file; the
 * caller supplies the text and says whether it is fresh.
 */
#include "editor/shell/game_start_failure.h"

#include "base/report.h"

const char kGameReport[] = "Report_Game.txt";

namespace {

struct cExitName {
  uint32_t dwCode;
  const char* pName;
};
// The codes a program ends with when the system cannot load it, and a crash.
const cExitName kExitNames[] = {
    {0xC0000135u, "必要な DLL が見つかりません"},
    {0xC0000139u, "DLL に必要な関数がありません"},
    {0xC000007Bu, "プログラムか DLL の形式が合いません"},
    {0xC0000005u, "異常終了（アクセス違反）"},
};

// Codes of the system's kind read best in hexadecimal.
std::string ExitCodeText(uint32_t dwExit) {
  std::string str;
  // Exit code 3 reads "3", while 0xC0000135 reads in hexadecimal, followed by its name from the
  // table.
  if (dwExit < 0x10000u) return StrFormat(str, "%u", static_cast<unsigned>(dwExit));
  StrFormat(str, "0x%08X", static_cast<unsigned>(dwExit));
  for (const cExitName& e : kExitNames) {
    if (e.dwCode == dwExit) str += std::string("（") + e.pName + "）";
  }
  return str;
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string LastReportLine(const std::string& strText) {
  size_t nEnd = strText.size();
  while (nEnd > 0) {
    // Walks backwards, with nEnd just past the text still to be searched. For "a\nb\n" the first
    // pass finds an empty line and sets nEnd to 3; the second returns "b".
    const size_t nStart = strText.find_last_of('\n', nEnd - 1);
    const size_t nFirst = nStart == std::string::npos ? 0 : nStart + 1;
    std::string strLine = strText.substr(nFirst, nEnd - nFirst);
    while (!strLine.empty() && (strLine.back() == '\r' || strLine.back() == '\n')) strLine.pop_back();
    for (char c : strLine) {
      if (!IsBlank(c)) return strLine;
    }
    // Moves nEnd onto the preceding line feed, which shortens the text on each pass; a line
    // starting at 0 was the last candidate.
    nEnd = nFirst == 0 ? 0 : nFirst - 1;
  }
  return std::string();
}

std::string GameStartFailureText(uint32_t dwExit, bool bWritten, const std::string& strLastLine) {
  std::string str = "ゲームを起動できませんでした。\n終了コード: " + ExitCodeText(dwExit) + "\n";
  // Tested before the line, so an old report's text is never quoted.
  if (!bWritten) return str + kGameReport + " は書かれませんでした（ゲームは報告を書く前に終わりました）。";
  if (strLastLine.empty()) return str + kGameReport + " は空です。";
  return str + kGameReport + " の最後の行:\n" + strLastLine;
}
