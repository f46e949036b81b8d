// The status bar along the top of the stage (scores, the hero's HP and SP
// bars, lives) and the remaining-time counter with its warning sound.
#include <algorithm>
#include <string>
#include <vector>

#include "base/mb_text.h"
#include "data_model/system_data.h"
#include "game/graphics/blit_sink.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/objects/status_gauge.h"
#include "game/records/save_data.h"
#include "game/shell/frame_stats.h"
#include "game/shell/scene_stage.h"
#include "game/shell/sound_requests.h"
#include "game/shell/stage_layout.h"
#include "game/shell/stage_load.h"

namespace {

const int kStatusBarW = 640;
const int kStatusBarH = 20;
const int kItemY = 3;
const int kNumberY = 6;
const int kIconRow = 32;
// Per bar (HP, SP): the sheet column of its frame, bar and low bar.
const int kBarColumn[2] = {0, 64};
const int kBarFrameRow = 128;
const int kBarRow = 144;
const int kBarLowRow = 160;
const int kBarH = 16;
// The time counter: 32 x 32 digits of the word sheet, three columns.
const int kTimeX = 272;
const int kTimeY = 24;
const int kTimeDigit = 32;
const int kTimeStripY = 160;

std::string Number(int64_t n) {
  return std::to_string(n);
}

}  // namespace

// Turns the settings into shapes, lets StatusItemPositions lay them out, then draws each item at
// its x. A negative x means the item is not drawn.
void cSceneStage::DrawStatusDisplay() {
  if (!m_bShowStatus) return;
  const std::vector<cSysParam>& vParam = g_SystemData.m_vStatus;
  std::vector<cStatusItemShape> vShape(kStatusItems);
  // Bounded by both sizes: settings beyond the known items are ignored, and items without a
  // setting keep the default shape.
  for (size_t i = 0; i < vShape.size() && i < vParam.size(); ++i) {
    vShape[i].bShown = vParam[i].m_bShow ? 1 : 0;
    vShape[i].bIcon = vParam[i].m_bShowSymbol ? 1 : 0;
    vShape[i].strLabel = vParam[i].m_strText;
    // Capped while still unsigned, as a huge value would turn negative in the cast: 4000000000
    // becomes 1000.
    vShape[i].nDigits = static_cast<int32_t>(std::min<uint32_t>(vParam[i].m_nDigits, 1000));
  }
  const std::vector<int32_t> vX = StatusItemPositions(vShape);
  bool bAny = false;
  for (int32_t x : vX) bAny = bAny || x >= 0;
  // With no item to draw, the bar's background is left out too.
  if (!bAny) return;

  cDrawSink& sink = DrawSink();
  const cSurfaceRef back = BackBufferSurface();
  const cSurfaceRef icons = OffScreenSurface(kSheetAccessory);
  sink.Blt(back, 0, 0, kStatusBarW, kStatusBarH, OffScreenSurface(kOffScreenStatusBar), 0, 0, 1);
  const cPlayer* pHero = g_PlayerList.empty() ? nullptr : &g_PlayerList[0];
  for (int i = 0; i < kStatusItems; ++i) {
    const int x = vX[static_cast<size_t>(i)];
    if (x < 0) continue;
    const cStatusItemShape& shape = vShape[static_cast<size_t>(i)];
    // The icon or the label, then what follows it.
    int xValue = x;
    if (shape.bIcon) {
      // The icons lie side by side in item order, so the item number picks the column.
      sink.Blt(back, x, kItemY, kStatusCell, kStatusCell, icons, kStatusCell * i, kIconRow, 1);
      xValue += kStatusCell;
    } else if (i == 2 || i == 3) {
      // Items 2 and 3 are bars, so their label is drawn by itself and the bar starts after it. The
      // width counts characters, not bytes, so a multi-byte character takes one cell.
      sink.DrawString(back, kFont16, x, kItemY, shape.strLabel);
      xValue += kStatusCell * CountMbChars(shape.strLabel);
    }
    // The other items draw label and number as one string; an icon replaces the label.
    const std::string strPrefix = shape.bIcon ? std::string() : shape.strLabel;
    switch (i) {
      case 0:
        sink.DrawString(back, kFont16, xValue, kItemY, strPrefix + Number(g_SaveData.m_nTotalScore));
        break;
      case 1:
        sink.DrawString(back, kFont16, xValue, kItemY, strPrefix + Number(g_SaveData.m_nScore));
        break;
      case 2:
      case 3: {
        const int b = i - 2;
        // Without a hero both value and maximum are 0, and the bar's frame is still drawn.
        const int64_t nValue = pHero == nullptr ? 0 : b == 0 ? pHero->m_nHP : pHero->m_nSP;
        const int64_t nMax = pHero == nullptr ? 0 : b == 0 ? pHero->m_Entry.m_nHP : pHero->m_Entry.m_nSP;
        const int nColumn = kBarColumn[b];
        // Drawn in layers: the frame, the filled part over it, then the number. The later ones
        // would be hidden if the frame came last.
        sink.Blt(back, xValue, kItemY, kStatusBarLen, kBarH, icons, nColumn, kBarFrameRow, 1);
        const int32_t nLen = StatusBarLength(nValue, nMax);
        const int nRow = IsStatusWarning(i, nValue, nMax) ? kBarLowRow : kBarRow;
        // The length is also the width copied from the sheet, so a shorter bar shows the left part
        // of the picture; at 0 nothing is copied.
        if (nLen > 0) sink.Blt(back, xValue, kItemY, nLen, kBarH, icons, nColumn, nRow, 1);
        if (vParam[static_cast<size_t>(i)].m_bShowValue)
          sink.DrawString(back, kFont10, xValue, kNumberY, Number(nValue));
        break;
      }
      default: {
        // Infinite lives are a special value of the counter, shown as "-" in place of the number.
        const int32_t nLives = g_SaveData.m_nLives;
        sink.DrawString(back, kFont16, xValue, kItemY,
                      strPrefix + (nLives == kLivesInfinite ? std::string("-") : Number(nLives)));
        break;
      }
    }
  }
}

// Only draws and sounds; the time itself is counted down in CountDownTime, whose cap of 999 keeps
// it within three digits.
void cSceneStage::DrawTimeCount(int bWarn) {
  if (m_bNoTimeLimit) return;
  BltNumber(BackBufferSurface(), kTimeX, kTimeY, kTimeDigit, kTimeDigit, OffScreenSurface(kSheetWord), 0,
            kTimeStripY, 1, m_nTimeLeft, 3, 1);
  // With a warning time of 10 the sound can come from 10 down to 1, and stays silent at 0. A
  // warning time of 0 turns it off.
  if (bWarn && m_nTimeLeft > 0 && m_nTimeLeft <= g_StageDoc.m_nWarnTime && EveryNFrames(2, 60))
    PlaySE(kSeTimeWarning);
}
