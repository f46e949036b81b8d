// The stage play scene's drawing of a frame, in its fixed order, and the
// removal of what has finished.
#include <iterator>

#include "base/mb_text.h"
#include "data_model/system_data.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/records/save_data.h"
#include "game/shell/flash_colors.h"
#include "game/shell/game_init.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_load.h"

namespace {

const int kDepthLayers = 8;

// The sources of the character pass's bands after the character-specific
// pictures, in the order their sprites are drawn.
const int kCharaBandSheets[] = {4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                16, 17, 18, 19, 20, 64, 21, 65, 40, 43, 42};

bool InDepth(int nZ, int nDepth) {
  return nDepth < 0 || nZ == nDepth;
}

const int kTermHintY = 456;

void DrawTermHint(size_t nText) {
  const std::vector<std::string>& v = g_SystemData.m_strTerm;
  if (nText >= v.size()) return;
  DrawSink().DrawString(BackBufferSurface(), kFont16, 320 - 8 * CountMbChars(v[nText]), kTermHintY, v[nText]);
}

}  // namespace

void cSceneStage::Draw(int bNoPauseCover, int bFreeze, int bWarn, int bHint) {
  cDrawSink& sink = DrawSink();
  DDSURFACEDATA& left = g_OffScreen[kOffScreenShotCells];
  DDSURFACEDATA& right = g_OffScreen[kOffScreenShotCells + 1];
  if (left.bLost || right.bLost) {
    BuildMiniSheets();
    left.bLost = 0;
    right.bLost = 0;
  }
  if (m_ScrEffect.m_nNo != 0) sink.SetVirtualBack(1);
  ScrollBacks();
  DrawBacks(0);
  if (!bNoPauseCover && m_nPhase == kPhasePause && g_SystemData.m_bPauseHide) {
    DrawBacks(1);
    DrawScreenColor(bFreeze);
    return;
  }
  DrawPictures(0, bFreeze);
  DrawBlockLayer(0);

  const int nLayers = g_RunStage.m_bZ ? kDepthLayers : 1;
  for (int d = 0; d < nLayers; ++d) {
    const int nDepth = nLayers == 1 ? -1 : d;
    if (!g_PlayerList.empty() && InDepth(g_PlayerList[0].m_Entry.m_byZ, nDepth)) DrawHero(bFreeze);

    sink.BatchBegin(1);
    sink.BatchBand(OffScreenSurface(kOffScreenMark));
    for (cItem* pItem : g_ItemList) {
      if (!pItem->m_bActive || !InDepth(pItem->m_Item.m_byZ, nDepth)) continue;
      pItem->UpdateScreenRect();
      DrawItem(*pItem, bFreeze);
    }
    sink.BatchFlush();

    DrawCharas(nDepth, bFreeze);

    sink.BatchBegin(0);
    for (cShot* pShot : m_Shots) DrawShot(*pShot, nDepth, bFreeze);
    sink.BatchFlush();
  }

  DrawBlockLayer(1);
  DrawBacks(1);
  DrawCharaMarks();
  DrawSightMask();
  DrawPictures(1, bFreeze);
  // Only the play frame's own drawing (unfrozen, on the game-loop thread
  // and outside every list walk) removes finished objects at once.
  sink.BatchBegin(0);
  m_Effects.DrawAll(BackBufferSurface(), bFreeze, !bFreeze);
  sink.BatchFlush();
  m_Overlays.DrawAll(BackBufferSurface(), bFreeze, !bFreeze);
  RunScrEffect(bFreeze);
  DrawStatusDisplay();
  DrawTimeCount(bWarn);
  if (bHint) {
    if (g_bFreeStage)
      DrawTermHint(27);
    else if (g_bFromEditor)
      DrawTermHint(26);
  }
  UpdateFlashColors();
  DrawScreenColor(bFreeze);
}

