// The stage play scene (scene type 4): one play of one stage, led through
// its fixed screens: fade-in, start banners, play, pause menu, result, miss
// menu, game over and leave. Its portable world (cStageWorld) holds what
// the game objects reach; this class adds the screens, the drawing order
// of a frame and the nested frame loops of waiting commands (PauseLoop, on
// thPause) and of the ranking board (RankingLoop, on thRanking).
//
// Drawing never frees what the game-loop thread may still be walking: the
// nested loops draw while a command stands in the middle of a list walk,
// so every drawing with freeze set only marks finished characters and
// timed objects; SweepFinished removes them on the game-loop thread at the
// start of the play frame. Only the play phase's own drawing (freeze 0)
// removes at once, and only it acts on the end of the hero's death.
//
// The steps of a stage's play (stage set-up, the play frame, results and
// ranking entry, layers and resources, screen effects, and the drawing of
// each object with its effects) are virtual, so that the tests put
// recording versions in their place.
#pragma once

#include <cstdint>
#include <list>
#include <string>
#include <vector>

#include "data_model/system_items.h"
#include "game/objects/chara_list.h"
#include "game/objects/effect_state.h"
#include "game/objects/stage_world.h"
#include "game/shell/scene.h"
#include "game/shell/screen_color.h"

class cChara;
class cCharaBase;
class cInput;
class cItem;
class cSaveData;
class cShot;
struct cBodyRect;

class cSceneStage : public cScene, public cStageWorld, public IStageServices {
 public:
  enum : int32_t {
    kPhaseFadeIn = 0,
    kPhaseBanner,
    kPhasePlay,
    kPhasePause,
    kPhaseResult,
    kPhaseMiss,
    kPhaseGameOver,
    kPhaseLeave,
  };
  // The pause menu's entries.
  enum : int { kPauseTitle = 0, kPauseResume, kPauseRetry, kPauseMap, kPauseEntries };
  // A banner shows while its counter stays below this.
  static constexpr int32_t kBannerFrames = 80;
  // The result screen may be left once banner counter 1 reaches this.
  static constexpr int32_t kResultReady = 200;
  // The sheet of the banners, their digits and the pause menu's arrow.
  static constexpr int kSheetWord = 52;
  static constexpr int kSheetAccessory = 50;

  cSceneStage();
  ~cSceneStage() override;

  // --- The scene ---
  void Update() override;
  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  cStageWorld* StageWorld() override { return this; }

  // --- Phases 1 to 6 (0 and 7 are FadeIn and Leave) ---
  void StartBanner();
  // The play frame: first the sweep of what frozen drawing marked, then
  // what follows a death that ended in the last frame, else Play.
  void PlayFrame();
  void PauseMenu();
  void Result();
  void MissMenu();
  void GameOver();

  // --- Drawing ---
  // The whole stage into the back buffer (see the file comment for what
  // freeze keeps from happening).
  void Draw(int bNoPauseCover, int bFreeze, int bWarn, int bHint);
  // The hero, its gauges, and the end of its death animation.
  void DrawHero(int bFreeze);
  // One character; 1 when its death animation has ended.
  int DrawChara(cChara& chara, int bFreeze);

  // --- Play state ---
  // Every timed object of the last play gone, the character effect tables
  // prepared, then the stage set up (SetStage).
  void StartStage(int bReload, int bStartMusic);
  // The per-play state, when the scene is entered from another scene.
  void ResetPlay();
  // Uses one life of the progress record; 0 when none was left.
  int UseLife(cSaveData& progress);
  // 1 when the pause key was taken (phase and sub-step saved).
  int CheckPauseKey();
  // Removes the characters and timed objects that drawing marked as
  // finished; the game-loop thread only, outside every list walk.
  void SweepFinished();
  // The nested frame loop of waiting commands (the wait request's kinds
  // 0 wait, 1 message, 2 effect, 3 picture, 4 the extra-life notice) run
  // on its thread while the caller waits; 0 when the game is closing.
  int RunPauseFrameLoop();

  // --- The play frame (play_frame.cpp, play_step.cpp, play_hero.cpp) ---
  // What MoveBody reports: a fatal block contact; the mover is to be
  // removed (it left the extended area).
  enum : int { kMoveFatal = 1, kMoveGone = 2 };
  // One character's move of a processing step: MoveX, the wall test,
  // gravity, MoveY.
  int MoveBody(cCharaBase& chara);
  // Sound 8 and the hero's defeat; the stage is cleared when its death
  // flows clear it.
  void HeroDies();
  // The results, then the result screen.
  void StageCleared();

