// How the game asks for sound effects. The game threads never touch the
// sound devices: they hand the effect's number to the sound sink, which in
// the program sends UM_PLAYSE to the main window and waits until the effect
// has started (game/shell/sound_requests_win.cpp); tests record the numbers
// (tests/support/recording_sound_sink.h). Until a sink is set, nothing
// plays.
#pragma once

#include <cstdint>

// The built-in sound effects, by their number in the sound-effect table.
enum eSystemSound : int {
  kSeCursor = 0,  // the menus play it themselves (PlayCursorSE)
  kSeDecide = 1,
  kSeCancel = 2,
  kSeError = 3,
  kSeMenuOpen = 4,
  kSeSave = 5,
  kSePageTurn = 6,
  kSeDamage = 7,
  kSeHeroDeath = 8,
  kSeEnemyDeath = 9,
  kSeBlockJump = 10,
  kSeMessage = 11,
  kSeMessageNext = 12,
  kSeTimeWarning = 13,
  kSeStageClear = 14,
  kSeClearOneUp = 15,
  kSeRankingEntry = 16,
};

class cSoundSink {
 public:
  virtual ~cSoundSink() = default;
  // Plays sound-effect number nSound; returns what the player answers.
  virtual int PlaySE(int nSound) = 0;
};

// The sink the program (or a test) has set; null for none.
inline cSoundSink* g_pSoundSink = nullptr;

// Plays sound-effect number nSound through the sink in force: the window's
// answer (0), or 0 without a sink.
int PlaySE(int nSound);
// Plays Sound database entry nEntry (taken as a signed 16-bit number): 0
// and negative entries play nothing.
void PlayDbSE(int nEntry);
