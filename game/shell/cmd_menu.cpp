/*
 * Measures and draws a menu box around the enabled entries and maps a menu line back to its list
 * index. Drawing and lookup skip disabled entries the same way, so line n on screen is the entry
 * GetCmdNum returns for n.
 */
#include "game/shell/cmd_menu.h"

#include <algorithm>

#include "base/mb_text.h"
#include "base/report.h"

namespace {

const int kCmdLine = 16;  // dots per line and per character

// Characters of the longest enabled caption.
int WidestCaption(const std::vector<cCmd>& vCmd) {
  int nWidest = 0;
  for (const cCmd& c : vCmd) {
    if (c.m_bEnable) nWidest = std::max(nWidest, CountMbChars(c.m_strText));
  }
  return nWidest;
}

}  // namespace

int CountEnabledCmds(const std::vector<cCmd>& vCmd) {
  return static_cast<int>(
      std::count_if(vCmd.begin(), vCmd.end(), [](const cCmd& c) { return c.m_bEnable != 0; }));
}

int GetCmdNum(int n, const std::vector<cCmd>& vCmd) {
  int nLine = 0;
  for (size_t i = 0; i < vCmd.size(); ++i) {
    if (!vCmd[i].m_bEnable) continue;
    if (nLine == n) return static_cast<int>(i);
    ++nLine;
  }
  DebugBox("cCmd::GetCmdNum 番号が不正です！");
  return 0;
}

int GetCmdMenuLeft(int nCentreX, const std::vector<cCmd>& vCmd) {
  const int nWidest = WidestCaption(vCmd);
  if (nWidest == 0) return nCentreX;
  // Half the box width goes left of the centre: 5 characters give (5 + 1) * 16 / 2 = 48, so centre
  // 320 puts the edge at 272.
  return nCentreX - (nWidest + 1) * kCmdLine / 2;
}

void DrawCmdMenu(const cSurfaceRef& surface, int nLeft, int nTop, const std::vector<cCmd>& vCmd) {
  const int nWidest = WidestCaption(vCmd);
  if (nWidest == 0) return;
  const int nLines = CountEnabledCmds(vCmd);
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(surface, kFont16, nLeft, nTop, (nWidest + 1) * kCmdLine, nLines * kCmdLine);
  int nLine = 0;
  for (const cCmd& c : vCmd) {
    if (!c.m_bEnable) continue;
    sink.DrawString(surface, kFont16, nLeft + kCmdLine, nTop + kCmdLine * nLine, c.m_strText);
    ++nLine;
  }
}
