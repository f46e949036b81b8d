/*
 * Builds message boxes and item popups, and times, places and draws them frame by frame. Init
 * fixes the size, the time and, for text, a slot of the stage's shared surfaces, so it must run
 * before Update. Text is painted into that surface once and copied to the target on later frames,
 * with a repaint when the text changes or the surface is lost. Update counts the time first, then
 * refreshes the text, asks Place for a position and draws. A text box that ends by itself gives
 * its slot back through Release.
 */
#include "game/objects/msg_obj.h"

#include <algorithm>
#include <cmath>

#include "base/platform_ui.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/chara_base.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/msg_text.h"
#include "game/objects/place_coord.h"
#include "game/objects/play_digest.h"
#include "game/objects/player.h"
#include "game/objects/stage_world.h"

namespace {

const int32_t kIconSize = 16;
const int32_t kGrowFrames = 10;

// A parameter past the end of the list reads as 0, so a shorter list leaves the remaining settings
// off.
int32_t Param(const int32_t* p, int n, int i) {
  return i < n ? p[i] : 0;
}

}  // namespace

cMsgSetup MsgSetupFromCmd(const int32_t* pParam, int nParams, const std::string& strText, int32_t nSelfSerial,
                          int32_t nHeroSerial, int32_t bContinue) {
  cMsgSetup s;
  s.nKind = cMsgObj::kText;
  s.strText = strText;
  s.nPos = Param(pParam, nParams, 0);
  s.nX = Param(pParam, nParams, 1);
  s.nY = Param(pParam, nParams, 2);
  s.nOfsX = Param(pParam, nParams, 3);
  s.nOfsY = Param(pParam, nParams, 4);
  s.bKeepInside = Param(pParam, nParams, 5);
  s.nMode = Param(pParam, nParams, 6);
  // A set parameter 17 means a single frame; otherwise parameter 7 counts units of six frames, so
  // 5 gives 30. The product is made in 64 bits so that it cannot overflow before ClampPlace
  // receives it.
  s.nTime = Param(pParam, nParams, 17) ? 1 : ClampPlace(int64_t{Param(pParam, nParams, 7)} * 6);
  s.bPauseProof = Param(pParam, nParams, 8);
  s.bSubstitute = Param(pParam, nParams, 9);
  s.bFollow = Param(pParam, nParams, 10);
  s.bAutoUpdate = Param(pParam, nParams, 11);
  s.bHasId = Param(pParam, nParams, 12);
  s.nId = Param(pParam, nParams, 13);
  s.bWindow = Param(pParam, nParams, 14);
  s.nInterval = Param(pParam, nParams, 16);
  s.nUnit = Param(pParam, nParams, 18);
  // Positions outside both ranges keep the anchor serial at -1, and Place does not look one up for
  // them.
  if (s.nPos >= cMsgObj::kPosAboveSelf && s.nPos <= cMsgObj::kPosOnSelf) s.nAnchorSerial = nSelfSerial;
  if (s.nPos >= cMsgObj::kPosAboveHero && s.nPos <= cMsgObj::kPosOnHero) s.nAnchorSerial = nHeroSerial;
  s.bContinue = bContinue;
  return s;
}

int cMsgObj::Init(const cMsgSetup& setup, int nSlot) {
  m_Setup = setup;
  // The unsubstituted text stays in m_Setup, because Update substitutes from it again when the box
  // refreshes itself.
  m_strText = setup.bSubstitute ? SubstituteVars(setup.strText) : setup.strText;
  if (setup.nKind == kText) {
    MeasureText(m_strText, m_nWidth, m_nHeight);
  } else if (setup.nKind != kWait) {
    m_nWidth = kIconSize;
    m_nHeight = kIconSize;
  }
  // The limit applies to the surface as well as to the box, so text beyond it is cut off.
  m_nWidth = std::min(m_nWidth, kMaxMsgSurface);
  m_nHeight = std::min(m_nHeight, kMaxMsgSurface);
  m_nRemain = setup.nTime;
  m_bGrowIn = setup.nMode == kUntilKey && !setup.bContinue ? 1 : 0;
  m_dGrow = 0.0;
  m_Kept = cKeptPlace();
  m_nSlot = -1;
  // The other kinds draw from graphics that already exist, so they hold no slot and cannot fail
  // here.
  if (setup.nKind != kText) return 1;
  cSurfaceSlots& slots = World().m_MsgSlots;
  // A given slot is taken over only while it is still in use; otherwise a new one is allocated.
  m_nSlot = slots.InUse(nSlot) ? nSlot : slots.Alloc();
  if (Render()) return 1;
  Release();
  PlatformCloseMainWindow(true);
  return 0;
}

// Makes the surface at the current m_nWidth and m_nHeight, so both must be up to date before the
// call.
int cMsgObj::Render() {
  cDrawSink& sink = DrawSink();
  const cDisplayMode mode = sink.DisplayMode();
  const cSurfaceRef surface = MessageSurface(m_nSlot);
  if (!sink.CreateSurface(surface, m_nWidth, m_nHeight, mode.bDirect3D && sink.VideoMemoryLow())) return 0;
  Paint();
  return 1;
}

