// A stage play scene over a hand-made block map, with the steps of other
// parts recorded: for the per-step updates and block tests.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "base/report.h"
#include "data_model/ed_block.h"
#include "data_model/system_data.h"
#include "game/objects/block_map.h"
#include "game/objects/chara.h"
#include "game/objects/item.h"
#include "game/objects/player.h"
#include "game/objects/stage_objects.h"
#include "game/shell/scene_stage.h"
#include "tests/game/shell/scene_fakes.h"
#include "tests/support/recording_draw_sink.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

// Row 20 of the map is the floor row the bodies stand in: a body standing
// on it.
constexpr double kOnFloor = 20 * 32 - 32;

class BlockScene : public cSceneStage {
 public:
  int TakeItem(cItem& item, cCharaBase&) override {
    taken.push_back(item.m_Item.m_wGraphicNo);
    return nTakeResult;
  }
  int CheckDefeat(cCharaBase& chara) override {
    defeated.push_back(chara.m_nSerial);
    if (onDefeat) onDefeat(chara);
    return nDefeatResult;
  }
  void PlaySE(int nSound) override { sounds.push_back(nSound); }
  int TouchesBlockChara(cCharaBase&) override { return bTouches; }
  void ComputeResults() override { ++nResults; }

  std::vector<int> taken;
  std::vector<int> defeated;
  std::vector<int> sounds;
  std::function<void(cCharaBase&)> onDefeat;
  int nTakeResult = 0;
  int nDefeatResult = 0;
  int bTouches = 0;
  int nResults = 0;
};

// A character that notes the triggers it fires.
class TriggerChara : public cChara {
 public:
  void FireTrigger(int nKind) override { triggers.push_back(nKind); }
  std::vector<int> triggers;
};

// A 20 x 15 block stage (the map 40 x 35 cells) with every block record
// made by the test.
class BlockStageTest : public ::testing::Test {
 protected:
  static constexpr int kW = 20;
  static constexpr int kH = 15;

  void SetUp() override {
    ASSERT_EQ(ReportCreate("report.txt"), 1);
    g_SystemData = cSystemData();
    g_pSceneStage = &scene_;
    scene_.m_nSubSteps = 1;
    const int nShift = MapPitchShift(kW);
    Axis(scene_.m_ScrollX, 0, 640, kW, nShift);
    Axis(scene_.m_ScrollY, 1, 480, kH, 0);
    ASSERT_TRUE(g_BlockMap.Reset(kH + 20, nShift));
    g_PlayerList.resize(1);
    g_PlayerList[0].m_nHP = 10;
  }
  void TearDown() override {
    while (!g_CharaList.empty()) EraseChara(g_CharaList, g_CharaList.begin());
    for (cItem* p : g_ItemList) delete p;
    g_ItemList.clear();
    g_PlayerList.clear();
    g_BlockMap.m_vCell.clear();
    g_pSceneStage = nullptr;
  }

  static void Axis(cScrollAxis& a, int nAxis, int nView, int nBlocks, int nShift) {
    a.m_nAxis = nAxis;
    a.m_nView = nView;
    a.m_nMargin = 10;
    a.m_nCells = nBlocks + 20;
    a.m_nExtent = a.m_nCells * 32;
    a.m_nPitchShift = nShift;
    a.m_nPitch = nAxis == 0 ? 1 << nShift : a.m_nCells;
    a.m_nBaseMin = 320;
    a.m_nBaseMax = (nBlocks + 10) * 32;
    a.SetLimits(0, 0, 0, 0);
    a.m_dPos = 320;
  }

  // A block record of a type (1 solid, 2 deadly).
  cEdBlock* NewBlock(int nType) {
    blocks_.push_back(std::make_unique<cEdBlock>());
    cEdBlock& b = *blocks_.back();
    b.m_wGraphicNo = 1;
    b.m_byBlockType = static_cast<uint8_t>(nType);
    return &b;
  }
  static int Cell(int nColumn, int nRow) { return g_BlockMap.Index(nColumn, nRow); }
  static void Put(int nColumn, int nRow, cEdBlock* pBlock) {
    g_BlockMap.m_vCell[static_cast<size_t>(Cell(nColumn, nRow))].pBlock = pBlock;
  }

  // The body at (x, y), w x h, walking and stopping at blocks.
  static void Body(cCharaBase& c, double x, double y, int w = 32, int h = 32) {
    c.m_nWidth = c.m_nBaseWidth = w;
    c.m_nHeight = c.m_nBaseHeight = h;
    c.m_dX = x;
    c.m_dY = y;
    c.m_dRight = x + w - 1;
    c.m_dBottom = y + h - 1;
    c.m_bFly = 0;
    c.m_byBlockMode = cObj::kBlockStop;
    c.SetProbes();
  }
  cPlayer& Hero(double x, double y, int w = 32, int h = 32) {
    cPlayer& hero = g_PlayerList[0];
    Body(hero, x, y, w, h);
    hero.m_nSide = 0;
    hero.m_nForce = 0;
    return hero;
  }
  // An enemy of the computer kind in the character list.
  TriggerChara& Enemy(double x, double y, int w = 32, int h = 32) {
    auto* p = new TriggerChara;
    g_CharaList.push_back(p);
    Body(*p, x, y, w, h);
    p->m_nSide = 1;
    p->m_nForce = 1;
    p->m_nSerial = static_cast<int32_t>(g_CharaList.size());
    p->m_nHP = 10;
    return *p;
  }

  TempDir dir_;
  SceneMgrFixture mgr_;
  cRecordingDrawSink draw_;
  BlockScene scene_;
  std::vector<std::unique_ptr<cEdBlock>> blocks_;
};

}  // namespace qvtest
