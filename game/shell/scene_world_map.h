// The world map (scene type 1), the hub of the story: a walker goes cell by
// cell over the project's world map; the active page of the event under it
// decides what the cell is, and a stage page starts its stage (at once when
// the walker arrives on an uncleared one it cannot pass, else after a yes/no
// menu). It shows the map, the walker, the stage's world name and best
// score, the lives and, when the story ranks, the stage's ranking board.
// Cancel leaves for the save menu. The rules of the walk are world_map_walk.h.
#pragma once

#include <cstdint>

#include "data_model/world_map.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/draw_sink.h"
#include "game/shell/scene.h"

class cSceneWorldMap : public cScene {
 public:
  // Where the walker stands on the screen: cell (9, 7) of the view.
  static constexpr int kViewCellX = 9;
  static constexpr int kViewCellY = 7;
  static constexpr int kWalkerX = 288;
  static constexpr int kWalkerY = 224;
  static constexpr int kMenuY = 260;
  static constexpr int kBoardX = 367;
  static constexpr int kBoardY = 64;
  static constexpr int kBoardW = 272;
  static constexpr int kBoardH = 352;
  // Draws of one walker picture; the two pictures take turns.
  static constexpr int kWalkerFrameDraws = 40;

  cSceneWorldMap();
  ~cSceneWorldMap() override;

  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  void Main();
  void Confirm();

  // The walker's cell of the cursor's top level.
  int32_t WalkerX() const;
  int32_t WalkerY() const;
  // The active page of the event under the walker, again.
  void LookUpEntry();
  // The walker stands on a new stage page: its stage recorded, its best
  // score, its ranking list and board.
  void SelectEntry();
  // The stage of the active page begins: the progress record's current
  // page, stage, world and stage numbers, and the lives at its start.
  void StartEntry();
  // One step of the walker by the input's direction bits.
  void Step(uint16_t wDir);
  // The view origin, the chips and the event icons into the target.
  void BuildMap(const cSurfaceRef& target);
  // The map, the walker, the lives; with bInfo on a stage page its board,
  // world name and best score.
  void Draw(int bInfo);
  // The ranking board drawn anew into its surface.
  void DrawBoard();

  // m_nValue: 0 phase just entered, 1 running (fade-in: 2 idle after a
  // start stage that could not be loaded).
  int32_t m_nViewX = 0;  // the map cell in the screen's top left corner
  int32_t m_nViewY = 0;
  const cEdWorldEvent* m_pEvent = nullptr;  // under the walker
  const cEdWorldEntry* m_pEntry = nullptr;  // its active page
  int32_t m_nFacing = 0;                    // eWalkerFacing
  cCursorRec m_Remembered;                  // the walker before its last step
  cCursorRec m_LastCell;                    // where the stage was last recorded
  int32_t m_nBest = 0;                      // the recorded stage's best score
  int32_t m_bLoaded = 0;                    // the confirm menu's stage was loaded
  int32_t m_bBoard = 0;                     // the board surface exists
  uint16_t m_wRankKeys = 0;                 // ranking buttons held last frame

 private:
  // Buttons 3 and 4 as pressed this frame (not while held).
  uint16_t RankKeysPressed(uint16_t wButton);
  // Button 3 shows or hides the board, button 4 turns its genre.
  void RankingKeys(uint16_t wButton);
  // The walker moved to (x, y): cursor, view, page, and the map rebuilt
  // when the view moved.
  void PlaceWalker(int32_t x, int32_t y);
  // The fade-out towards that scene.
  void LeaveFor(int32_t nNext);
  // Back to the map from the confirm menu.
  void BackToMap();
  // The start stage of the active page loaded (newest version); its
  // failure told unless the load was stopped by a quit.
  int LoadStage();
};

// Shared by every draw: the walker's animation count (1 to 80), and the
// view origin of the map last built ((-1, -1) before any).
extern int32_t g_nWalkerAnime;
extern int32_t g_nMapBuiltX;
extern int32_t g_nMapBuiltY;

cScene* NewSceneWorldMap();