void cMsgObj::Paint() {
  cDrawSink& sink = DrawSink();
  const cDisplayMode mode = sink.DisplayMode();
  const cSurfaceRef surface = MessageSurface(m_nSlot);
  if (!(mode.bDirect3D && mode.nBpp == 8)) sink.FillRect(surface, 0, 0, m_nWidth, m_nHeight, 0);
  // Drawing starts at 1, 1 because MeasureText adds two dots to each dimension, one for each side.
  if (m_Setup.bWindow)
    sink.DrawTextBox(surface, kMsgFont, 1, 1, m_strText);
  else
    sink.DrawString(surface, kMsgFont, 1, 1, m_strText);
}

// Setting the slot to -1 makes a second call do nothing. Without a stage scene there is no slot
// table to return it to.
void cMsgObj::Release() {
  if (m_nSlot >= 0 && g_pSceneStage) g_pSceneStage->m_MsgSlots.Free(m_nSlot, cSurfaceRef::kMessage);
  m_nSlot = -1;
}

int cMsgObj::Place(int32_t& x, int32_t& y) {
  const cStageWorld& world = World();
  // Rounded down rather than towards zero, so the step between whole dots is the same on both
  // sides of 0.
  const int64_t sx = static_cast<int64_t>(std::floor(world.m_ScrollX.m_dPos));
  const int64_t sy = static_cast<int64_t>(std::floor(world.m_ScrollY.m_dPos));
  const int64_t w = m_nWidth;
  const int64_t h = m_nHeight;
  const cMsgSetup& s = m_Setup;
  const int nPos = s.nPos;
  // The default centres the box on the 640 x 480 screen, and position kinds not handled below keep
  // it.
  int64_t px = 320 - w / 2;
  int64_t py = 240 - h / 2;
  if (nPos >= kPosAboveSelf && nPos <= kPosOnHero) {
    // The anchor is looked up by serial on each call instead of being held as a pointer, so a
    // character that has left the lists gives null. The caller's x and y are then untouched.
    const cCharaBase* pAnchor = FindCharaBySerial(s.nAnchorSerial);
    if (!pAnchor) return 0;
    // Centres the box on the anchor's cell: left 100, cell width 32 and box width 80 give 100 + 16
    // - 40 = 76.
    px = int64_t{pAnchor->m_rcScreen.nLeft} + pAnchor->m_nCellW / 2 - w / 2;
    // Above and on use the anchor's screen rectangle. Below uses m_dBottom, a stage coordinate, so
    // the scroll is taken off, and the 1 puts the box just under that last row.
    if (nPos == kPosAboveSelf || nPos == kPosAboveHero)
      py = int64_t{pAnchor->m_rcScreen.nTop} - h;
    else if (nPos == kPosBelowSelf || nPos == kPosBelowHero)
      py = static_cast<int64_t>(std::floor(pAnchor->m_dBottom)) - sy + 1;
    else
      py = int64_t{pAnchor->m_rcScreen.nTop} + pAnchor->m_nCellH / 2 - h / 2;
  } else if (nPos >= kPosScreen && nPos <= kPosStageCentre) {
    const int bStage = nPos >= kPosStage;
    const int bCentre = nPos == kPosScreenCentre || nPos == kPosStageCentre;
    // Stage positions become screen positions by taking off the scroll; screen positions are used
    // directly.
    px = CoordAxis(bStage, bCentre, s.nUnit, s.nX, w, world.m_ScrollX.m_nMargin) - (bStage ? sx : 0);
    py = CoordAxis(bStage, bCentre, s.nUnit, s.nY, h, world.m_ScrollY.m_nMargin) - (bStage ? sy : 0);
  }
  px += s.nOfsX;
  py += s.nOfsY;
  m_Kept.Apply(nPos == kPosCentre || nPos == kPosScreen || nPos == kPosScreenCentre, s.bFollow != 0, sx, sy,
               px, py);
  x = ClampPlace(px);
  y = ClampPlace(py);
  return 1;
}

