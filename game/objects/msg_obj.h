// The message objects of stage play (cStageWorld::m_Overlays): text windows
// of the "メッセージ" command, the rising cell of an item popup and the
// rising 16 x 16 icon. The scene updates and draws each once per drawn
// frame (scene_obj_list.h); a text window keeps its text in a surface of
// the stage's message slots (cStageWorld::m_MsgSlots).
#pragma once

#include <cstdint>
#include <string>

#include "game/graphics/draw_sink.h"
#include "game/objects/place_coord.h"
#include "game/objects/scene_obj_list.h"

class cCharaBase;
class cPlayDigest;

// What a message is made from.
struct cMsgSetup {
  int32_t nKind = 1;  // cMsgObj::kText, kCell, kIcon
  std::string strText;
  int32_t nCell[3] = {};  // kCell: graphic kind, number and pattern
  int32_t bSubstitute = 0;
  int32_t bAutoUpdate = 0;
  int32_t nInterval = 0;  // sixtieths of a second
  int32_t bWindow = 0;
  int32_t nPos = 0;   // 0 to 10
  int32_t nUnit = 0;  // 0 blocks, 1 dots
  int32_t nX = 0;
  int32_t nY = 0;
  int32_t nOfsX = 0;
  int32_t nOfsY = 0;
  int32_t bKeepInside = 0;
  int32_t nMode = 0;  // cMsgObj::kUntilKey, kUntilEnd, kByTime
  int32_t nTime = 0;  // frames, for kByTime
  int32_t bFollow = 0;
  int32_t bHasId = 0;
  int32_t nId = 0;
  int32_t nAnchorSerial = -1;  // the anchor of positions 1 to 6
  int32_t bPauseProof = 0;
  int32_t bContinue = 0;  // follows another message: no grow-in
};

// The set-up of the "メッセージ" command's 19 parameters and text: the
// anchor serials of the executing character and player 0, the
// continuation flag.
cMsgSetup MsgSetupFromCmd(const int32_t* pParam, int nParams, const std::string& strText, int32_t nSelfSerial,
                          int32_t nHeroSerial, int32_t bContinue);

class cMsgObj : public cSceneObj {
 public:
  // kWait: the marker of a game wait, which draws nothing.
  enum : int32_t { kWait = 0, kText = 1, kCell = 2, kIcon = 3 };
  enum : int32_t { kUntilKey = 0, kUntilEnd = 1, kByTime = 2 };
  // Position kinds.
  enum : int32_t {
    kPosCentre = 0,
    kPosAboveSelf = 1,
    kPosBelowSelf = 2,
    kPosOnSelf = 3,
    kPosAboveHero = 4,
    kPosBelowHero = 5,
    kPosOnHero = 6,
    kPosScreen = 7,
    kPosScreenCentre = 8,
    kPosStage = 9,
    kPosStageCentre = 10,
  };
  static constexpr int32_t kPopupFrames = 30;

  // Takes the set-up (the text substituted first when asked), its size and,
  // for a text window, its surface: in slot nSlot when given (a replaced
  // message keeps its place), else a new slot. 0 when the surface cannot
  // be made: the main window is then asked to close.
  int Init(const cMsgSetup& setup, int nSlot = -1);
  // One frame (see the file comment): 1 when the message is over; its
  // surface is then released.
  int Update(const cSurfaceRef& target, int bPaused) override;
  // Releases the text surface (removal by a command or at the stage's end).
  void Release();
  void AddToDigest(cPlayDigest& digest) const;

  cMsgSetup m_Setup;
  std::string m_strText;  // as shown
  int32_t m_nWidth = 0;
  int32_t m_nHeight = 0;
  int32_t m_nRemain = 0;
  int32_t m_bGrowIn = 0;
  double m_dGrow = 0.0;
  cKeptPlace m_Kept;
  int32_t m_nSlot = -1;  // the text surface's slot
  int32_t m_nX = 0;      // where it was last drawn, on the screen
  int32_t m_nY = 0;

 private:
  // The text into the surface; 0 when it cannot be made.
  int Render();
  // The text drawn onto the window's surface as it is (again after a lost
  // display brought it back empty).
  void Paint();
  // The screen position of this frame; 0 when the anchor is gone.
  int Place(int32_t& x, int32_t& y);
};

// The player with the serial, else the stage's character with it; null
// for none.
cCharaBase* FindCharaBySerial(int32_t nSerial);

// The item popup: a rising cell of the item's graphic above the taker for
// 30 frames.
void ShowItemPopup(const cCharaBase& taker, int nGraphicKind, int nGraphic, int nPattern);
