// The title menu (scene type 0): the first screen of a normal start and the
// hub every game mode returns to. It starts the story (new or from a save
// slot), the challenge, free play of a stage file and a replay, opens the
// options and ends the program.
#pragma once

#include <cstdint>

#include "game/shell/scene.h"

// The title commands, by their index in the system data's title menu.
enum : int {
  kTitleNewGame = 0,
  kTitleContinue,
  kTitleChallenge,
  kTitleFree,
  kTitleReplay,
  kTitleOptions,
  kTitleQuit,
};

class cSceneMenu : public cScene {
 public:
  static constexpr int kMaxEntries = 7;
  static constexpr int kMaxSlotRows = 10;
  // Where the menu window stands (x moves for the picture menu), and the
  // slot list.
  static constexpr int kMenuX = 192;
  static constexpr int kMenuY = 240;
  static constexpr int kSlotX = 160;
  static constexpr int kSlotY = 160;

  cSceneMenu();
  ~cSceneMenu() override;

  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  void Main();
  void NewGameSlot();
  void ContinueSlot();

  // The window surface made anew for the entry list, and its rows drawn.
  void BuildWindow();
  void DrawItems();
  // The title picture, the window and the flash colours.
  void Draw();

  // m_nValue: the slot phases' substate (0 just entered, 1 running).
  int32_t m_nEntries = 1;
  int32_t m_nEntry[kMaxEntries] = {};  // the title command shown in each row
  int32_t m_nSlotTop = 0;
  int32_t m_nSlotRows = 0;
  int32_t m_nMenuX = kMenuX;
  int32_t m_nMenuY = kMenuY;
  int32_t m_nWindowW = 0;
  int32_t m_nWindowH = 0;
  int32_t m_bWindow = 0;  // the window surface exists

 private:
  // Sets the game mode with its ranking switch.
  void SetMode(int32_t nMode);
  // The decided command of phase 1.
  void Decide(int nCommand);
  // The slot phases: the list read and the cursor on its first row; one
  // frame's cursor and buttons, giving the slot button 1 chose, else -1
  // after drawing the list or going back to the menu; a refused choice.
  void OpenSlotList();
  int SlotInput();
  void DrawSlots();
  void RefuseSlot();
};

cScene* NewSceneMenu();
