// "ピクチャーの表示": shows a picture of the Picture database on the screen or
// the stage, replaces one with the same ID, erases pictures, and can pause
// the game while the picture shows.
#include <algorithm>
#include <memory>
#include <string>

#include "base/guarded_access.h"
#include "base/platform_ui.h"
#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_cmd.h"
#include "data_model/media.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/effect_obj.h"
#include "game/objects/picture_obj.h"
#include "game/objects/stage_world.h"

namespace {

// Loads the file into the slot: 1, or 0 after the failure was told, written
// to the report and the main window was asked to close.
int LoadInto(int nSlot, const std::string& strPath, int bSystem) {
  if (DrawSink().LoadPicture(PictureSurface(nSlot), strPath, bSystem)) return 1;
  ErrBox("%s 読み込み失敗！", strPath.c_str());
  Report("%s 読み込み失敗！", strPath.c_str());
  PlatformCloseMainWindow(true);
  return 0;
}

}  // namespace

void CmdPicture(cCharaBase& chara, cEdCmd& cmd) {
  cStageWorld& world = World();
  cSurfaceSlots& slots = world.m_PictureSlots;
  const int bHasId = cmd.Param(12) != 0;
  const int32_t nId = cmd.Param(13);
  if (cmd.Param(0) == 0) {
    if (bHasId)
      RemovePictureById(nId);
    else
      RemoveAllPictures();
    return;
  }
  const int32_t nPicture = cmd.Param(2);
  const std::string strPath = VecAt(g_Database.m_vPicture, nPicture).m_strPath;
  const int32_t nScale = cmd.Param(7);
  cDrawSink& sink = DrawSink();
  const int bSystem = sink.DisplayMode().bDirect3D && (nScale != 100 || sink.VideoMemoryLow());
  cPictureObj* pOld = bHasId ? FindPictureById(nId) : nullptr;
  int nSlot = -1;
  if (pOld && slots.InUse(pOld->m_nSlot)) {
    nSlot = pOld->m_nSlot;
    if (slots.File(nSlot) != strPath) {
      sink.ReleaseSurface(PictureSurface(nSlot));
      slots.SetFile(nSlot, strPath);
      if (!LoadInto(nSlot, strPath, bSystem)) {
        DropPicture(*pOld);
        return;
      }
    }
  } else {
    nSlot = slots.Alloc(strPath);
    if (!LoadInto(nSlot, strPath, bSystem)) {
      slots.Free(nSlot, cSurfaceRef::kPicture);
      return;
    }
  }
  auto pNew = std::make_unique<cPictureObj>();
  cPictureObj& pic = pOld ? *pOld : *pNew;
  pic = cPictureObj();
  pic.m_nSlot = nSlot;
  pic.m_nPicture = nPicture;
  pic.m_nPos = cmd.Param(1);
  pic.m_nX = cmd.Param(3);
  pic.m_nY = cmd.Param(4);
  pic.m_nOfsX = cmd.Param(5);
  pic.m_nOfsY = cmd.Param(6);
  int32_t nW = 0;
  int32_t nH = 0;
  sink.SurfaceSize(PictureSurface(nSlot), nW, nH);
  pic.m_nWidth = ScaledSize(nW, nScale);
  pic.m_nHeight = ScaledSize(nH, nScale);
  pic.m_bScaled = nScale != 100;
  pic.m_nMode = cmd.Param(8);
  pic.m_nRemain =
      cmd.Param(14) ? 1 : static_cast<int32_t>(std::min<int64_t>(int64_t{cmd.Param(9)} * 6, INT32_MAX));
  pic.m_bPauseProof = cmd.Param(10) != 0;
  pic.m_bFront = cmd.Param(11) != 0;
  pic.m_bHasId = bHasId;
  pic.m_nId = nId;
  pic.m_bFollow = cmd.Param(15) != 0;
  pic.m_nUnit = cmd.Param(16);
  if (pic.m_nPos == kPlaceSelf || pic.m_nPos == kPlaceHero) {
    const cCharaBase* p = pic.m_nPos == kPlaceSelf ? &chara : world.Services().Hero();
    if (!p) p = &chara;
    pic.m_nAnchorSerial = p->m_nSerial;
    pic.m_bAnchored = 1;
    pic.m_dAnchorX = p->m_rcScreen.nLeft + p->m_nCellW / 2 + world.m_ScrollX.m_dPos;
    pic.m_dAnchorY = p->m_rcScreen.nTop + p->m_nCellH / 2 + world.m_ScrollY.m_dPos;
  }
  if (!pOld) world.m_Pictures.Add(std::move(pNew));
  if (!pic.m_bPauseProof) return;
  if (pic.m_nMode == cPictureObj::kUntilKey)
    world.m_WaitReq.Set(cWaitReq::kPicture, 1, 0, 0);
  else if (pic.m_nMode == cPictureObj::kByTime)
    world.m_WaitReq.Set(cWaitReq::kPicture, 0, pic.m_nRemain, 0);
  else
    return;
  // The picture goes with the pause (its surface already, when its time
  // took it); the nested loop draws it, only this command removes it.
  pic.m_pOwner = &cmd;
  world.Services().PauseFrameLoop();
  pic.Release();
  world.m_Pictures.Remove(&pic);
}
