// The options (scene type 5): the player's colour variant, music switch,
// sound-effect volume, ranking registration mode and ranking name, kept in
// "user_data\\Option.dat" when the scene is left.
#pragma once

#include <cstdint>

#include "game/shell/scene.h"

class cSceneOption : public cScene {
 public:
  static constexpr int kMaxEntries = 6;

  cSceneOption();
  ~cSceneOption() override;

  void Enter() override;
  void FadeIn() override;
  void Leave() override;
  void Main();

  // The whole screen drawn into the window surface; the window shown.
  void DrawWindow();
  void Draw();

  // m_nValue: 0 just entered, 1 choosing an entry, 2 changing a value.
  int32_t m_nEntries = 1;
  int32_t m_nEntry[kMaxEntries] = {};  // the option command shown in each row
  int32_t m_nKind = 0;                 // the option being changed
  int32_t m_nSaved = 0;                // its value before the change
  uint32_t* m_pValue = nullptr;
  int32_t m_nMin = 0;
  int32_t m_nMax = 0;
  int32_t m_bWindow = 0;  // the window surface exists

 private:
  void Choose();
  void Change();
  // Draw with the cursor of the substate: the row's, or while a value
  // changes the chosen row's and the value's.
  void DrawWithCursor();
  // The effect of option kind nKind's present value.
  void Apply(int nKind);
  // Back to the title menu.
  void Close();
};

cScene* NewSceneOption();
