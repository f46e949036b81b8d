// The stage's picture lists loaded from the databases, the shot sheets in
// 32-dot cells, and the release of the pictures and message windows of the
// last play.
#include "game/shell/stage_pictures.h"

#include <cstring>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/database.h"
#include "game/graphics/dd_err_code.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/shot_cell_sheets.h"
#include "game/objects/msg_obj.h"
#include "game/objects/picture_obj.h"
#include "game/shell/scene_stage.h"
#include "game/shell/stage_host.h"
#include "game/shell/stage_layout.h"

cStagePictureList g_CharaExcPictures;
cStagePictureList g_SwordPictures;
cStagePictureList g_EffectPictures;

namespace {

const int kNone = -1;

// How one surface of a record's group is made.
struct cPictureKind {
  int nPath;      // which of the record's paths
  int nMemKind;   // DirectDraw memory
  int bTexture;   // Direct3D: a texture of its own
  int bMirrored;  // mirrored in cells of the record's cell width
  int nSource;    // the group's surface it is drawn from (Direct3D), or kNone
};

const cPictureKind kCharaExcKinds[kCharaExcSurfaces] = {
    {0, kDDMemVideo, 1, 0, kNone},
    {0, kDDMemVideo, 0, 1, 0},
    {0, kDDMemSystem, 0, 0, 0},
    {0, kDDMemSystem, 0, 1, 0},
};
const cPictureKind kSwordKinds[kSwordTypeSurfaces] = {
    {0, kDDMemVideo, 1, 0, kNone},
    {1, kDDMemVideo, 1, 0, kNone},
    {0, kDDMemSystem, 0, 0, 0},
    {1, kDDMemSystem, 0, 0, 1},
};
const cPictureKind kEffectKinds[kEffectSurfaces] = {
    {0, kDDMemVideo, 1, 0, kNone},
    {0, kDDMemSystem, 0, 0, 0},
};

void ReleaseList(cStagePictureList& list) {
  cStageHost& host = StageHost();
  for (DDSURFACEDATA& sd : list.vSurface) host.ReleasePictureSurface(sd);
  list.vSurface.clear();
  list.vInfo.clear();
}

// Appends one record's group, makes its surfaces last to first (a failure
// is logged and the next one made), then points the copies at their
// sources.
void LoadGroup(cStagePictureList& list, const cPictureKind* pKinds, int nKinds,
               const std::vector<const std::string*>& vPath, int32_t nMirrorWidth, int bOptional,
               const char* pFailText) {
  const int bDirect3D = DrawSink().DisplayMode().bDirect3D;
  const size_t nFirst = list.vSurface.size();
  for (int k = 0; k < nKinds; ++k) {
    const cPictureKind& kind = pKinds[k];
    DDBMPINFO info = {};
    const std::string& strPath = *vPath[static_cast<size_t>(kind.nPath)];
    if (strPath.size() < sizeof(info.szFileName))
      std::memcpy(info.szFileName, strPath.c_str(), strPath.size() + 1);
    info.bColorKey = 1;
    info.nDDMemKind = kind.nMemKind;
    info.nD3DMemType = kind.nMemKind == kDDMemSystem ? DTMEMORYTYPE_SYSTEM : DTMEMORYTYPE_VIDEO_RT;
    info.bNoTexture = bDirect3D && !kind.bTexture ? 1 : 0;
    info.bOptional = bOptional;
    info.nMirrorWidth = kind.bMirrored ? nMirrorWidth : 0;
    list.vInfo.push_back(info);
    list.vSurface.emplace_back() = DDSURFACEDATA{};
  }
  cStageHost& host = StageHost();
  for (int k = nKinds - 1; k >= 0; --k) {
    const size_t n = nFirst + static_cast<size_t>(k);
    const std::string& strPath = *vPath[static_cast<size_t>(pKinds[k].nPath)];
    // A name that does not fit would be cut to another file's name.
    const bool bFits = strPath.size() < kDDPathSize;
    const int nCode = bFits ? host.MakePictureSurface(list.vSurface[n], list.vInfo[n]) : DDSURF_LOADIMAGE_ERR;
    if (!DDErrBox(nCode)) ErrLogF(pFailText, strPath.c_str());
  }
  for (int k = 0; k < nKinds; ++k) {
    if (pKinds[k].nSource == kNone) continue;
    list.vSurface[nFirst + static_cast<size_t>(k)].lpMirrorSD =
        &list.vSurface[nFirst + static_cast<size_t>(pKinds[k].nSource)];
  }
}

}  // namespace

void ReleaseStagePictures() {
  ReleaseList(g_CharaExcPictures);
  ReleaseList(g_SwordPictures);
  ReleaseList(g_EffectPictures);
}

void cSceneStage::LoadCharaBitmaps() {
  ReleaseList(g_CharaExcPictures);
  const std::vector<cBmp_CharaExc>& vRec = g_Database.m_vBmp_CharaExc;
  // Record 0 holds no picture; fewer than two records load nothing.
  for (size_t r = 1; r < vRec.size(); ++r) {
    const cBmp_CharaExc& rec = vRec[r];
    const int32_t nWidth = rec.m_bGiant ? static_cast<int32_t>(rec.m_nGiantSize) * kBlockDots : kBlockDots;
    LoadGroup(g_CharaExcPictures, kCharaExcKinds, kCharaExcSurfaces, {&rec.m_strPath}, nWidth, 0,
              "専用bmp %s 読み込み失敗！");
  }
  StageHost().ShowStagePictures();
}

void cSceneStage::LoadSwordBitmaps() {
  ReleaseList(g_SwordPictures);
  m_vSwordSurface.clear();
  for (const cSwordType& rec : g_Database.m_vSwordType) {
    LoadGroup(g_SwordPictures, kSwordKinds, kSwordTypeSurfaces, {&rec.m_strBmpLeft, &rec.m_strBmpRight}, 0, 0,
              "ソード %s 読み込み失敗！");
  }
  for (size_t i = 0; i < g_SwordPictures.vSurface.size(); ++i)
    m_vSwordSurface.push_back(SwordSurface(static_cast<int>(i)));
  StageHost().ShowStagePictures();
}

void cSceneStage::LoadEffectBitmaps() {
  ReleaseList(g_EffectPictures);
  const std::vector<cEffect>& vRec = g_Database.m_vEffect;
  for (size_t r = 1; r < vRec.size(); ++r) {
    LoadGroup(g_EffectPictures, kEffectKinds, kEffectSurfaces, {&vRec[r].m_strPath}, 0, 1,
              "エフェクト %s 読み込み失敗！");
  }
  StageHost().ShowStagePictures();
}

void cSceneStage::BuildMiniSheets() {
  BuildShotCellSheets();
}

void cSceneStage::ReleasePictures() {
  for (const auto& pObj : m_Pictures.Objects()) static_cast<cPictureObj&>(*pObj).Release();
  m_Pictures.Clear();
  m_PictureSlots.FreeAll(cSurfaceRef::kPicture);
}

void cSceneStage::ReleaseMessages() {
  std::vector<const cSceneObj*> vMsg;
  for (const auto& pObj : m_Overlays.Objects()) {
    if (auto* pMsg = dynamic_cast<cMsgObj*>(pObj.get())) {
      pMsg->Release();
      vMsg.push_back(pMsg);
    }
  }
  for (const cSceneObj* pObj : vMsg) m_Overlays.Remove(pObj);
  m_MsgSlots.FreeAll(cSurfaceRef::kMessage);
}