void cSceneStage::DrawCharas(int nDepth, int bFreeze) {
  cDrawSink& sink = DrawSink();
  const bool bBatch = sink.DisplayMode().bDirect3D && g_SystemData.m_nCharaDrawType == 0;
  if (bBatch) {
    sink.BatchBegin(1);
    sink.BatchBand(OffScreenSurface(2));
    sink.BatchBand(OffScreenSurface(3));
    BandCharaPictures();
    for (int nSheet : kCharaBandSheets) sink.BatchBand(OffScreenSurface(nSheet));
    for (int x : {0, 64}) {
      for (int y = 208; y <= 216; y += 2) sink.BatchBandAt(OffScreenSurface(kSheetAccessory), x, y);
    }
  }
  for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
    cCharaBase* pChara = *it;
    // A character whose death ended in a frozen frame waits for the sweep.
    if (!InDepth(pChara->m_Entry.m_byZ, nDepth) || (pChara->m_bDead && pChara->m_bRemoveReq) ||
        pChara->m_bErased || !DrawChara(static_cast<cChara&>(*pChara), bFreeze)) {
      ++it;
      continue;
    }
    if (bFreeze) {
      pChara->m_bRemoveReq = 1;
      ++it;
      continue;
    }
    it = EraseChara(g_CharaList, it);
  }
  if (bBatch) sink.BatchFlush();
}

void cSceneStage::DrawHero(int bFreeze) {
  if (g_PlayerList.empty()) return;
  cPlayer& hero = g_PlayerList[0];
  hero.UpdateScreenRect();
  if (!hero.m_bDead) {
    DrawCharaBody(hero, bFreeze);
    DrawGauges(hero);
    return;
  }
  // What follows the death changes the whole stage: only the play phase's
  // own frame decides it, and it happens before the next frame, not in the
  // middle of this drawing, which would step the new objects once more than
  // a fresh start does.
  if (DrawDying(hero, bFreeze) && !bFreeze && m_nPhase == kPhasePlay) m_bDeathEnded = 1;
}

void cSceneStage::HeroDeathEnded() {
  const int nMode = g_SceneMgr.g_nGameMode;
  if (g_SceneMgr.g_nTitleChoice == 4) {
    g_SaveData.RestoreStageStart(1, nMode, m_bTestPlay);
    StartStage(1, 1);
    m_nPhase = kPhaseBanner;
    return;
  }
  if (!UseLife(g_SaveData)) {
    m_nPhase = kPhaseGameOver;
    return;
  }
  if (g_RunStage.m_bStatusFromStock) g_SaveData.DropCarryOver();
  g_SaveData.RestoreStageStart(0, nMode, m_bTestPlay);
  if (nMode == 0 && g_SystemData.m_bDeathToMap) {
    m_nValue = 0;
    m_nPhase = kPhaseMiss;
    return;
  }
  StartStage(1, 0);
  m_nPhase = kPhaseBanner;
}

int cSceneStage::DrawChara(cChara& chara, int bFreeze) {
  if (chara.m_bDead) {
    chara.UpdateScreenRect();
    return DrawDying(chara, bFreeze) ? 1 : 0;
  }
  if (chara.m_bOnScreen) {
    chara.UpdateScreenRect();
    if (chara.m_Entry.m_bTransparent) {
      RunHidden(chara, bFreeze);
      DrawGauges(chara);
    } else {
      DrawCharaBody(chara, bFreeze);
      DrawGauges(chara);
      DrawMarker(chara);
    }
    return 0;
  }
  if (chara.m_bActiveTick) {
    chara.UpdateScreenRect();
    RunHidden(chara, bFreeze);
  }
  return 0;
}

void cSceneStage::DrawItem(cItem& item, int bFreeze) {
  item.Draw(BackBufferSurface(), bFreeze);
}

void cSceneStage::SweepFinished() {
  for (auto it = g_CharaList.begin(); it != g_CharaList.end();) {
    if ((*it)->m_bDead && (*it)->m_bRemoveReq)
      it = EraseChara(g_CharaList, it);
    else
      ++it;
  }
  m_Effects.Sweep();
  m_Overlays.Sweep();
  m_Pictures.Sweep();
}
