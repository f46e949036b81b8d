// "エフェクトの実行": an effect of the Effect database placed on the screen,
// a character or the stage, optionally pausing the game for its length.
#include <algorithm>
#include <cmath>
#include <memory>

#include "base/guarded_access.h"
#include "data_model/database.h"
#include "data_model/ed_cmd.h"
#include "data_model/effect.h"
#include "game/objects/chara_base.h"
#include "game/objects/cmd_handlers.h"
#include "game/objects/effect_obj.h"
#include "game/objects/place_coord.h"
#include "game/objects/stage_world.h"

namespace {

// The top left of a w x h effect in stage dots.
void EffectPoint(const cCharaBase& chara, const cEdCmd& cmd, int32_t w, int32_t h, double& x, double& y) {
  cStageWorld& world = World();
  const double sx = world.m_ScrollX.m_dPos;
  const double sy = world.m_ScrollY.m_dPos;
  const int nPos = cmd.Param(1);
  // The default for any place not handled below: the centre of a 640 x 480 view. A width of 100
  // gives sx + 270.
  x = sx + 320 - w / 2;
  y = sy + 240 - h / 2;
  if (nPos == kPlaceSelf || nPos == kPlaceHero) {
    const cCharaBase* p = nPos == kPlaceSelf ? &chara : world.Services().Hero();
    // Without a hero the effect falls back to the character running the command.
    if (!p) p = &chara;
    // The cell rectangle is in screen dots, so the scroll position is added to reach stage dots.
    x = p->m_rcScreen.nLeft + p->m_nCellW / 2 + sx - w / 2;
    y = p->m_rcScreen.nTop + p->m_nCellH / 2 + sy - h / 2;
  } else if (nPos >= kPlaceScreen && nPos <= kPlaceStageCentre) {
    // Depends on the order of the place values: the stage places must follow all the screen
    // places.
    const int bStage = nPos >= kPlaceStage;
    const int bCentre = nPos == kPlaceScreenCentre || nPos == kPlaceStageCentre;
    const int bDots = cmd.Param(8) != 0;
    x = static_cast<double>(CoordAxis(bStage, bCentre, bDots, cmd.Param(2), w, world.m_ScrollX.m_nMargin)) +
        (bStage ? 0.0 : sx);
    y = static_cast<double>(CoordAxis(bStage, bCentre, bDots, cmd.Param(3), h, world.m_ScrollY.m_nMargin)) +
        (bStage ? 0.0 : sy);
  }
  // The offsets come last and apply to every kind of place.
  x += cmd.Param(4);
  y += cmd.Param(5);
}

}  // namespace

void CmdEffect(cCharaBase& chara, cEdCmd& cmd) {
  cStageWorld& world = World();
  const int32_t nEffect = cmd.Param(0);
  // Effect number 0 places nothing; it finishes all the effects instead.
  if (nEffect == 0) {
    world.m_Effects.FinishAll();
    return;
  }
  const cEffect& rec = VecAt(g_Database.m_vEffect, nEffect);
  const int32_t w = ScaledSize(rec.m_nWidth, cmd.Param(6));
  const int32_t h = ScaledSize(rec.m_nHeight, cmd.Param(6));
  double x = 0.0;
  double y = 0.0;
  EffectPoint(chara, cmd, w, h, x, y);
  const int bPause = cmd.Param(7) != 0;
  auto pFx = std::make_unique<cEffectObj>();
  pFx->Init(nEffect, x, y, w, h, bPause);
  // Read before the move below, which leaves pFx empty.
  const int64_t nLength = pFx->Length();
  cSceneObj* pObj = world.m_Effects.Add(std::move(pFx));
  // Without a pause the command is done, and the effect stays with the list that now owns it.
  if (!bPause) return;
  // The length is cut to the 32-bit range that the wait request takes. The request has to be set
  // before the nested loop starts.
  world.m_WaitReq.Set(cWaitReq::kEffect, 0, static_cast<int32_t>(std::min<int64_t>(nLength, INT32_MAX)), 0);
  // The nested loop draws the effect; only this command removes it.
  pObj->m_pOwner = &cmd;
  world.Services().PauseFrameLoop();
  // pObj is only a borrowed pointer into the list, and nothing may use it after this.
  world.m_Effects.Remove(pObj);
}
