// What the shot, emitter and shot command tests share: a fake stage whose
// screen shows the stage proper from its top left corner, a user on it,
// shot parameters and emission records built in one line, and the update
// step of a shot as stage play runs it.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <list>
#include <vector>

#include "data_model/database.h"
#include "data_model/ed_shot.h"
#include "data_model/sword_type.h"
#include "game/objects/shot.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {

// Straight shot parameters: 1 object, "直進A", direction "前", no
// mirroring, speed in tenths of a dot per frame, group 0 kept.
inline cEdShot ShotParam(int16_t sSpeed = 100) {
  cEdShot p;
  p.m_byNum = 1;
  p.m_sSpeed = sSpeed;
  p.m_bMirrorRotate = 0;
  p.m_bMirrorX = 0;
  p.m_bSameForce = 0;
  p.m_byForce = 0;
  return p;
}

// An emission at (x, y) with a velocity in dots per frame.
inline ShotEmit EmitAt(int32_t x, int32_t y, double dVX = 0.0, double dVY = 0.0) {
  ShotEmit e;
  e.nX = x;
  e.nY = y;
  e.dVX = dVX;
  e.dVY = dVY;
  e.dSpeed = std::sqrt(dVX * dVX + dVY * dVY);
  return e;
}

// One sword position.
inline cSwordPos SwordPos(uint32_t nDir, int32_t nOfsX, int32_t nOfsY, uint32_t w, uint32_t h, uint32_t nTime,
                          uint32_t bFlipX = 1, uint32_t bFlipY = 0) {
  cSwordPos pos;
  pos.m_nDir = nDir;
  pos.m_nOfsX = nOfsX;
  pos.m_nOfsY = nOfsY;
  pos.m_nWidth = w;
  pos.m_nHeight = h;
  pos.m_nTime = nTime;
  pos.m_bFlipX = bFlipX;
  pos.m_bFlipY = bFlipY;
  return pos;
}

class ShotTest : public ObjectsTest {
 protected:
  ShotTest() : stage_(EmptyMap(30, 20)) {
    stage_.m_ScrollX.m_dPos = 320.0;
    stage_.m_ScrollY.m_dPos = 320.0;
  }
  void SetUp() override {
    ObjectsTest::SetUp();
    g_Database.m_vSwordType.clear();
  }
  void TearDown() override {
    g_Database.m_vSwordType.clear();
    ObjectsTest::TearDown();
  }

  // A character of a side on a stage cell, its screen rectangle current.
  cTestChara* User(int nSide, int nColumn, int nRow, int nDir = 1) {
    cTestChara* p = stage_.AddChara(FakeEntry(nSide, nSide, cObj::kMoveFlyPass), nColumn, nRow);
    p->m_nDir = nDir;
    p->m_bActive = 1;
    p->UpdateScreenRect();
    return p;
  }

  // Sword type 0 with the positions given.
  static void SetSword(std::vector<cSwordPos> vPos) {
    g_Database.m_vSwordType.assign(1, cSwordType());
    g_Database.m_vSwordType[0].m_vPos = std::move(vPos);
  }

  // One update step of a shot as stage play runs it (without the range
  // test): 1 when it is to be removed.
  static int Step(cShot& shot) { return StepShot(shot, 0); }

  cFakeStage stage_;
};

}  // namespace qvtest
