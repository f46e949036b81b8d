/*
 * Turns the text of a run script into a cRunScript and answers questions about it during the run.
 * ParseRunScript cuts the text into statements with their line numbers, splits each into words and
 * branches on the first one. The first bad statement ends the parse, and what was set before it
 * stays set. The dump frames are sorted only at the end, so DumpsFrame may be asked only after a
 * parse that succeeded. SplitRunScriptArg comes before all this: it takes the script argument off
 * the command line and leaves the rest for the program.
 */
#include "game/headless/run_script.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace {

// Indexed by eRunEvent, and the parser uses the same index for bStopEvent, so the order must match
// the enum.
const char* const kEventNames[kRunEvents] = {"title", "stage-end", "game-over"};

// Statements: the text split at line ends and ';', comments and blanks gone.
std::vector<std::pair<int, std::string>> Statements(const std::string& strText) {
  std::vector<std::pair<int, std::string>> v;
  int nLine = 1;
  std::string cur;
  bool bComment = false;
  // Runs before nLine is raised, so a statement carries the number of the line it stands on.
  auto flush = [&] {
    const size_t b = cur.find_first_not_of(" \t\r");
    if (b != std::string::npos) v.push_back({nLine, cur.substr(b, cur.find_last_not_of(" \t\r") - b + 1)});
    cur.clear();
  };
  for (char c : strText) {
    // A ';' ends the statement, but only a line end ends a comment: in "seed 5 # a; stop title"
    // just "seed 5" is taken. A path can therefore hold neither ';' nor '#'.
    if (c == '\n' || c == ';') {
      flush();
      if (c == '\n') {
        ++nLine;
        bComment = false;
      }
      continue;
    }
    if (c == '#') bComment = true;
    if (!bComment) cur += c;
  }
  // The last line may have no line end.
  flush();
  return v;
}

// Reads a decimal or 0x number that must fill the whole word and lie within nMin to nMax; n is
// written only on success.
bool ToNumber(const std::string& str, int64_t nMin, int64_t nMax, int64_t& n) {
  if (str.empty() || str[0] == '+' || str[0] == ' ') return false;
  // strtoll sets errno on overflow but does not clear it on success.
  errno = 0;
  char* pEnd = nullptr;
  const long long v = std::strtoll(str.c_str(), &pEnd, 0);
  // A leading 0 is not octal here: "010" is ten.
  if (str.size() > 1 && str[0] == '0' && str[1] != 'x' && str[1] != 'X')
    return ToNumber(str.substr(1), nMin, nMax, n);
  if (errno != 0 || *pEnd != '\0' || v < nMin || v > nMax) return false;
  n = v;
  return true;
}

// The rest of a statement after its first word, as a path may hold spaces.
std::string Rest(const std::string& strStatement) {
  // Statements come trimmed, so a blank after the first word is sure to have something behind it
  // and the second search cannot fail.
  const size_t n = strStatement.find_first_of(" \t");
  if (n == std::string::npos) return std::string();
  return strStatement.substr(strStatement.find_first_not_of(" \t", n));
}

}  // namespace

bool cRunScript::HasStop() const {
  // Negative numbers mean that no such stop was set.
  return nStopFrame >= 0 || nStopScene >= 0 ||
         std::find(std::begin(bStopEvent), std::end(bStopEvent), true) != std::end(bStopEvent);
}

bool cRunScript::DumpsFrame(int64_t nFrame) const {
  // Needs vDumps in ascending order.
  return std::binary_search(vDumps.begin(), vDumps.end(), nFrame);
}

bool cRunScript::KeyHeld(int nVk, int64_t nFrame) const {
  for (const cScriptKey& key : vKeys) {
    // The range is half open: first frame 10 with 3 frames holds the key in 10, 11 and 12. Entries
    // for one key may overlap, as one match is enough.
    if (key.nVk == nVk && nFrame >= key.nFirst && nFrame - key.nFirst < key.nFrames) return true;
  }
  return false;
}

const char* RunEventName(eRunEvent event) {
  return event >= 0 && event < kRunEvents ? kEventNames[event] : "";
}