  // --- The services the game objects ask for (scene_stage_services.cpp;
  // the block questions in stage_blocks.cpp, the item take in
  // scene_stage_items.cpp, the summons in stage_summon.cpp). A cell whose
  // block's appearance conditions fail has no block (CellBlock null). ---
  using cStageWorld::BlockHitKind;
  cEdBlock* CellBlock(int nCell) override;
  int BlockHitKind(cEdBlock& block, int nGroup) override;
  int IsBlocked(cCharaBase& chara) override;
  cCharaBase* Hero() override;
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
  int PauseFrameLoop() override { return RunPauseFrameLoop(); }

  // --- The steps of the play, in the files of their parts ---
  virtual void SetStage(int bReload, int bStartMusic);
  // Set-up steps of the per-frame updates, the hit pass and the stage
  // resources.
  virtual void UpdateActivity();
  // The per-frame updates the play frame calls (results: 0 go on, 1 the
  // stage is cleared, 2 the hero is lost or a fatal block contact).
  virtual void CountPlayTime();
  virtual int CountDownTime(int nDelta);
  virtual int FloorEffect(cCharaBase& chara);
  virtual int FloorItem(cCharaBase& chara);
  // The lives after a statement that killed another character: the gone
  // are only marked (MarkCharaErased), for the caller's walk to sweep.
  virtual int CheckHeroLife();
  virtual void ClampScreenX(cCharaBase& chara);
  virtual int ClampScreenY(cCharaBase& chara);
  virtual int HitWallX(cCharaBase& chara);
  virtual int HitWallBoth(cCharaBase& chara);
  virtual int HitFloorCeiling(cCharaBase& chara);
  virtual int HitFloorCeilingBoth(cCharaBase& chara);
  // Block-character contact: the rider carried along (always 0); the
  // contact of one character after it moved (2 crushed).
  virtual int CarryRider(cCharaBase& chara);
  virtual int ResolveBlockCharas(cCharaBase& chara);
  // 1 when a live, active block character other than chara overlaps it.
  virtual int TouchesBlockChara(cCharaBase& chara);
  // Starts the flows of a block-contact trigger (5, 6, 16, 17) on chara,
  // pPartner being the character involved (null: none).
  virtual void FireContactTrigger(cCharaBase& chara, int nKind, cCharaBase* pPartner);
  // The rest of the block-character contact (block_chara_query.cpp):
  // the push out of block characters on one axis only (bVertical 1: up or
  // down, 0: left or right), used when a push is refused; the ridden block
  // character still under the box extended 5 dots down; the first block
  // character under that box (null: none); 1 when each corner of the box,
  // now or on entry, lies inside a block character; 1 when a block
  // character other than chara and the serial nExclude overlaps it.
  void RepushFromBlockCharas(cCharaBase& chara, int bVertical);
  int IsStillRiding(cCharaBase& chara);
  cCharaBase* FindRideTarget(cCharaBase& chara);
  int IsCrushed(cCharaBase& chara, const cBodyRect& entry);
  int BlockCharaAt(cCharaBase& chara, int32_t nExclude);
  // The hit pass (scene_stage_hits.cpp, scene_stage_items.cpp): a
  // character whose life reached 0 (2 the hero, else its Defeat unless it
  // is already dead); the same with its consequences for the play (1
  // cleared: the results and phase 4; 2 the hero lost: sound 8 and its
  // Defeat); one processing step's hits; the hero's item pass.
  virtual int OnLifeZero(cCharaBase& chara);
  virtual int CheckDefeat(cCharaBase& chara);
  virtual int ProcessHits();
  virtual int TakeItems(cCharaBase& hero);
  virtual void BuildSightMask();
  virtual void ReleasePictures();
  virtual void ReleaseMessages();
  // Every shot of m_Shots destroyed (the shot code).
  virtual void DestroyShots();
  // Every object of the play gone: shots, characters, items, players and
  // the block map.
  void ClearPlayObjects();
  // Every background layer's scroll offsets back to 0 (the layers).
  virtual void ResetBackScroll();
  virtual void Play();
  virtual void ComputeResults();
  // After a clear: sets the scene manager's next scene.
  virtual void FinishStage();
  virtual void EnterRanking();
  virtual void BuildMiniSheets();
  virtual void LoadCharaBitmaps();
  virtual void LoadSwordBitmaps();
  virtual void LoadEffectBitmaps();
  virtual void ScrollBacks();
  virtual void DrawBacks(int nPass);
  virtual void DrawPictures(int nPass, int bFreeze);
  virtual void DrawBlockLayer(int nLayer);
  // The screen-wide line and circle marks of the characters.
  virtual void DrawCharaMarks();
  // The character pass's bands of the character-specific pictures: the
  // first two surfaces of each group whose first surface has a texture.
  virtual void BandCharaPictures();
  virtual void DrawSightMask();
  virtual void RunScrEffect(int bFreeze);
  virtual void DrawStatusDisplay();
  virtual void DrawTimeCount(int bWarn);
  virtual void DrawScreenColor(int bFreeze);
  // One object with its animation and character effect (advanced unless
  // frozen); the dying display (1 when it is over); a hidden character's
  // effect and animation advanced one frame without drawing; the HP and SP
  // gauges; the periodic marker above a character.
  virtual void DrawCharaBody(cCharaBase& chara, int bFreeze);
  virtual int DrawDying(cCharaBase& chara, int bFreeze);
  virtual void RunHidden(cCharaBase& chara, int bFreeze);
  virtual void DrawGauges(cCharaBase& chara);
  virtual void DrawMarker(cChara& chara);
  virtual void DrawItem(cItem& item, int bFreeze);
  // A shot, when it lies in depth layer nDepth (-1: any) and on the
  // screen; frozen it keeps its animation cell.
  virtual void DrawShot(cShot& shot, int nDepth, int bFreeze);

