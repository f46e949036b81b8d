// The presentation commands: the character's graphic and animations, its
// character effect, the screen effect and colour, the background layers,
// sound effects and music. Effects and pictures are in cmd_effect.cpp and
// cmd_picture.cpp.
#include <algorithm>
#include <limits>
#include <vector>

#include "base/guarded_access.h"
#include "data_model/ed_cmd.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/stage_world.h"

namespace {

// The value is widened to 64 bits and clamped to the limits of T before the cast, so a number out
// of range sticks at the nearest end instead of wrapping: Fit<uint8_t>(300) gives 255 and
// Fit<uint8_t>(-1) gives 0.
template <class T>
T Fit(int32_t n) {
  return static_cast<T>(std::clamp<int64_t>(n, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

}  // namespace

void CmdGraphic(cCharaBase& chara, cEdCmd& cmd) {
  chara.m_Entry.m_byGraphicKind = Fit<uint8_t>(cmd.Param(0));
  chara.m_Entry.m_wGraphicNo = Fit<uint16_t>(cmd.Param(1));
  // Taken from the entry after the clamp, so both fields agree: a parameter of 70000 leaves 65535
  // in each.
  chara.m_nGraphic = chara.m_Entry.m_wGraphicNo;
  chara.m_Entry.m_sGraphicShift = Fit<int16_t>(cmd.Param(2));
}

void CmdAnimeSet(cCharaBase& chara, cEdCmd& cmd) {
  chara.SetAnimeSet(cmd.Param(0), 0);
}

void CmdAnime(cCharaBase& chara, cEdCmd& cmd) {
  const int32_t nAnime = cmd.Param(0);
  if (cmd.Param(1)) {
    // Erasing takes out each entry with this number, duplicates included, but leaves those marked
    // as cues.
    chara.m_lAnime.remove_if([&](const cActiveAnime& a) { return !a.bCue && a.nAnime == nAnime; });
    return;
  }
  cActiveAnime a;
  a.nAnime = nAnime;
  // Ties the animation to the run that is current; -1 stands for no run.
  a.nSerial = World().m_pCurRun ? World().m_pCurRun->m_nSerial : -1;
  a.Seq.Load({VecAt(World().Services().AnimeSeqList(), nAnime)});
  a.Seq.Set(0, 1);
  // The newest entry goes to the front, and one already there with the same number stays.
  chara.m_lAnime.push_front(std::move(a));
}

void CmdCharaEffect(cCharaBase& chara, cEdCmd& cmd) {
  chara.StartEffect(cmd.Param(0), cmd.Param(1), cmd.Param(2));
}

void CmdScrEffect(cCharaBase&, cEdCmd& cmd) {
  const int32_t nEffect = cmd.Param(0);
  World().Services().StartScrEffect(nEffect, cmd.Param(1), cmd.Param(2));
  cDrawSink& sink = DrawSink();
  // Effect 0 also switches the virtual back off, under Direct3D and only if it is on.
  if (nEffect == 0 && sink.DisplayMode().bDirect3D && sink.VirtualBackOn()) sink.SetVirtualBack(0);
}

void CmdScreenColor(cCharaBase&, cEdCmd& cmd) {
  std::vector<int32_t> vParam(8);
  for (int i = 0; i < 8; ++i) vParam[static_cast<size_t>(i)] = cmd.Param(i);
  World().Services().SetScreenColor(vParam);
}

void CmdBack(cCharaBase&, cEdCmd& cmd) {
  const int32_t nLayer = cmd.Param(0);
  // Layers count from 1, so 0, negative numbers and those above the stage's count change nothing.
  if (nLayer < 1 || nLayer > World().m_nBackLayers) return;
  World().Services().SetBackShown(nLayer, cmd.Param(1));
}

void CmdSound(cCharaBase& chara, cEdCmd& cmd) {
  if (cmd.m_bSoundInScreen && !chara.IsOnScreen()) return;
  World().Services().PlayDbSE(cmd.Param(0));
}

// The loop flag travels with the request itself.
void CmdBgm(cCharaBase&, cEdCmd& cmd) {
  World().Services().BgmCommand(cmd.Param(0), cmd.Param(1));
}
