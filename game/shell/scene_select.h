// The stage select (scene type 3), the challenge mode's screen: lists the
// challenge worlds with their cleared marks and best scores, shows the
// ranking of the chosen world's first stage, and starts that stage.
#pragma once

#include <cstdint>
#include <string>

#include "game/graphics/draw_sink.h"
#include "game/shell/scene.h"

class cSceneSelect : public cScene {
 public:
  // The world rows and the ranking board.
  static constexpr int kRowY = 160;
  static constexpr int kRowStep = 32;
  static constexpr int kCursorX = 32;
  static constexpr int kBoardX = 292;
  static constexpr int kBoardY = 108;

  cSceneSelect();
  ~cSceneSelect() override;

  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  void Main();

  // The world count and the visible rows from the top row.
  void UpdateCounts();
  // World n (from 1) recorded as the stage in play, with its ranking.
  void SelectWorld(int nWorld);
  // The board surface made anew and drawn.
  void BuildBoard();
  void DrawBoard(const cSurfaceRef& surface);
  // The board onto the back buffer, and the flash colours.
  void Draw();

  // m_nValue: the substate (0 after Enter).
  int32_t m_nTop = 0;     // first world shown, from 0
  int32_t m_nWorlds = 0;  // worlds listed
  int32_t m_nRows = 0;    // rows shown
  // Buttons 3 and 4 held on the last frame: each acts once per press.
  uint16_t m_wHeld = 0;

 private:
  // Button 1: the world's first stage loaded and the play handed over.
  void StartWorld();
  // Buttons 3 and 4: the ranking board and its genre.
  void RankingKeys(uint16_t wPressed);
};

// "data\\lumd\\c03-1.lumd" for world 3: the first stage of a challenge world.
std::string ChallengeStageName(int nWorld);

cScene* NewSceneSelect();
