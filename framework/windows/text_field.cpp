#include "framework/windows/text_field.h"

#include <algorithm>

#include "base/mb_text.h"

namespace {

// The count one character adds.
int CharCount(const char* p, size_t nBytes, int bMbMode) {
  if (!bMbMode) return static_cast<int>(nBytes);
  return *p == '\n' ? 0 : 1;
}

// The bytes of the longest beginning of str whose count stays within nMax.
size_t PrefixWithin(const std::string& str, size_t nFrom, size_t nTo, int nMax, int bMbMode) {
  size_t i = nFrom;
  int n = 0;
  while (i < nTo) {
    size_t nBytes = MbCharBytes(str.c_str() + i);
    if (nBytes == 0) break;
    nBytes = std::min(nBytes, nTo - i);
    const int nAdd = CharCount(str.c_str() + i, nBytes, bMbMode);
    if (n + nAdd > nMax) break;
    n += nAdd;
    i += nBytes;
  }
  return i - nFrom;
}

// Moves a position that stood at or after nAt by nBy bytes (nBy < 0: the
// bytes from nAt on were removed; a position inside them goes to nAt).
void Shift(int& nPos, size_t nAt, int nBy) {
  const int nAtPos = static_cast<int>(nAt);
  if (nBy > 0) {
    if (nPos >= nAtPos) nPos += nBy;
  } else if (nPos > nAtPos) {
    nPos = std::max(nAtPos, nPos + nBy);
  }
}

}  // namespace

int CountFieldChars(const std::string& str, int bMbMode) {
  return bMbMode ? CountMbChars(str) : static_cast<int>(str.size());
}

int CountTextLines(const std::string& str) {
  if (str.empty()) return 0;
  return 1 + static_cast<int>(std::count(str.begin(), str.end(), '\n'));
}

void WrapTextLines(cTextState& state, const cTextLimits& limits) {
  if (limits.nMaxPerLine < 1) return;
  std::string& s = state.strText;
  size_t nLine = 0;
  for (int nSeen = 0; limits.nMaxLines < 1 || nSeen < limits.nMaxLines; ++nSeen) {
    const size_t nCr = s.find('\r', nLine);
    const size_t nLineEnd = nCr == std::string::npos ? s.size() : nCr;
    size_t nKeep = PrefixWithin(s, nLine, nLineEnd, limits.nMaxPerLine, limits.bMbMode);
    // A character wider than a whole line stays, or wrapping never ends.
    if (nKeep == 0) nKeep = std::min(MbCharBytes(s.c_str() + nLine), nLineEnd - nLine);
    if (nLine + nKeep >= nLineEnd) {
      if (nCr == std::string::npos) break;
      nLine = nCr + (nCr + 1 < s.size() && s[nCr + 1] == '\n' ? 2 : 1);
      continue;
    }
    const size_t nBreak = nLine + nKeep;
    s.insert(nBreak, "\r\n");
    Shift(state.nStart, nBreak, 2);
    Shift(state.nEnd, nBreak, 2);
    if (nCr != std::string::npos) {
      // The break that ended the line goes: the moved characters begin the
      // next line and join it.
      const size_t nOld = nCr + 2;
      const size_t nGone = nOld + 1 < s.size() && s[nOld + 1] == '\n' ? 2 : 1;
      s.erase(nOld, nGone);
      Shift(state.nStart, nOld, -static_cast<int>(nGone));
      Shift(state.nEnd, nOld, -static_cast<int>(nGone));
    }
    nLine = nBreak + 2;
  }
}

void ApplyTextLimits(cTextState& state, const std::string& strLast, const cTextLimits& limits,
                     bool bBackspace, bool bBeingSet) {
  if (limits.nMaxLines < 1 && limits.nMaxPerLine < 1) return;
  const int nReadStart = state.nStart, nReadEnd = state.nEnd;
  std::string& s = state.strText;

  // A backspace that joined a full line with the next one is undone.
  if (bBackspace && state.nStart == state.nEnd && strLast.size() == s.size() + 2 &&
      CountTextLines(s) < CountTextLines(strLast) && limits.nMaxPerLine >= 1) {
    std::string strPart =
        strLast.substr(0, std::min(static_cast<size_t>(std::max(state.nEnd, 0)), strLast.size()));
    const size_t nLf = strPart.rfind('\n');
    if (nLf != std::string::npos) strPart.erase(0, nLf);
    if (CountFieldChars(strPart, limits.bMbMode) >= limits.nMaxPerLine) {
      s = strLast;
      return;
    }
  }

  WrapTextLines(state, limits);

  if (limits.nMaxLines >= 1 && CountTextLines(s) > limits.nMaxLines) {
    s = strLast;
    if (bBeingSet) {
      if (limits.nMaxPerLine >= 1) s.resize(PrefixWithin(s, 0, s.size(), limits.nMaxPerLine, limits.bMbMode));
      return;
    }
    state.nStart = nReadStart;
    state.nEnd = nReadEnd;
  }

  // The caret never stays between "\r" and "\n".
  const int nSize = static_cast<int>(s.size());
  for (int* p : {&state.nStart, &state.nEnd}) {
    if (*p >= 0 && *p < nSize && s[static_cast<size_t>(*p)] == '\n') ++*p;
    *p = std::max(0, std::min(*p, nSize));
  }
}
