// The shots of the stress stage the stage benches share: the first enemy's
// shots spread over the stage between its floors, moving right, topped up
// before each frame so that the frame's removals are made up.
#pragma once

#include <cstddef>

#include "data_model/ed_shot.h"
#include "game/objects/shot.h"
#include "game/shell/scene_stage.h"

namespace bench {

inline void TopUpShots(cSceneStage& scene, cCharaBase& user, size_t nShots) {
  static const cEdShot param;
  ShotEmit emit;
  emit.dSpeed = 2.0;
  emit.dVX = 2.0;
  while (scene.m_Shots.size() < nShots) {
    auto* pShot = new cShot();
    pShot->Setup(scene.m_nNextShotNo++, user, cShot::kKindShot, param, emit);
    const size_t n = scene.m_Shots.size();
    // Between the floors (odd rows of the stage proper, 10 blocks of margin).
    pShot->m_dX = 320.0 + 32.0 * static_cast<double>(n % 400);
    pShot->m_dY = 352.0 + 64.0 * static_cast<double>(n / 400);
    pShot->m_dRight = pShot->m_dX + pShot->m_nWidth - 1;
    pShot->m_dBottom = pShot->m_dY + pShot->m_nHeight - 1;
    pShot->UpdateRectX();
    pShot->UpdateRectY();
    ShotListAdd(scene.m_Shots, pShot);
  }
}

}  // namespace bench