// Repeated path, seed, scene and type statements replace the earlier value, while key and dump
// statements add to their lists. Stop conditions of different kinds stand side by side.
bool ParseRunScript(const std::string& strText, cRunScript& script, std::string& strError) {
  constexpr int64_t kMaxFrame = INT64_C(1) << 40;
  for (const auto& statement : Statements(strText)) {
    std::istringstream in(statement.second);
    std::vector<std::string> w;
    for (std::string s; in >> s;) w.push_back(s);
    // Only blanks the statement split does not trim (form feeds, ...).
    if (w.empty()) continue;
    const std::string& cmd = w[0];
    int64_t n[3] = {};
    auto fail = [&](const std::string& what) {
      strError = "line " + std::to_string(statement.first) + ": " + what;
      return false;
    };
    // Reads nCount words from w[nFirst] on into n[0] on, all with the same range. It does not
    // check the word count, so callers test w.size() first.
    auto numbers = [&](size_t nFirst, size_t nCount, int64_t nMin, int64_t nMax) {
      for (size_t i = 0; i < nCount; ++i) {
        if (!ToNumber(w[nFirst + i], nMin, nMax, n[i])) return false;
      }
      return true;
    };
    if (cmd == "project" || cmd == "results" || cmd == "stage" || cmd == "replay" || cmd == "save-replay") {
      const std::string strArg = Rest(statement.second);
      if (strArg.empty()) return fail("\"" + cmd + "\" needs a folder or file");
      if (cmd == "project") script.strProject = strArg;
      if (cmd == "results") script.strResults = strArg;
      // "title" is kept as an empty name, which the run treats as no stage given.
      if (cmd == "stage") script.strStage = strArg == "title" ? std::string() : strArg;
      if (cmd == "replay") script.strReplay = strArg;
      if (cmd == "save-replay") script.strSaveReplay = strArg;
    } else if (cmd == "scene") {
      if (w.size() != 2 || !numbers(1, 1, 0, 5)) return fail("\"scene\" needs one scene type from 0 to 5");
      script.nStartScene = static_cast<int32_t>(n[0]);
    } else if (cmd == "type") {
      script.strTyped = Rest(statement.second);
      if (script.strTyped.empty()) return fail("\"type\" needs a text");
    } else if (cmd == "seed") {
      if (w.size() != 2 || !numbers(1, 1, 0, UINT32_MAX))
        return fail("\"seed\" needs one number up to 4294967295");
      script.dwSeed = static_cast<uint32_t>(n[0]);
    } else if (cmd == "input") {
      if ((w.size() != 3 && w.size() != 4) || !numbers(1, 2, 0, UINT16_MAX) ||
          (w.size() == 4 && !ToNumber(w[3], 1, INT32_MAX, n[2])))
        return fail("\"input\" needs a direction and a button word (0 to 65535) and a step count from 1");
      script.input.Record(static_cast<uint16_t>(n[0]), static_cast<uint16_t>(n[1]),
                          w.size() == 4 ? static_cast<int32_t>(n[2]) : 1);
    } else if (cmd == "key") {
      // The key and its frames have different ranges, so the frame and the count are read one by
      // one into n[1] and n[2]. Without a count the key is held for one frame.
      if ((w.size() != 3 && w.size() != 4) || !numbers(1, 1, 1, 255) || !ToNumber(w[2], 0, kMaxFrame, n[1]) ||
          (w.size() == 4 && !ToNumber(w[3], 1, kMaxFrame, n[2])))
        return fail("\"key\" needs a virtual key (1 to 255), a frame and a frame count from 1");
      script.vKeys.push_back({static_cast<int32_t>(n[0]), n[1], w.size() == 4 ? n[2] : 1});
    } else if (cmd == "dump") {
      if (w.size() < 2) return fail("\"dump\" needs frame numbers");
      for (size_t i = 1; i < w.size(); ++i) {
        if (!numbers(i, 1, 0, kMaxFrame)) return fail("bad frame \"" + w[i] + "\"");
        script.vDumps.push_back(n[0]);
      }
    } else if (cmd == "stop") {
      if (w.size() == 3 && w[1] == "frame" && numbers(2, 1, 0, kMaxFrame)) {
        script.nStopFrame = n[0];
      } else if (w.size() == 3 && w[1] == "scene" && numbers(2, 1, 0, 5)) {
        script.nStopScene = static_cast<int32_t>(n[0]);
      } else {
        // A malformed "frame" or "scene" also ends up here. The word count is part of the match,
        // so "stop title 5" finds no name and is refused.
        int e = 0;
        while (e < kRunEvents && !(w.size() == 2 && w[1] == kEventNames[e])) ++e;
        if (e == kRunEvents)
          return fail(
              "\"stop\" needs \"frame <n>\", \"scene <0-5>\", \"title\", \"stage-end\" or \"game-over\"");
        script.bStopEvent[e] = true;
      }
    } else {
      return fail("unknown statement \"" + cmd + "\"");
    }
  }
  // The script may list frames in any order and more than once.
  std::sort(script.vDumps.begin(), script.vDumps.end());
  script.vDumps.erase(std::unique(script.vDumps.begin(), script.vDumps.end()), script.vDumps.end());
  // Tested after the last statement, as a stop may stand anywhere; a run without one would have no
  // set end.
  if (!script.HasStop()) {
    strError = "the script has no \"stop\"";
    return false;
  }
  return true;
}

const char kRunScriptOption[] = "--run-script";

// The option counts only as the first word of the command line. When it is absent, both outputs
// are left untouched.
bool SplitRunScriptArg(const std::string& strCmdLine, std::string& strScript, std::string& strTail) {
  const size_t nStart = strCmdLine.find_first_not_of(" \t");
  const std::string strOption = kRunScriptOption;
  if (nStart == std::string::npos || strCmdLine.compare(nStart, strOption.size(), strOption) != 0)
    return false;
  size_t n = nStart + strOption.size();
  // The option must end here, so "--run-scripts" is not taken for it.
  if (n < strCmdLine.size() && strCmdLine[n] != ' ' && strCmdLine[n] != '\t') return false;
  n = strCmdLine.find_first_not_of(" \t", n);
  // The option alone still counts as a request; its empty script is then refused by the parser for
  // having no stop.
  if (n == std::string::npos) {
    strScript.clear();
    strTail.clear();
    return true;
  }
  size_t nEnd;
  // Quotes let the script hold blanks: --run-script "stop title" -x gives the script stop title
  // and the tail -x. Without a closing quote the script takes the rest of the line and the tail is
  // empty.
  if (strCmdLine[n] == '"') {
    nEnd = strCmdLine.find('"', n + 1);
    strScript = strCmdLine.substr(n + 1, nEnd == std::string::npos ? std::string::npos : nEnd - n - 1);
    nEnd = nEnd == std::string::npos ? strCmdLine.size() : nEnd + 1;
  } else {
    nEnd = strCmdLine.find_first_of(" \t", n);
    if (nEnd == std::string::npos) nEnd = strCmdLine.size();
    strScript = strCmdLine.substr(n, nEnd - n);
  }
  const size_t nTail = strCmdLine.find_first_not_of(" \t", nEnd);
  strTail = nTail == std::string::npos ? std::string() : strCmdLine.substr(nTail);
  return true;
}
