// The input record of one player: this frame's direction and button words
// read from the devices (input_read.cpp), the raw history and the menu
// filters (key repeat and one-shot buttons), two rings of value runs, and
// the run histories of the ten direction and nine button conditions that
// the key conditions of flows walk (key_cond.h).
//
// The game keeps one record in g_vInput. The shell reads the devices into
// record 0 once per frame (GetInput); stage play replaces the words in
// replay playback, then calls PushRings and UpdateKeyHistories; the replay
// recorder stores m_wDir and m_wButton of every frame, and playback restores
// the direction code with DirectionCode.
#pragma once

#include <cstdint>
#include <vector>

class IInputSource;
struct cJoyPos;

// Direction bits and the keypad direction codes.
enum : uint16_t { kDirBitLeft = 1, kDirBitRight = 2, kDirBitUp = 4, kDirBitDown = 8 };
enum : int32_t { kDirCodeCentre = 5 };
// The buttons the menus read: button 1 decides, button 2 cancels, buttons
// 3 and 4 show the ranking board and turn it to its next genre.
enum : uint16_t { kButtonDecide = 1, kButtonCancel = 2, kButtonBoard = 4, kButtonGenre = 8 };

// One run of an unchanged value in a value ring.
struct cValueRun {
  uint16_t wValue = 0;
  int32_t nFrames = 0;
};

// One run of a condition: its state and for how many frames it has lasted.
struct cKeyRun {
  int32_t nState = 0;  // 0 or 1
  int32_t nFrames = 0;
};

// The last 32 runs of one condition, newest first.
class cKeyHistory {
 public:
  static constexpr int kRuns = 32;

  // Run i, 0 the newest; i must lie within 0 .. kRuns - 1.
  const cKeyRun& Run(int i) const { return m_Runs[(m_nHead + i) & (kRuns - 1)]; }
  cKeyRun& Run(int i) { return m_Runs[(m_nHead + i) & (kRuns - 1)]; }
  // 32 runs {0, 0}.
  void Clear();
  // This frame's state: the newest run grows (held at 2147483647), or a new
  // run {state, 1} takes the front and the oldest run is dropped.
  void Push(int32_t nState);

 private:
  cKeyRun m_Runs[kRuns];
  int m_nHead = 0;  // where the newest run lies
};

class cInput {
 public:
  static constexpr int kRingRuns = 32;
  static constexpr int kDirConds = 10;  // key indexes 0 to 9 of key conditions
  static constexpr int kButtonConds = 9;
  static constexpr int kButtons = 8;
  static constexpr int kJoysticks = 8;

  cInput();

  // Direction bits 0 and the centre code.
  void Reset();
  void ClearButtons() { m_wButton = 0; }
  // Both rings zeroed, both positions 0.
  void ClearRings();
  // Every condition history back to 32 runs {0, 0}.
  void ResetKeyHistories();
  // All four above: what a stage's start finds, so that a restart and a
  // replay's playback begin from the same record as a fresh start.
  void ResetAll();
  void SetRepeat(uint32_t dwDelay, uint32_t dwInterval);
  // Joystick button i of the fixed mapping is joystick button bit i.
  void InitPadBits();

  // --- Per frame, after the words are final (stage play calls both, in
  // this order; the nested loops only the first) ---
  // Each ring's newest run grows, or a new run begins with this word.
  void PushRings();
  // Each condition tested on this frame's words and pushed to its history.
  void UpdateKeyHistories();
  // The word of ring 0 (directions) or 1 (buttons) nFrames frames ago, as
  // far back as the ring reaches; 0 for any other ring.
  uint16_t PastValue(int nRing, int32_t nFrames) const;

  // --- Menu filters, after the device read ---
  // The raw history takes this frame's direction bits; a held horizontal or
  // vertical pair then passes on the frame it changed, when it has been held
  // for the repeat delay and every repeat interval after that.
  void ApplyKeyRepeat();
  // One-shot buttons (mask 0: all eight): buttons are reported on the frame
  // they are pressed, and again only after every masked button was released.
  void LatchButtons(uint16_t wMask);

  // --- Device readers (input_read.cpp), through the given devices and
  // the game's key configuration; n sets the retry time of a joystick that
  // failed to 2n frames ---
  // The fixed mapping from joystick nJoy (nSources bit 0) and the keyboard
  // (bit 1): a joystick direction hides the arrow keys, a joystick button
  // all button keys. 0 without reading when the configuration is in use.
  int ReadDefaultKeys(IInputSource& src, int nJoy, int nSources, int n);
  // Through the configuration's entries. 0 without reading when the
  // configuration is not in use. The game reads one player (this record).
  int ReadConfiguredKeys(IInputSource& src, int nPlayers, int n);

  // --- Fields ---
  uint16_t m_wDir = 0;             // kDirBitLeft .. kDirBitDown
  uint16_t m_wButton = 0;          // bit i: button i + 1
  uint16_t m_wHistory = 0;         // raw direction bits, this frame in the low nibble
  cValueRun m_Ring[2][kRingRuns];  // 0 directions, 1 buttons
  int32_t m_nRingPos[2] = {};      // the newest run of each ring
  cKeyHistory m_DirHist[kDirConds];
  cKeyHistory m_ButtonHist[kButtonConds];
  int32_t m_nDirCode = kDirCodeCentre;  // keypad layout, 5 centre
  int32_t m_nHoldH = 0;                 // frames the horizontal pair is unchanged
  int32_t m_nHoldV = 0;
  uint32_t m_dwRepeatDelay = 0;
  uint32_t m_dwRepeatInterval = 0;
  int32_t m_bLatch = 0;               // buttons reported once are still held
  uint16_t m_wPadBit[kButtons] = {};  // joystick button mask of each button
  // Per joystick number: its last poll succeeded, and the frames to wait
  // before polling it again after a failure.
  int32_t m_bConnected[kJoysticks] = {};
  int32_t m_nRetry[kJoysticks] = {};

 private:
  // One joystick poll, or none while a failed joystick waits for its retry:
  // true with the position when it was polled and answered.
  bool PollJoystick(IInputSource& src, int nJoy, int n, cJoyPos& pos);
};

// The game's input records; record 0 is the player's, which stage play and
// the menus read.
extern std::vector<cInput> g_vInput;

// The keypad direction code of direction bits: left (or else right) moves
// from 5 to 4 (6), up (or else down) by -3 (+3).
int32_t DirectionCode(uint16_t wDir);
