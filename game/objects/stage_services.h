// What the game objects ask of the stage play scene beyond its plain
// members (cStageWorld): block questions, the hero, item take, conditions,
// the players' input, the animation timelines, summons, sound and music,
// the screen colour and effects, and the nested frame loop of waiting
// commands. The scene implements it over its Windows
// devices; the tests' cFakeStage (tests/support/fake_stage.h) records it.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/pictures/anime_seq.h"

class cCharaBase;
class cCond;
class cEdBlock;
class cEdChara;
class cEdItem;
class cEdShot;
class cFlowRun;
class cItem;
class cShot;
struct cHitBox;

class IStageServices {
 public:
  virtual ~IStageServices() = default;

  // --- Blocks ---
  // The block record of a block-map cell (the world has checked that the
  // cell lies in the map); null for an empty cell.
  virtual cEdBlock* CellBlock(int nCell) = 0;
  // How a block meets objects of a collision group: 0 passable, 1 solid,
  // 2 deadly (its solid flag, pass-through group and appearance conditions).
  virtual int BlockHitKind(cEdBlock& block, int nGroup) = 0;
  // 1 when the character's hit box overlaps a block solid for it or a
  // block character (warps, summons).
  virtual int IsBlocked(cCharaBase& chara) = 0;

  // --- Characters and items ---
  // Player 0, the hero; null while there is none.
  virtual cCharaBase* Hero() = 0;
  // The taker gets the item (TakeItem, item.h): 0 go on, 1 the stage is
  // cleared, 2 the taker's life ran out, or a command's own result.
  virtual int TakeItem(cItem& item, cCharaBase& taker) = 0;

  // A hit effect (Effect database entry) between the victim's box and the
  // attacker's, added to the scene's effects.
  virtual void AddHitEffect(int nEffect, const cHitBox& own, const cHitBox& other, int nScale) = 0;

  // --- Conditions ---
  // A flow's condition list for its character: 1 for an empty list, or
  // when the list is "一度成立すると、以後無条件で成立" and has held
  // before (the run's m_bCondMet); otherwise the list with the flow's mode,
  // setting m_bCondMet when it holds.
  virtual int CheckFlowCond(cFlowRun& run, cCharaBase& chara) = 0;
  // A condition list with its mode for a subject (null: the hero): mode 0
  // all must hold (an empty list holds), mode 1 one must (an empty list
  // fails), any other mode fails.
  virtual int EvalCondList(const std::vector<cCond>& vCond, int nMode, cCharaBase* pSubject) = 0;
  // An entry's appearance conditions with the hero as subject: 1 for an
  // empty list, or when bOnce is set and the entry has fired; otherwise the
  // list, marking the entry fired when it holds.
  virtual int CheckCondOnce(const std::vector<cCond>& vCond, int nMode, int bOnce, uint8_t& byFired) = 0;

  // --- Input ---
  // The direction player nPlayer holds: the first of the ten direction
  // conditions (0 neutral .. 9 any) whose newest history entry is set, 0
  // when none is.
  virtual int32_t CurrentDirectionCond(int nPlayer) = 0;

  // --- Animations ---
  // One timeline per Anime record, as the frame sequencer runs them
  // (BuildAnimeSeqList): {cell, frames, marked} per frame, then the end.
  virtual cAnimeSeq::SequenceList& AnimeSeqList() = 0;

  // --- Summons (x, y: the top-left of the summoning shot) ---
  virtual void SummonChara(double x, double y, int nDir, int nGroup, cCharaBase* pParent,
                           const cEdShot& summon, const cEdChara& entry, cShot* pContext) = 0;
  virtual void SummonItem(double x, double y, cCharaBase* pParent, const cEdShot& summon,
                          const cEdItem& entry) = 0;
  virtual int SummonBlock(double x, double y, cCharaBase* pParent, const cEdShot& summon,
                          const cEdBlock& block) = 0;

  // --- Sound and music ---
  // A built-in sound effect (0 to 16).
  virtual void PlaySE(int nSound) = 0;
  // A Sound database entry (0 plays nothing).
  virtual void PlayDbSE(int nEntry) = 0;
  // Plays a Bgm database entry in the stage music slot; 0 stops the music.
  virtual void BgmCommand(int nEntry, int bLoop) = 0;

  // --- Screen ---
  // The eight parameters of the screen colour command.
  virtual void SetScreenColor(const std::vector<int32_t>& vParam) = 0;
  // Starts a screen effect (number 0 ends the running one).
  virtual void StartScrEffect(int nEffect, int nRunType, int bLoop) = 0;
  // Background layer nLayer (from 1): 0 show, 1 hide, 2 toggle.
  virtual void SetBackShown(int nLayer, int nAction) = 0;

  // --- Pause host ---
  // Runs the nested frame loop for the world's wait request until it is
  // over; 0 when the game is closing.
  virtual int PauseFrameLoop() = 0;
};
