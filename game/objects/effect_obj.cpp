/*
 * Plays one effect of the database as a scene object: Init fixes its place, size and frame
 * sequence, or CreateAtContact works these out from two hit boxes and passes them to Init. Update
 * then steps the sequencer, finds the frame's cell in the effect's sheet and draws it less the
 * scroll, until the end mark sets m_bEnded. Place and size stay as Init left them, so only the
 * sequencer and the frame count move during play.
 */
#include "game/objects/effect_obj.h"

#include <algorithm>
#include <cmath>

#include "base/guarded_access.h"
#include "data_model/database.h"
#include "data_model/effect.h"
#include "game/objects/obj.h"
#include "game/objects/play_digest.h"
#include "game/objects/seq_tables.h"
#include "game/objects/stage_world.h"

int32_t ScaledSize(int64_t nSize, int64_t nScalePercent) {
  if (nScalePercent <= 0 || nSize <= 0) return 0;
  // The limit is applied while the value is still a double, as a result beyond 32 bits could not
  // be converted.
  const double d = std::round(static_cast<double>(nSize) * static_cast<double>(nScalePercent) * 0.01);
  return static_cast<int32_t>(std::min(d, static_cast<double>(kMaxScaledSize)));
}

void cEffectObj::Init(int nEffect, double x, double y, int32_t nWidth, int32_t nHeight, int bPauseProof) {
  const cEffect& rec = VecAt(g_Database.m_vEffect, nEffect);
  m_nEffect = nEffect;
  m_dX = x;
  m_dY = y;
  m_nWidth = std::clamp(nWidth, 0, kMaxScaledSize);
  m_nHeight = std::clamp(nHeight, 0, kMaxScaledSize);
  // Compared after clamping, so a record wider or higher than kMaxScaledSize also counts as
  // scaled.
  m_bScaled =
      static_cast<uint32_t>(m_nWidth) != rec.m_nWidth || static_cast<uint32_t>(m_nHeight) != rec.m_nHeight;
  m_bPauseProof = bPauseProof;
  m_bEnded = 0;
  m_nPlayed = 0;
  // A number outside the list leaves the sequencer empty, and the first Update then reports the
  // effect as over.
  if (nEffect >= 0 && static_cast<size_t>(nEffect) < g_EffectSeqList.size())
    m_Seq.Load({g_EffectSeqList[static_cast<size_t>(nEffect)]});
  else
    m_Seq.Load({});
}

void cEffectObj::CreateAtContact(int nEffect, const cHitBox& a, const cHitBox& b, int nScale) {
  const cEffect& rec = VecAt(g_Database.m_vEffect, nEffect);
  const int s = rec.m_bEnlarge ? std::max(nScale, 1) : 1;
  // Boxes spanning 0 to 32 and 20 to 60 overlap from 20 to 32, which gives the centre 26.
  const double cx = (std::max(a.dLeft, b.dLeft) + std::min(a.dRight, b.dRight)) / 2.0;
  const double cy = (std::max(a.dTop, b.dTop) + std::min(a.dBottom, b.dBottom)) / 2.0;
  const int dx = World().RandRange(-4 * s, 4 * s);
  const int dy = World().RandRange(-4 * s, 4 * s);
  const int32_t w = ScaledSize(rec.m_nWidth, int64_t{s} * 100);
  const int32_t h = ScaledSize(rec.m_nHeight, int64_t{s} * 100);
  Init(nEffect, cx + dx - w / 2, cy + dy - h / 2, w, h, 0);
}

int cEffectObj::Update(const cSurfaceRef& target, int bPaused) {
  if (m_bEnded) return 1;
  if (!m_Seq.HasSequences() || m_Seq.Sequences()[0].size() <= 1) return 1;
  const bool bStep = m_bPauseProof || !bPaused;
  m_nPlayed += bStep ? 1 : 0;
  // While paused the current frame is fetched without a step, so it is still drawn.
  const int32_t nFrame = bStep ? m_Seq.Step() : m_Seq.GetFrame();
  // A sequencer at the end mark is never stepped again.
  if (nFrame == kSeqEnd) {
    m_bEnded = 1;
    return 1;
  }
  // Other negative frames draw nothing but keep the effect alive.
  if (nFrame < 0 || m_nWidth <= 0 || m_nHeight <= 0) return 0;
  const cEffect& rec = VecAt(g_Database.m_vEffect, m_nEffect);
  const int32_t cw = static_cast<int32_t>(std::min<uint32_t>(rec.m_nWidth, kMaxScaledSize));
  const int32_t ch = static_cast<int32_t>(std::min<uint32_t>(rec.m_nHeight, kMaxScaledSize));
  // An empty cell must leave here, since cw divides the sheet width below.
  if (cw <= 0 || ch <= 0) return 0;
  const cSurfaceRef src = EffectSurface(m_nEffect, m_bScaled);
  int32_t sw = 0;
  int32_t shh = 0;
  if (!DrawSink().SurfaceSize(src, sw, shh)) return 0;
  // With a sheet 200 wide and cells of 64 a row holds 3, so frame 7 lies in column 1 of row 2, at
  // (64, 128). The minimum of 1 keeps a sheet narrower than a cell from causing a division by
  // zero.
  const int32_t nPerRow = std::max(sw / cw, 1);
  const int64_t sx = int64_t{nFrame % nPerRow} * cw;
  const int64_t sy = int64_t{nFrame / nPerRow} * ch;
  if (sy >= shh) return 0;
  const cStageWorld& world = World();
  // Floor keeps the rounding in one direction across the screen edge: -0.5 becomes -1, where a
  // plain cast would give 0.
  const int x = static_cast<int>(std::floor(m_dX - world.m_ScrollX.m_dPos));
  const int y = static_cast<int>(std::floor(m_dY - world.m_ScrollY.m_dPos));
  if (m_bScaled)
    DrawSink().BltStretch(target, x, y, m_nWidth, m_nHeight, src, static_cast<int>(sx), static_cast<int>(sy),
                          cw, ch, 1);
  else
    DrawSink().Blt(target, x, y, cw, ch, src, static_cast<int>(sx), static_cast<int>(sy), 1);
  return 0;
}

int64_t cEffectObj::Length() const {
  int64_t n = 0;
  if (!m_Seq.HasSequences()) return 0;
  for (const cAnimeSeq::Entry& e : m_Seq.Sequences()[0]) {
    // The first negative entry closes the sequence, and its time is not counted.
    if (e.nFirst < 0) break;
    n += e.nSecond;
  }
  return n;
}

void cEffectObj::AddToDigest(cPlayDigest& digest) const {
  digest.AddI32(m_nEffect);
  digest.AddPos(m_dX);
  digest.AddPos(m_dY);
  digest.AddI32(m_nWidth);
  digest.AddI32(m_nHeight);
  digest.AddI32(m_nPlayed);
  digest.AddI32(static_cast<int32_t>(m_Seq.GetEntry()));
  digest.AddI32(m_Seq.GetFrame());
}
