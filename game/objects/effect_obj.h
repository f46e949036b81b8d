// An effect of the Effect database playing at a point of the stage: the
// "エフェクトの実行" command's and the hit effect at a contact point. The
// stage's effect list (cStageWorld::m_Effects) holds them; the scene updates
// and draws each once per drawn frame (scene_obj_list.h).
#pragma once

#include <cstdint>

#include "framework/pictures/anime_seq.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/scene_obj_list.h"

class cPlayDigest;
struct cHitBox;

// Effect and picture sizes are limited to this (dots per side).
const int32_t kMaxScaledSize = 4096;
// Record size x scale % in f64, half away from zero, within 0 .. 4096; 0
// for a scale of 0 or less.
int32_t ScaledSize(int64_t nSize, int64_t nScalePercent);

class cEffectObj : public cSceneObj {
 public:
  // Effect nEffect (guarded) with its top left at the stage point (x, y),
  // drawn w x h; with bPauseProof it also plays while the game is paused.
  void Init(int nEffect, double x, double y, int32_t nWidth, int32_t nHeight, int bPauseProof);
  // The hit effect: centred on the overlap of the two rectangles, moved by
  // a random offset of -4s .. 4s on each axis (s the scale, 1 for a record
  // that does not enlarge), the record's size times s when it enlarges.
  void CreateAtContact(int nEffect, const cHitBox& a, const cHitBox& b, int nScale);
  // One frame: 1 when the effect is over (no frames, or the end reached);
  // else its frame is drawn onto the target at its stage point less the
  // scroll.
  int Update(const cSurfaceRef& target, int bPaused) override;
  // The time the effect plays, in sixtieths of a second.
  int64_t Length() const;
  void AddToDigest(cPlayDigest& digest) const;

  int32_t m_nEffect = 0;
  double m_dX = 0.0;  // top left, stage dots
  double m_dY = 0.0;
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_bScaled = 0;  // drawn at another size than the record's
  int32_t m_bPauseProof = 0;
  int32_t m_bEnded = 0;
  int32_t m_nPlayed = 0;  // frames stepped
  cAnimeSeq m_Seq;
};
