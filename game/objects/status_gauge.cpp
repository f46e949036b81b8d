// The HP and SP bars drawn over a character after a change.
#include "game/objects/status_gauge.h"

#include <algorithm>
#include <cmath>

#include "data_model/system_data.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/chara_base.h"

namespace {

const int32_t kBarWidth = 50;
const int32_t kBarHeight = 2;
const int32_t kNewLayoutHeight = 208;
const int32_t kShrinkFrames = 60;

// Rows of the sheet: the newer layout below y 208, the older one above it
// without a warning row of its own.
struct cGaugeRows {
  int32_t nBack, nValue, nWarning, nLost, nGained;
};
const cGaugeRows kNewRows = {208, 210, 212, 214, 216};
const cGaugeRows kOldRows = {200, 202, 202, 204, 206};

// Draws the back, then the value over it, then the part just lost or gained, so the order of the
// Blt calls matters. It also advances the bar's state and must run once per drawn frame.
void DrawGauge(const cSurfaceRef& target, const cCharaBase& c, cStatusBar& bar, int nEntry, int32_t nValue,
               int32_t nMax, int32_t nTopOffset, int32_t nColumn) {
  if (bar.nFrames <= 0) return;
  // Counted down before the next check, so the time of a bar that is not drawn still runs out.
  --bar.nFrames;
  if (nMax <= 0 || c.m_bDead) return;
  const cSurfaceRef sheet = OffScreenSurface(kOffScreenAccessory);
  int32_t nSheetW = 0;
  int32_t nSheetH = 0;
  DrawSink().SurfaceSize(sheet, nSheetW, nSheetH);
  const cGaugeRows& rows = nSheetH > kNewLayoutHeight ? kNewRows : kOldRows;
  // Centres the bar on the cell: a left edge of 100 and a width of 32 give 100 + 16 - 25 = 91.
  const int x = c.m_rcScreen.nLeft + c.m_nCellW / 2 - kBarWidth / 2;
  const int y = c.m_rcScreen.nTop - nTopOffset;
  cDrawSink& sink = DrawSink();
  sink.Blt(target, x, y, kBarWidth, kBarHeight, sheet, nColumn, rows.nBack, 1);
  const int32_t nLen = std::clamp(bar.nLength, 0, kBarWidth);
  const int32_t nRow = IsStatusWarning(nEntry, nValue, nMax) ? rows.nWarning : rows.nValue;
  if (nLen > 0) sink.Blt(target, x, y, nLen, kBarHeight, sheet, nColumn, nRow, 1);
  // The + 1 undoes the countdown above. A bar starting at 90 frames shows its change for 31
  // frames, then stands plain for 59.
  if (bar.nFrames + 1 >= kShrinkFrames) {
    const int32_t nChange = static_cast<int32_t>(std::clamp(std::fabs(bar.dChange), 0.0, 50.0));
    if (bar.dChange < 0.0) {
      // A loss extends the bar to the right, cut at its full width: at length 40, a loss of 20
      // draws only 10.
      const int32_t w = std::min(nChange, kBarWidth - nLen);
      if (w > 0) sink.Blt(target, x + nLen, y, w, kBarHeight, sheet, nColumn, rows.nLost, 1);
    } else if (nChange > 0) {
      // A gain covers the right end of the value: at length 30, a gain of 15 covers 15 to 30.
      const int32_t w = std::min(nChange, nLen);
      if (w > 0) sink.Blt(target, x + nLen - w, y, w, kBarHeight, sheet, nColumn, rows.nGained, 1);
    }
    bar.dChange -= bar.dStep;
    // Stops at zero when a step passes it: 5 with a step of 2 goes 3, 1, 0.
    if ((bar.dStep > 0.0 && bar.dChange < 0.0) || (bar.dStep < 0.0 && bar.dChange > 0.0)) bar.dChange = 0.0;
  }
}

}  // namespace

int IsStatusWarning(int nEntry, int64_t nValue, int64_t nMax) {
  const std::vector<cSysParam>& v = g_SystemData.m_vStatus;
  if (nEntry < 0 || static_cast<size_t>(nEntry) >= v.size()) return 0;
  const cSysParam& p = v[static_cast<size_t>(nEntry)];
  if (p.m_nBarUnit == 0) return int64_t{p.m_nBarLimit} >= nValue ? 1 : 0;
  if (nMax <= 0) return 0;
  // The limit itself still warns: with a limit of 25 and a maximum of 200, 50 warns, while 51
  // gives 25.5 and does not. Whole-number division would cut that to 25.
  return static_cast<double>(p.m_nBarLimit) >= static_cast<double>(nValue) * 100.0 / static_cast<double>(nMax)
             ? 1
             : 0;
}

void cCharaBase::DrawHpGauge(const cSurfaceRef& target) {
  DrawGauge(target, *this, m_HPBar, kStatusHP, m_nHP, m_Entry.m_nHP, 3, 0);
}

void cCharaBase::DrawSpGauge(const cSurfaceRef& target) {
  // Four rows above the HP bar, which leaves two free rows between the bars, and taken from column
  // 64 of the same sheet rows.
  DrawGauge(target, *this, m_SPBar, kStatusSP, m_nSP, m_Entry.m_nSP, 7, 64);
}
