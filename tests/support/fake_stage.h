// A stage world for the tests of the game objects, built from a text map,
// with every service of the scene recorded.
//
//   qvtest::cFakeStage stage({
//       "..........",
//       ".P....E...",
//       "####..####",
//   });
//   cCharaBase* pHero = stage.Hero();
//
// The rows are the stage proper (W x H blocks); the world gets the scene's
// margin of 10 blocks on every side, its scroll axes (screen at 0, 0, the
// movable range the whole stage proper) and the running values of a stage
// with the given hit test level and gravity. Map characters:
//   '.'        nothing
//   '#'        a block solid for every collision group
//   '^'        a deadly block
//   '0' to '7' a block solid for every group but that one
//   'P'        the hero's cell: a character of side 0, group 0
//   'E'        an enemy's cell: a character of side 1, group 1
// Characters are cTestChara (a cChara that records its triggers) owned by
// the fake and entered in their group's list; the constructor makes the
// world the running one (g_pSceneStage).
//
// Services that act are recorded as text lines in m_vCall ("PlaySE 11");
// questions are answered from the m_n...Result members. Conditions are
// the game's evaluator over the world's variables and hero (a flow's
// non-empty list answers m_fnFlowCond instead when it is set); the
// animation timelines are the game's, built once from g_Database's Anime
// records. LinkFaults checks every link between the fake's characters (and
// given shot links).
#pragma once

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_stage.h"
#include "game/objects/chara.h"
#include "game/objects/stage_world.h"

namespace qvtest {

// What cChara does for the slots it does not have yet: the rectangles
// follow the body. Triggers (which then start the flows) and appearance
// effects are recorded.
class cTestChara : public cChara {
 public:
  cTestChara() = default;
  cTestChara(const cTestChara& src, int bScratch) : cChara(src, bScratch) {}

  void UpdateRectX() override;
  void UpdateRectY() override;
  int OnMoveX() override;
  int OnMoveY() override;
  void FireTrigger(int nKind) override {
    m_vTrigger.push_back(nKind);
    cChara::FireTrigger(nKind);
  }
  void StartAppearEffect() override { ++m_nAppearEffect; }
  void StartDeathEffect() override { ++m_nDeathEffect; }

  std::vector<int> m_vTrigger;
  int m_nAppearEffect = 0;
  int m_nDeathEffect = 0;
};

// A palette entry for the fake: side, collision group and movement kind.
cEdChara FakeEntry(int nSide, int nForce, int nMoveKind = cObj::kMoveWalk);

class cFakeStage : public cStageWorld, public IStageServices {
 public:
  explicit cFakeStage(const std::vector<std::string>& vMap, int nHitLevel = cEdStage::kDefaultHitLevel,
                      double dGravity = 0.4);
  ~cFakeStage() override;

  void MakeCurrent() { g_pSceneStage = this; }

  // A character set up from an entry on a stage cell (as the set-ups do:
  // Reset, Init with a 32 x 32 body and cell, the hit boxes, the cell
  // position, the screen rectangle) and entered in its group's list.
  cTestChara* AddChara(const cEdChara& entry, int nColumn, int nRow);
  // Out of its group's list and destroyed.
  void Destroy(cCharaBase* pChara);
  // The fake's characters in the order they were made.
  std::vector<cTestChara*> Charas() const;
  // The block record of a stage cell, for the block pointers of characters.
  cEdBlock* BlockAt(int nColumn, int nRow);
  // Changes a stage cell (a map character as above, not 'P' or 'E').
  void SetCell(int nColumn, int nRow, char c);
  // The block-map index of a stage cell.
  int CellIndex(int nColumn, int nRow) const;

  // Every inconsistent or dangling link among the fake's characters and the
  // given shot links; empty when all is well.
  std::vector<std::string> LinkFaults(const std::vector<const cShotLink*>& vShots = {}) const;

  // --- IStageServices ---
  cEdBlock* CellBlock(int nCell) override;
  int BlockHitKind(cEdBlock& block, int nGroup) override;
  int IsBlocked(cCharaBase& chara) override;
  cTestChara* Hero() override { return m_pHero; }
  int TakeItem(cItem& item, cCharaBase& taker) override;
  void AddHitEffect(int nEffect, const cHitBox& own, const cHitBox& other, int nScale) override;
  int CheckFlowCond(cFlowRun& run, cCharaBase& chara) override;
  int EvalCondList(const std::vector<cCond>& vCond, int nMode, cCharaBase* pSubject) override;
  int CheckCondOnce(const std::vector<cCond>& vCond, int nMode, int bOnce, uint8_t& byFired) override;
  int32_t CurrentDirectionCond(int nPlayer) override;
  cAnimeSeq::SequenceList& AnimeSeqList() override;
  void SummonChara(double x, double y, int nDir, int nGroup, cCharaBase* pParent, const cEdShot& summon,
                   const cEdChara& entry, cShot* pContext) override;
  void SummonItem(double x, double y, cCharaBase* pParent, const cEdShot& summon,
                  const cEdItem& entry) override;
  int SummonBlock(double x, double y, cCharaBase* pParent, const cEdShot& summon,
                  const cEdBlock& block) override;
  void PlaySE(int nSound) override;
  void PlayDbSE(int nEntry) override;
  void BgmCommand(int nEntry, int bLoop) override;
  void SetScreenColor(const std::vector<int32_t>& vParam) override;
  void StartScrEffect(int nEffect, int nRunType, int bLoop) override;
  void SetBackShown(int nLayer, int nAction) override;
  int PauseFrameLoop() override;

  // Recorded actions, oldest first.
  std::vector<std::string> m_vCall;
  // Answers.
  int m_nTakeItemResult = 0;
  int m_nBlockedResult = 0;
  int m_nSummonBlockResult = 0;
  int m_nPauseResult = 1;
  // Runs inside PauseFrameLoop, when set (the nested loop's frames).
  std::function<void()> m_fnPause;
  // A flow's non-empty condition list, when set (else the evaluator).
  std::function<int(cFlowRun& run, cCharaBase& chara)> m_fnFlowCond;
  // The direction each player holds (CurrentDirectionCond).
  std::vector<int32_t> m_vInputDir = std::vector<int32_t>(4, 0);

  cTestChara* m_pHero = nullptr;
  int32_t m_nNextSerial = 0;

 private:
  void Record(const char* pFormat, ...) QV_PRINTF(2, 3);

  int m_nWidth;
  int m_nHeight;
  std::vector<char> m_vCell;          // the block map, map characters
  std::map<char, cEdBlock> m_Blocks;  // one record per kind of block
  std::list<std::unique_ptr<cTestChara>> m_Charas;
  cAnimeSeq::SequenceList m_AnimeSeq;
  bool m_bAnimeSeqBuilt = false;
};

// The first and last object of a timed list, as its kind.
template <class T>
T& TimedFront(cSceneObjList& list) {
  return static_cast<T&>(*list.Objects().front());
}
template <class T>
T& TimedBack(cSceneObjList& list) {
  return static_cast<T&>(*list.Objects().back());
}

}  // namespace qvtest