int cMsgObj::Update(const cSurfaceRef& target, int bPaused) {
  const cMsgSetup& s = m_Setup;
  // The order of the tests matters: the countdown comes last, so a paused box that is not
  // pause-proof loses no time. A time of 30 draws 30 frames, with 29 down to 0 left, and ends on
  // the next call.
  if (s.nMode == kByTime && (s.bPauseProof || !bPaused) && --m_nRemain < 0) {
    Release();
    return 1;
  }
  if (s.nKind == kWait) return 0;
  // The interval is tested before the remainder is taken, since 0 would divide by zero.
  if (s.nKind == kText && s.bAutoUpdate && s.nInterval > 0 && World().m_nFrameNo % s.nInterval == 0) {
    std::string strNew = SubstituteVars(s.strText);
    // The surface is made again only when a value really changed the text, because the new text
    // may need another size.
    if (strNew != m_strText) {
      m_strText = std::move(strNew);
      int32_t w = 0;
      int32_t h = 0;
      MeasureText(m_strText, w, h);
      m_nWidth = std::min(w, kMaxMsgSurface);
      m_nHeight = std::min(h, kMaxMsgSurface);
      if (!Render()) {
        Release();
        PlatformCloseMainWindow(true);
        return 1;
      }
    }
  }
  int32_t x = m_nX;
  int32_t y = m_nY;
  // A text box ends with its anchor. A popup goes on at its last position, which x and y still
  // hold.
  if (!Place(x, y) && s.nKind == kText) {
    Release();
    return 1;
  }
  // Each axis tests its far edge last, so that edge wins for a box larger than the screen. At x
  // 600 a box 80 wide moves to 560. The top 20 rows are kept free.
  if (s.bKeepInside) {
    if (x < 0) x = 0;
    if (x + m_nWidth > 638) x = 640 - m_nWidth;
    if (y <= 19) y = 20;
    if (y + m_nHeight > 478) y = 480 - m_nHeight;
  }
  m_nX = x;
  m_nY = y;
  cDrawSink& sink = DrawSink();
  if (s.nKind == kText) {
    const cSurfaceRef surface = MessageSurface(m_nSlot);
    int32_t sw = 0;
    int32_t sh = 0;
    // The surface may have gone since the last frame and is then made again. If that fails, this
    // frame is skipped and the message lives on.
    if (!sink.SurfaceSize(surface, sw, sh) && !Render()) return 0;
    if (sink.TakeLost(surface)) Paint();
    // The first nine frames show just a growing frame, or nothing without a window. On the tenth
    // m_dGrow reaches 10 and the text is drawn.
    if (m_bGrowIn && m_dGrow < kGrowFrames) {
      m_dGrow += 1.0;
      if (m_dGrow < kGrowFrames) {
        if (s.bWindow) {
          // At the third step a box 200 wide has a frame 60 wide, kept centred on the final box.
          const int gw = static_cast<int>(m_nWidth * m_dGrow * 0.1);
          const int gh = static_cast<int>(m_nHeight * m_dGrow * 0.1);
          sink.DrawFrame(target, kMsgFont, x + m_nWidth / 2 - gw / 2, y + m_nHeight / 2 - gh / 2, gw, gh);
        }
        return 0;
      }
    }
    sink.Blt(target, x, y, m_nWidth, m_nHeight, surface, 0, 0, 1);
    return 0;
  }
  // The integer division lifts the picture one dot every four frames, from 0 at 29 frames left to
  // 7 at the end.
  const int rise = (kPopupFrames - m_nRemain) / 4;
  if (s.nKind == kCell) {
    DrawGraphicIcon(target, x, y - rise, s.nCell[0], s.nCell[1], s.nCell[2]);
  } else {
    sink.Blt(target, x, y - rise, kIconSize, kIconSize, OffScreenSurface(kOffScreenAccessory), 0, 48, 1);
  }
  return 0;
}

void cMsgObj::AddToDigest(cPlayDigest& digest) const {
  digest.AddI32(m_Setup.nKind);
  digest.AddI32(m_Setup.nId);
  digest.AddI32(m_nRemain);
  // Not the box's size and place: they follow the font's measure, which
  // differs between the machines' fonts and is no part of the play.
  digest.AddF64(m_dGrow);
  // The cast gives bytes above 127 the same value whether or not char is signed.
  for (char c : m_strText) digest.AddI32(static_cast<unsigned char>(c));
}

// Players are searched first, so they win if a serial occurs twice. The lists may hold null
// entries, which are skipped.
cCharaBase* FindCharaBySerial(int32_t nSerial) {
  for (cPlayer& p : g_PlayerList) {
    if (p.m_nSerial == nSerial) return &p;
  }
  if (!g_pSceneStage) return nullptr;
  for (const std::list<cCharaBase*>& list : g_pSceneStage->m_FactionCharas) {
    for (cCharaBase* p : list) {
      if (p && p->m_nSerial == nSerial) return p;
    }
  }
  return nullptr;
}

void ShowItemPopup(const cCharaBase& taker, int nGraphicKind, int nGraphic, int nPattern) {
  cMsgSetup s;
  s.nKind = cMsgObj::kCell;
  s.nCell[0] = nGraphicKind;
  s.nCell[1] = nGraphic;
  s.nCell[2] = nPattern;
  s.nPos = cMsgObj::kPosAboveSelf;
  s.nMode = cMsgObj::kByTime;
  s.nTime = cMsgObj::kPopupFrames;
  s.nAnchorSerial = taker.m_nSerial;
  auto pMsg = std::make_unique<cMsgObj>();
  // Init cannot fail for a cell, so its result is not needed. The overlay list then owns the
  // message, which refers to the taker by serial alone.
  pMsg->Init(s);
  World().m_Overlays.Add(std::move(pMsg));
}
