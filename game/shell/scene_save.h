// The save menu (scene type 2), opened from the world map with the cancel
// button: saves the story progress into a save slot, switches auto-save,
// and goes back to the map or to the title.
#pragma once

#include <cstdint>

#include "game/shell/scene.h"

class cSceneSave : public cScene {
 public:
  static constexpr int kMaxEntries = 4;
  // The command box, the slot list and the questions' boxes.
  static constexpr int kMenuX = 264;
  static constexpr int kMenuY = 192;
  static constexpr int kTotalY = 260;
  static constexpr int kSlotX = 152;
  static constexpr int kSlotY = 160;
  static constexpr int kConfirmY = 400;
  static constexpr int kAutoSaveY = 224;
  static constexpr int kNoSlotY = 232;
  static constexpr int kToTitleY = 224;

  cSceneSave();
  ~cSceneSave() override;

  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  // Phases 1 to 5; a row's command n leads to phase n + 2.
  void Main();
  void SaveSlotMenu();
  void AutoSaveMenu();
  void BackToMap();
  void ToTitleMenu();

  // The background, the command box, the total score and the flash colours.
  void Draw();
  void DrawCommands();
  void DrawTotal();

  // m_nValue: the substate of phases 2, 3 and 5 (0 just entered).
  int32_t m_nEntries = 1;
  int32_t m_nEntry[kMaxEntries] = {};  // the save menu command of each row
  int32_t m_nSlotTop = 0;
  int32_t m_nSlotRows = 0;

 private:
  // Back from a question to the commands (phase 1).
  void BackToCommands();
  // The slot list with its top and rows onto a cleared back buffer.
  void DrawSlots();
  // A cleared back buffer with a two-word question box at (x, y).
  void DrawQuestion(int x, int y, int nFirstWord);
};

cScene* NewSceneSave();
