// The animations of a character: its basic animation set, the active
// animations beside it and the frame base of its graphic.
#include <algorithm>

#include "base/guarded_access.h"
#include "data_model/anime.h"
#include "data_model/database.h"
#include "data_model/system_data.h"
#include "game/objects/chara_base.h"
#include "game/objects/graphic_cell.h"
#include "game/objects/seq_tables.h"
#include "game/objects/stage_world.h"

namespace {

// The colour the invincible colour animation lays over a character, by its
// invincible-effect kind.
const uint32_t kInvincibleColor[] = {0xFFFF8080u, 0xFF8080FFu, 0xFFFFFF80u, 0xFF80FF80u};

}  // namespace

// Without bForce, asking for the set already loaded changes nothing, so a running animation is not
// restarted.
void cCharaBase::SetAnimeSet(int nIndex, int bForce) {
  if (!bForce && nIndex == m_Anime.nSet && m_Anime.Seq.HasSequences()) return;
  // A bad index is reported once, here; the record used is the first.
  const cAnimeSet& set = VecAt(g_Database.m_vAnimeSet, nIndex);
  // The number is kept as requested, even when it is out of range; FrameOffset therefore checks it
  // again before using it.
  m_Anime.nSet = nIndex;
  cAnimeSeq::SequenceList vList(kAnimeSlotCount);
  for (size_t k = 0; k < vList.size(); ++k) {
    cAnimeSeq::Sequence& seq = vList[k];
    // A slot the set does not have still gets its restart entry, so no sequence in the list is
    // empty.
    if (k < set.m_vAnime.size()) {
      for (const cAnimeFrame& f : set.m_vAnime[k].m_vFrame)
        seq.push_back(FrameEntry(f.m_nCell, f.m_nTime, 0));
    }
    seq.push_back({cAnimeSeq::kRestart, 0, 1});
  }
  // The sequence number is read before Load replaces the list, so the character stays in the same
  // kind of animation, though from its start. The first load begins with sequence 0.
  const int nSeq = m_Anime.Seq.HasSequences() ? static_cast<int>(m_Anime.Seq.GetSequence()) : 0;
  m_Anime.Seq.Load(vList);
  m_Anime.Seq.Set(nSeq, 1);
}

int32_t cCharaBase::AnimeStep(int bPaused) {
  const int32_t nBase = bPaused ? m_Anime.Seq.GetFrame() : m_Anime.Seq.Step();
  if (!bPaused) {
    for (auto it = m_lAnime.begin(); it != m_lAnime.end();) {
      if (it->bPaused) {
        ++it;
      } else if (it->Seq.Step() == kSeqEnd) {
        // Removed before it could be stepped past its timeline.
        it = m_lAnime.erase(it);
      } else {
        --it->nLeadIn;
        ++it;
      }
    }
  }
  const cActiveAnime* pBest = nullptr;
  bool bReached = false;
  // An animation without a cue is taken only when nothing was chosen before it. Among cues not yet
  // due the shortest lead-in wins: of 5 and 2 it is 2. Once two are due, the one that became due
  // last wins: of -3, -1 and -2 it is -1.
  for (const cActiveAnime& a : m_lAnime) {
    if (a.bPaused) continue;
    if (!a.bCue) {
      if (!pBest) pBest = &a;
    } else if (!bReached) {
      const bool bBoth = pBest && a.nLeadIn <= 0 && pBest->nLeadIn <= 0;
      if (!pBest || a.nLeadIn < pBest->nLeadIn || bBoth) {
        pBest = &a;
        bReached = bBoth;
      }
    } else if (a.nLeadIn <= 0 && a.nLeadIn > pBest->nLeadIn) {
      pBest = &a;
    }
  }
  return pBest ? pBest->Seq.GetFrame() : nBase;
}

int32_t cCharaBase::FrameOffset(GraphicCell& cell) const {
  const std::vector<cAnimeSet>& vSet = g_Database.m_vAnimeSet;
  static const cAnimeSet s_none;
  const int nSet = m_Anime.nSet;
  const cAnimeSet& set = nSet >= 0 && static_cast<size_t>(nSet) < vSet.size()
                             ? vSet[static_cast<size_t>(nSet)]
                         : vSet.empty() ? s_none
                                        : vSet[0];
  // The shifts add up, so an invincible flying block gets all three on top of its own. The sum is
  // made in 64 bits and cut to the 32-bit range at the end.
  int64_t n = m_Entry.m_sGraphicShift;
  if (m_bFly) n += set.m_nFlyShift;
  if (m_Entry.m_bBlock) n += set.m_nBlockShift;
  const bool bInvincible = m_Entry.m_byInvincible != 0 || IsInvincible();
  if (bInvincible) {
    n += set.m_nInvincibleShift;
    if (DrawSink().DisplayMode().bDirect3D && g_SystemData.m_bInvincibleEffect) {
      // A colour kind beyond the table uses its last entry: kind 7 reads index 3.
      const size_t nKind = std::min<size_t>(m_Entry.m_byInvincibleColor, std::size(kInvincibleColor) - 1);
      cell.m_bColorMod = 1;
      cell.m_nModColor = static_cast<int32_t>(kInvincibleColor[nKind]);
    }
  }
  return static_cast<int32_t>(std::clamp<int64_t>(n, INT32_MIN, INT32_MAX));
}

void cCharaBase::StartEffect(int nEffect, int nRunType, int bLoop) {
  // Effect 0 ends the current effect by clearing its state, but leaves m_bBlink as it is; starting
  // a real effect clears the blinking.
  if (nEffect == 0) {
    m_Effect = cCharaEffectState();
    return;
  }
  m_Effect.Start(nEffect, nRunType, bLoop);
  m_bBlink = 0;
}
