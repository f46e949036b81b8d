/*
 * Supplies the building blocks of the one-line command summaries and the two tables that choose a
 * formatter by command kind. A formatter takes the scratch string from NewText, appends the time
 * part, the head and its details, and hands the result over through Finish. That scratch is one
 * string per thread, so nothing called between NewText and Finish may start another summary. The
 * item table is derived at compile time from the character table, and the two row functions at the
 * end differ only in the table they pass on.
 */
#include "editor/flow_editors/cmd_summary.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "base/mb_text.h"
#include "base/report.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "editor/flow_editors/cmd_summary_parts.h"

namespace cmdtext {

// Callers compute in 64 bits but print with %d, which needs an int; 3000000000 becomes 2147483647
// instead of wrapping.
int32_t Clamp32(int64_t n) {
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

// Hands out the same string each time, emptied, so a second call on the thread wipes a text still
// being built.
std::string& NewText() {
  thread_local std::string s_strText;
  s_strText.clear();
  return s_strText;
}

void AddHead(std::string& s, const cEdCmd& cmd) {
  AppendCmdKindName(s, cmd);
  AppendCmdMark(s);
}

// An unknown kind drops the whole text, including the time already appended. The text is copied
// because s stays behind as the thread's scratch.
void Finish(std::string& out, std::string& s, const cEdCmd& cmd) {
  if (cmd.Kind() == nullptr) s.clear();
  out.assign(s);
}

// Pads to three places and never cuts: 5 gives "005", 1234 gives "1234".
std::string Num3(int64_t v) {
  char sz[32];
  std::snprintf(sz, sizeof(sz), "%03lld", static_cast<long long>(v));
  return sz;
}

namespace {

template <class R>
const char* NameIn(const std::vector<R>& v, int64_t n) {
  return RecordName(v, n);
}

const char* PaletteEntryName(const cPltArrays& plt, int nEntryKind, int64_t n) {
  switch (nEntryKind) {
    case 0:
      return NameIn(plt.m_vBlock, n);
    case 1:
      return NameIn(plt.m_vChara, n);
    case 2:
      return NameIn(plt.m_vItem, n);
  }
  return "";
}

}  // namespace

// Selector 0 reads the common palette, 1 the palette arrays of the current stage; another selector
// or entry kind gives the empty name.
const char* PaletteName(int nEntryKind, int nSelector, int64_t n) {
  if (nSelector == 0) return PaletteEntryName(g_CommonPlt, nEntryKind, n);
  if (nSelector == 1) return PaletteEntryName(g_Stage, nEntryKind, n);
  return "";
}

const char* VarName(int nScope, int64_t n) {
  if (nScope == 0) return RecordName(g_vGValInfo, n);
  if (nScope == 1) return RecordName(g_Stage.m_vValInfo, n);
  return "";
}

void AddMoveTime(std::string& s, const cEdCmd& cmd, const cEdMove& move) {
  if (move.m_bySpeedMode == kTimeFromSpeed) {
    AppendCmdTimeText(s, cmd, "%0.1lf?", CalcMoveTime(move.m_sSpeed, move.m_sDist, move.m_byDistUnit));
  } else {
    AppendCmdTime(s, cmd, cmd.m_wTime);
  }
}

// Each mode prints the two values that were entered and leaves out the third, which follows from
// them. An unknown mode adds nothing.
void AddSpeedDist(std::string& s, const cEdCmd& cmd, const cEdMove& move) {
  const char* pUnit = move.m_byDistUnit == 1 ? "dot" : "";
  switch (move.m_bySpeedMode) {
    case kSpeedGiven:
      StrFormatAppend(s, " 時%d 速%d", cmd.m_wTime, move.m_sSpeed);
      break;
    case kSpeedFromTime:
      StrFormatAppend(s, " 時%d 距%d%s", cmd.m_wTime, move.m_sDist, pUnit);
      break;
    case kTimeFromSpeed:
      StrFormatAppend(s, " 速%d 距%d%s", move.m_sSpeed, move.m_sDist, pUnit);
      break;
  }
}

void AddDirection(std::string& s, int nDir, int nAngle) {
  StrFormatAppend(s, " %s", Label(g_strMoveDir, nDir));
  // Angle 0 is left out; another angle follows the label without a blank.
  if (nAngle != 0) StrFormatAppend(s, "%d", nAngle);
}

}  // namespace cmdtext

using namespace cmdtext;

void AppendCmdTime(std::string& s, const cEdCmd& cmd, int64_t nValue) {
  StrFormatAppend(s, cmd.m_bParallel ? "P-%d" : "%d", Clamp32(nValue));
}

void AppendCmdTimePair(std::string& s, const cEdCmd& cmd, int64_t nValue, int64_t nTotal) {
  StrFormatAppend(s, cmd.m_bParallel ? "P-%d(%d)" : "%d(%d)", Clamp32(nValue), Clamp32(nTotal));
}

void AppendCmdTimeText(std::string& s, const cEdCmd& cmd, const char* pFormat, ...) {
  va_list args;
  va_start(args, pFormat);
  std::string str = StrFormatV(pFormat, args);
  va_end(args);
  // The cut comes before "P-" is added, so the prefix does not count towards the limit.
  str.resize(MbPrefixBytes(str, 259));
  if (cmd.m_bParallel) s += "P-";
  s += str;
}

void AppendCmdKindName(std::string& s, const cEdCmd& cmd) {
  const cCmdKind* pKind = cmd.Kind();
  StrFormatAppend(s, " ◆ %s", pKind != nullptr ? pKind->m_strName : "");
}

void AppendCmdMark(std::string& s) {
  s += " ◆";
}

double CalcMoveTime(int nSpeed, int nDist, int nUnit) {
  if (nSpeed == 0) return 0.0;
  // Distance 5 in half blocks is 80 dots; speed 10 is one dot a frame, so 80 frames, and 80 / 6
  // gives 13.3 tenths of a second at 60 frames a second.
  const double dDots = nUnit == 1 ? nDist : nDist * 16.0;
  return dDots / (nSpeed / 10.0) / 6.0;
}

double CalcCircleTime(int nEndAngle, int nStartAngle, int nSpeed) {
  if (nSpeed == 0) return 0.0;
  // From 0 to 360 at speed 3 the division gives 120, and 120 * 10 / 6 is 200.0. The cast keeps the
  // division from truncating.
  return (static_cast<double>(nEndAngle) - nStartAngle) / nSpeed * 10.0 / 6.0;
}

void FormatItemCmdFlowChange(std::string& out, const cEdCmd& cmd) {
  std::string& s = NewText();
  AppendCmdTime(s, cmd, 0);
  AddHead(s, cmd);
  Finish(out, s, cmd);
}

// The position in this list is the kind number, so the order must follow the kinds; the item table
// copies from it too.
constexpr CmdTextFn g_CmdTextChara[kCmdKindCharaNum] = {
    nullptr,
    FormatCmdWait,
    FormatCmdMoveLine,
    FormatCmdMoveTurn,
    FormatCmdMoveCircle,
    FormatCmdMoveCharge,
    FormatCmdMoveHoming,
    FormatCmdMoveAvoid,
    FormatCmdMoveCancel,
    FormatCmdDirection,
    FormatCmdJump,
    FormatCmdShot,
    FormatCmdSword,
    FormatCmdSummonBlock,
    FormatCmdSummonChara,
    FormatCmdSummonItem,
    FormatCmdFlowOp,
    FormatCmdStageClear,
    FormatCmdGameWait,
    FormatCmdMessage,
    FormatCmdWarp,
    FormatCmdTarget,
    FormatCmdStatus,
    FormatCmdStatus2,
    FormatCmdVanish,
    FormatCmdGetItem,
    FormatCmdGraphic,
    FormatCmdAnimeSet,
    FormatCmdAnime,
    FormatCmdEffect,
    FormatCmdCharaEffect,
    FormatCmdScrEffect,
    FormatCmdPicture,
    FormatCmdScreenColor,
    FormatCmdBack,
    FormatCmdSound,
    FormatCmdBgm,
    FormatCmdCode,
    FormatCmdArrange,
    FormatCmdLoop,
};

namespace {

// Item kind 1 is its own; item kind k from 2 on is character kind k + 15.
struct cItemTextTable {
  // The array sits in a struct because a function cannot return a plain array.
  CmdTextFn pfn[kCmdKindItemNum];
};
constexpr cItemTextTable MakeItemTexts() {
  cItemTextTable t{};
  t.pfn[kItemCmdFlowChange] = FormatItemCmdFlowChange;
  // Item kind 2 takes entry 17, the stage clear text. Entry 0 keeps the null from the
  // initialization above.
  for (int k = kItemCmdFlowChange + 1; k < kCmdKindItemNum; ++k)
    t.pfn[k] = g_CmdTextChara[k + kItemKindOffset];
  return t;
}
constexpr cItemTextTable kItemTexts = MakeItemTexts();

}  // namespace

const CmdTextFn (&g_CmdTextItem)[kCmdKindItemNum] = kItemTexts.pfn;

namespace {

template <size_t N>
void FormatByTable(const CmdTextFn (&table)[N], std::string& out, const cEdCmd& cmd) {
  const int nKind = cmd.m_cKind;
  // The sign is tested before the cast, since a negative kind would turn into a huge index.
  const CmdTextFn pfn = nKind >= 0 && static_cast<size_t>(nKind) < N ? table[nKind] : nullptr;
  if (pfn != nullptr) {
    pfn(out, cmd);
  } else {
    out.clear();
  }
}

}  // namespace

void FormatCmdRow(std::string& out, int, const cEdCmd& cmd) {
  FormatByTable(g_CmdTextChara, out, cmd);
}

void ItemCmdListText(std::string& out, int, const cEdCmd& cmd) {
  FormatByTable(g_CmdTextItem, out, cmd);
}
