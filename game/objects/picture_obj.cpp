/*
 * Places, draws and ends the pictures shown over the stage. Each frame Update counts a timed
 * picture down, has Place work out the top left on the screen in 64 bits, and hands the limited
 * result to the draw sink. A picture holds its surface through m_nSlot, which Release gives back;
 * the free functions pair that with marking the picture finished or taking it off the world's
 * list.
 */
#include "game/objects/picture_obj.h"

#include <algorithm>
#include <cmath>

#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/msg_obj.h"
#include "game/objects/place_coord.h"
#include "game/objects/play_digest.h"
#include "game/objects/stage_world.h"

void cPictureObj::Place(int64_t& x, int64_t& y) {
  const cStageWorld& world = World();
  const int64_t sx = static_cast<int64_t>(std::floor(world.m_ScrollX.m_dPos));
  const int64_t sy = static_cast<int64_t>(std::floor(world.m_ScrollY.m_dPos));
  const int64_t w = m_nWidth;
  const int64_t h = m_nHeight;
  x = 320 - w / 2;
  y = 240 - h / 2;
  if (m_nPos == kPlaceSelf || m_nPos == kPlaceHero) {
    // Where the anchor was when the picture came, or, with the old
    // versions' behaviour, where it is now.
    double ax = m_dAnchorX;
    double ay = m_dAnchorY;
    if (g_SystemData.m_bOld817to832) {
      if (const cCharaBase* p = FindCharaBySerial(m_nAnchorSerial)) {
        // The scroll is added to turn the screen centre into stage dots, since it is subtracted
        // again below. If the character is not found, the stored anchor stays in use.
        ax = p->m_rcScreen.nLeft + p->m_nCellW / 2 + world.m_ScrollX.m_dPos;
        ay = p->m_rcScreen.nTop + p->m_nCellH / 2 + world.m_ScrollY.m_dPos;
      }
    }
    x = static_cast<int64_t>(std::floor(ax)) - sx - w / 2;
    y = static_cast<int64_t>(std::floor(ay)) - sy - h / 2;
  } else if (m_nPos >= kPlaceScreen && m_nPos <= kPlaceStageCentre) {
    // Relies on the order of the kPlace values, the two stage kinds being last. Block 2 with a
    // margin of 10 blocks gives 64 + 320 = 384 stage dots, less the scroll.
    const int bStage = m_nPos >= kPlaceStage;
    const int bCentre = m_nPos == kPlaceScreenCentre || m_nPos == kPlaceStageCentre;
    x = CoordAxis(bStage, bCentre, m_nUnit, m_nX, w, world.m_ScrollX.m_nMargin) - (bStage ? sx : 0);
    y = CoordAxis(bStage, bCentre, m_nUnit, m_nY, h, world.m_ScrollY.m_nMargin) - (bStage ? sy : 0);
  }
  x += m_nOfsX;
  y += m_nOfsY;
  // Comes after the offsets so that the kept place includes them.
  m_Kept.Apply(m_nPos == kPlaceCentre || m_nPos == kPlaceScreen || m_nPos == kPlaceScreenCentre,
               m_bFollow != 0, sx, sy, x, y);
}

int cPictureObj::Update(const cSurfaceRef& target, int bPaused) {
  // The count drops only if the earlier conditions hold. Starting from 2, the picture gets two
  // updates, at 1 and 0, and ends on the third.
  if (m_nMode == kByTime && (m_bPauseProof || !bPaused) && --m_nRemain < 0) {
    Release();
    return 1;
  }
  int64_t x = 0;
  int64_t y = 0;
  Place(x, y);
  // Stored before the early returns, so the digest gets the current place even when nothing can be
  // drawn.
  m_nDrawX = ClampPlace(x);
  m_nDrawY = ClampPlace(y);
  if (m_nWidth <= 0 || m_nHeight <= 0) return 0;
  const cSurfaceRef surface = PictureSurface(m_nSlot);
  int32_t sw = 0;
  int32_t sh = 0;
  if (!DrawSink().SurfaceSize(surface, sw, sh)) return 0;
  if (m_bScaled)
    DrawSink().BltStretch(target, m_nDrawX, m_nDrawY, m_nWidth, m_nHeight, surface, 0, 0, sw, sh, 1);
  else
    DrawSink().Blt(target, m_nDrawX, m_nDrawY, sw, sh, surface, 0, 0, 1);
  return 0;
}

void cPictureObj::AddToDigest(cPlayDigest& digest) const {
  digest.AddI32(m_nPicture);
  digest.AddI32(m_nId);
  digest.AddI32(m_nRemain);
  digest.AddI32(m_nDrawX);
  digest.AddI32(m_nDrawY);
  digest.AddI32(m_nWidth);
  digest.AddI32(m_nHeight);
}

void cPictureObj::Release() {
  if (m_nSlot >= 0 && g_pSceneStage) g_pSceneStage->m_PictureSlots.Free(m_nSlot, cSurfaceRef::kPicture);
  // Makes a second Release do nothing, so a slot since given to another picture is not freed.
  m_nSlot = -1;
}

void RemoveAllPictures() {
  cStageWorld& world = World();
  // Each picture must forget its slot before FreeAll, because an owned one may outlive this call
  // and be released again.
  for (const auto& pObj : world.m_Pictures.Objects()) static_cast<cPictureObj&>(*pObj).Release();
  world.m_Pictures.FinishAll();
  world.m_PictureSlots.FreeAll(cSurfaceRef::kPicture);
}

cPictureObj* FindPictureById(int32_t nId) {
  for (const auto& pObj : World().m_Pictures.Objects()) {
    auto& pic = static_cast<cPictureObj&>(*pObj);
    // An ended picture that a command owns can still be in the list, so finished ones are passed
    // over.
    if (!pic.m_bFinished && pic.m_bHasId && pic.m_nId == nId) return &pic;
  }
  return nullptr;
}

void DropPicture(cPictureObj& picture) {
  picture.Release();
  picture.m_bFinished = 1;
  if (!picture.m_pOwner) World().m_Pictures.Remove(&picture);
}

int RemovePictureById(int32_t nId) {
  cPictureObj* p = FindPictureById(nId);
  if (!p) return 0;
  DropPicture(*p);
  return 1;
}
