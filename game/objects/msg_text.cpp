/*
 * Expands variable references in message text and measures the result. SubstituteVars walks the
 * text once, passing double-byte characters whole and handing each '#' to ReadReference, which
 * parses the reference, fetches the value and formats it. Values come from the save data or from
 * the current stage, so the same text can give another result later. MeasureText works on text as
 * it will be drawn, so it belongs after substitution.
 */
#include "game/objects/msg_text.h"

#include <algorithm>

#include "game/graphics/draw_sink.h"
#include "game/objects/stage_world.h"
#include "game/records/save_data.h"

namespace {

const int kMaxDigitCount = 16;
const int kMaxVarDigits = 7;
const int kCommonVars = 1000;
const int kStageVarLast = 999;

// The first byte of a Shift-JIS pair. The second byte can fall in the same ranges, so the text
// must be stepped through in pairs to stay aligned.
bool IsLeadByte(unsigned char c) {
  return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The value of variable n of the kind ('C' or 'S'); 0 when there is none.
bool VarValue(char cKind, int64_t n, int32_t& nValue) {
  if (cKind == 'C') {
    // The number indexes the list directly, without subtracting 1, so the list must be longer than
    // n.
    if (n < 1 || n > kCommonVars || static_cast<size_t>(n) >= g_SaveData.m_vCommonVar.size()) return false;
    nValue = g_SaveData.m_vCommonVar[static_cast<size_t>(n)];
    return true;
  }
  // Without a stage there are no stage variables, and the reference stays as text.
  if (!g_pSceneStage || n < 1 || n > kStageVarLast) return false;
  const std::vector<int32_t>& v = g_pSceneStage->m_StageVars;
  if (static_cast<size_t>(n) >= v.size()) return false;
  nValue = v[static_cast<size_t>(n)];
  return true;
}

std::string FormatVar(int32_t nValue, int nDigits, bool bZeros, bool bPlus) {
  // Widened before negating, because the smallest int32_t has no positive counterpart in 32 bits.
  const int64_t nAbs = nValue < 0 ? -int64_t{nValue} : int64_t{nValue};
  std::string strDigits = std::to_string(nAbs);
  // Padding goes in before the sign, so the digit count excludes it: -5 with three digits gives
  // "-005", or the sign, two spaces and 5 without zeros.
  if (static_cast<int>(strDigits.size()) < nDigits)
    strDigits.insert(0, static_cast<size_t>(nDigits) - strDigits.size(), bZeros ? '0' : ' ');
  if (nValue < 0) return "-" + strDigits;
  return bPlus ? "+" + strDigits : strDigits;
}

// Reads a reference at text[i] (a '#'): true with its replacement and the
// index after it, false when it stays as text.
bool ReadReference(const std::string& s, size_t i, std::string& strOut, size_t& nNext) {
  size_t p = i + 1;
  if (p >= s.size()) return false;
  // Clearing this bit turns an ASCII small letter into its capital.
  const char cKind = static_cast<char>(s[p] & ~0x20);
  if (cKind != 'C' && cKind != 'S') return false;
  ++p;
  int64_t nVar = 0;
  int nVarDigits = 0;
  while (p < s.size() && IsDigit(s[p])) {
    if (++nVarDigits > kMaxVarDigits) return false;
    nVar = nVar * 10 + (s[p] - '0');
    ++p;
  }
  if (nVarDigits == 0) return false;
  int nDigits = 0;
  bool bZeros = false;
  bool bPlus = false;
  if (p < s.size() && s[p] == '_') {
    ++p;
    while (p < s.size() && IsDigit(s[p])) {
      // Limited at each digit, so a long run of digits cannot overflow: "_99" goes from 9 to 16.
      nDigits = std::min(nDigits * 10 + (s[p] - '0'), kMaxDigitCount);
      ++p;
    }
    // The letters may come in either order and may repeat.
    while (p < s.size() && (s[p] == 'z' || s[p] == 'Z' || s[p] == 'p' || s[p] == 'P')) {
      if (s[p] == 'z' || s[p] == 'Z')
        bZeros = true;
      else
        bPlus = true;
      ++p;
    }
  }
  // The dot lets a digit follow a reference without joining its number, as in "#C5.0".
  if (p < s.size() && s[p] == '.') ++p;
  int32_t nValue = 0;
  // Checked after parsing, and strOut and nNext are still unset on failure, so the caller copies
  // just the '#' and goes on with the next character.
  if (!VarValue(cKind, nVar, nValue)) return false;
  strOut = FormatVar(nValue, nDigits, bZeros, bPlus);
  nNext = p;
  return true;
}

}  // namespace

std::string SubstituteVars(const std::string& strText) {
  std::string out;
  out.reserve(strText.size());
  size_t i = 0;
  while (i < strText.size()) {
    const unsigned char c = static_cast<unsigned char>(strText[i]);
    if (IsLeadByte(c)) {
      const size_t n = std::min<size_t>(2, strText.size() - i);
      out.append(strText, i, n);
      i += n;
      continue;
    }
    std::string strValue;
    size_t nNext = 0;
    if (c == '#' && ReadReference(strText, i, strValue, nNext)) {
      // The value goes straight to the output and is not searched for references.
      out += strValue;
      i = nNext;
      continue;
    }
    out += static_cast<char>(c);
    ++i;
  }
  return out;
}

void MeasureText(const std::string& strText, int32_t& nWidth, int32_t& nHeight) {
  int64_t nMaxW = 0;
  int64_t nTotalH = 0;
  size_t nStart = 0;
  // Runs at least once, so an empty text measures one empty line, and a final line feed adds
  // another.
  for (;;) {
    size_t nEnd = strText.find('\n', nStart);
    const bool bLast = nEnd == std::string::npos;
    if (bLast) nEnd = strText.size();
    size_t nLen = nEnd - nStart;
    // Drops the carriage return of a CR LF line end from the measured line.
    if (nLen > 0 && strText[nStart + nLen - 1] == '\r') --nLen;
    int32_t w = 0;
    int32_t h = 0;
    DrawSink().MeasureLine(kMsgFont, strText.data() + nStart, nLen, w, h);
    nMaxW = std::max<int64_t>(nMaxW, w);
    nTotalH += h;
    if (bLast) break;
    nStart = nEnd + 1;
  }
  nWidth = static_cast<int32_t>(std::min<int64_t>(nMaxW + 2, INT32_MAX));
  nHeight = static_cast<int32_t>(std::min<int64_t>(nTotalH + 2, INT32_MAX));
}
