// The pictures of "ピクチャーの表示" (cStageWorld::m_Pictures): a picture of
// the Picture database shown at a place of the screen or the stage, in
// front of or behind the characters, until a key, the stage's end or its
// time. Its surface is a slot of the stage's picture surfaces
// (cStageWorld::m_PictureSlots). The scene updates and draws each once per
// drawn frame (scene_obj_list.h).
#pragma once

#include <cstdint>

#include "game/graphics/draw_sink.h"
#include "game/objects/place_coord.h"
#include "game/objects/scene_obj_list.h"
#include "game/objects/surface_slots.h"

class cPlayDigest;

class cPictureObj : public cSceneObj {
 public:
  enum : int32_t { kUntilKey = 0, kUntilEnd = 1, kByTime = 2 };
  // One frame: display mode 2 counts its time down (while unpaused, or
  // always when pause-proof) and ends below 0; else the picture is drawn
  // at its place, stretched when scaled.
  int Update(const cSurfaceRef& target, int bPaused) override;
  // Frees the picture's surface slot (its end, removal or replacement).
  void Release();
  void AddToDigest(cPlayDigest& digest) const;

  int32_t m_nSlot = -1;
  int32_t m_nPicture = 0;
  int32_t m_nPos = 0;   // kPlace...
  int32_t m_nUnit = 0;  // 0 blocks, 1 dots
  int32_t m_nX = 0;
  int32_t m_nY = 0;
  int32_t m_nOfsX = 0;
  int32_t m_nOfsY = 0;
  int32_t m_nWidth = 0;  // scaled
  int32_t m_nHeight = 0;
  int32_t m_bScaled = 0;
  int32_t m_bFront = 0;  // in front of the characters
  int32_t m_nMode = kUntilKey;
  int32_t m_nAnchorSerial = -1;
  int32_t m_nRemain = 0;
  int32_t m_bPauseProof = 0;
  int32_t m_bFollow = 0;
  int32_t m_bAnchored = 0;  // kinds 1, 2: the anchor's centre below, in stage dots
  double m_dAnchorX = 0.0;
  double m_dAnchorY = 0.0;
  int32_t m_bHasId = 0;
  int32_t m_nId = 0;
  cKeptPlace m_Kept;
  int32_t m_nDrawX = 0;  // where it was last drawn
  int32_t m_nDrawY = 0;

 private:
  void Place(int64_t& x, int64_t& y);
};

// Removes every picture and frees every picture surface (a picture a
// waiting command owns is only ended: the command removes it).
void RemoveAllPictures();
// The shown picture with the ID; null for none.
cPictureObj* FindPictureById(int32_t nId);
// Ends the picture and frees its surface; it goes at once unless owned.
void DropPicture(cPictureObj& picture);
// Removes the picture with the ID and frees its surface; 1 when there was
// one.
int RemovePictureById(int32_t nId);