  // --- Block tests (stage_blocks.cpp): whole dots, clamped into the map;
  // results 0 go on, 2 a fatal block contact ---
  // The hit kind of a map cell for a collision group: 0 passable, 1 solid,
  // 2 deadly (a block whose appearance conditions fail is passable).
  int CellHitKind(int nCell, int nGroup);
  // The strongest cell along an edge: a vertical scan (x1 = x2) keeps the
  // first strongest probe from y1 down; a horizontal one (y1 = y2) the
  // strongest nearest to the middle of x1 and x2. Cell 0 for a character
  // without probes or a slanted edge.
  int ScanBlocks(cCharaBase& chara, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // The strongest cell under the feet, an odd number of probes from the
  // left to the right edge, ties to the middle.
  int ScanFloor(cCharaBase& chara);
  // The first strongest of the four corner cells of a box.
  int CornerBlock(int32_t nLeft, int32_t nTop, int32_t nRight, int32_t nBottom, int nGroup);
  // One side of the body against the blocks: pushed out with its contact,
  // wall side and triggers 9, 10 and 11 (left) or 12 (right).
  int HitLeft(cCharaBase& chara);
  int HitRight(cCharaBase& chara);
  int HitSide(cCharaBase& chara, int bRight);
  // The ceiling hook when the top edge is in a block.
  int HitCeiling(cCharaBase& chara);
  // The floor: the air counter, falling, landing.
  int HitFloor(cCharaBase& chara);
  // A character that is about to fall off a block it walks over keeps to
  // the ground (the flow commands' floor snap too).
  void SnapToFloor(cCharaBase& chara);
  // --- Results (stage_result.cpp, stage_next.cpp, ranking_entry.cpp) ---
  // What FinishStage decides: the next scene follows from it.
  enum : int { kNextTitle = 0, kNextWorldMap = 1, kNextSelect = 3, kNextStage = 4 };
  // The cleared stage's values added to the play's totals, and the extra
  // lives for the score crossed (ComputeResults only).
  void AddStageTotals();
  // The newest version of stage nNext of the numbered series (or of the
  // stage the clear command named): 1 and its path, else 0 and empty.
  int MakeNextStagePath(std::string& strOut, int32_t nNext);
  int NextStageMissing(int32_t nNext);
  // FinishStage's decision (kNext...), with its bookkeeping done.
  int DecideNext();
  // The next stage nNext made current: the stage number becomes nNext and
  // the file is loaded; on failure the stage number is put back. 1 loaded.
  int TryNextStage(int32_t nNext);
  // Loads a stage file into the run-time stage: 1 when it could be read.
  virtual int LoadNextStage(const std::string& strPath);
  // The name entry edits m_strRankName.
  std::string* RankName() override { return &m_strRankName; }

  // --- Stage set-up (stage_setup.cpp) and object creation (stage_place.cpp,
  // stage_summon.cpp) ---
  // The character(s) of a placed character cell (cx, cy of the stage
  // proper), holding a copy of pHeldItem when given; *pCounter numbers them.
  void PlaceChara(cCharaList& list, int cx, int cy, int32_t* pCounter, const cEdChara& entry,
                  const cItem* pHeldItem);
  void PlaceItem(std::list<cItem*>& list, int cx, int cy, int32_t* pCounter, const cEdItem& entry);
  // 1 when the block just put at map cell (bx, by) must be taken back (an
  // object the summon may not cover stands there); marks the overlapped
  // objects either way.
  int CheckBlockOverlap(int nCell, int bx, int by, const cEdShot& summon);

  // --- Members after the world's, in order ---
  int32_t m_nSavedPhase = 0;  // where the pause menu returns
  int32_t m_nSavedStep = 0;
  cScrEffectState m_ScrEffect;
  cScreenColor m_ScreenColor;
  int32_t m_nPlayerCount = 1;
  std::vector<int32_t> m_StepMarks;  // one per processing step of a frame
  int32_t m_nBanner1 = 0;
  int32_t m_nBanner2 = 0;
  uint32_t m_dwSeed = 0;
  int32_t m_nNextCharaNo = 0;
  int32_t m_nNextItemNo = 0;
  int32_t m_nNextObjNo = 0;
  int32_t m_bEraseCharas = 0;
  int32_t m_bEraseBlockCharas = 0;
  int32_t m_bEraseItems = 0;
  // (The cells toggled by block summons are the world's m_ToggledCells.)
  int32_t m_bRankQualifies = 0;
  std::vector<int32_t> m_RankPos;  // 5, -1 not ranked
  std::vector<int32_t> m_RankValue;
  int32_t m_bRankDone = 0;
  std::string m_strRankName;  // the name the ranking entry uses
  int32_t m_bShowStatus = 0;
  // The set-up failed (no memory for the block map): the play does nothing
  // until the game closes.
  int32_t m_bSetupFailed = 0;
  // The close request was passed on to the main window.
  int32_t m_bClosePosted = 0;
  // The hero's death animation ended in the play frame's drawing: the next
  // play frame decides what follows (HeroDeathEnded).
  int32_t m_bDeathEnded = 0;
  // The play state's digest (PlayFrameDigest) at the end of the last play
  // frame, in the builds that make the tests: the native scenarios compare
  // runs by it.
  uint64_t m_qwFrameDigest = 0;
  std::vector<cCmd> m_PauseMenu;  // 4, rebuilt when the pause menu starts
  // The animation timelines of the Anime records, built on first use.
  cAnimeSeq::SequenceList m_AnimeSeq;
  bool m_bAnimeSeqBuilt = false;

 private:
  // Record 0 of the input with the menus' key repeat and one-shot buttons.
  cInput& MenuInput();
  // The pause menu's entries for the game mode and switches.
  void BuildPauseMenu();
  // The end of the hero's death animation (the play phase's own drawing).
  void HeroDeathEnded();
  // Characters of one depth (all with nDepth -1).
  void DrawCharas(int nDepth, int bFreeze);
  // The pause and miss menus: the box of the entries centred on x 320 at
  // y 272 and the cursor arrow.
  void DrawMenu(const std::vector<cCmd>& vMenu);
  // The cursor over the enabled entries of a menu; the row under it.
  int MoveMenuCursor(cInput& input, const std::vector<cCmd>& vMenu);
  // Description 56 + i of the off-screen table from background layer i.
  void SetBackLayerNames();
};

// The running stage play scene; null outside it.
cSceneStage* SceneStage();

// The bodies of thPause and thRanking: 1 after a normal end, 0 when the
// close request was already set (PauseLoop); RankingLoop always 1.
int PauseLoop(cSceneStage& scene);
int RankingLoop(cSceneStage& scene);

// The stage play scene's factory, registered for scene type 4.
cScene* NewSceneStage();
void RegisterSceneStage();
