// cPlayer: the player character. Like every character it acts through its
// flows; what is its own: the camera follows it, it stays inside the stage,
// it has a third hit box (against items) and the player group of the
// stage's hit ranges, its jumps may depend on how long the key is held or
// on its speed, blocks under its feet change its movement (set by the
// scene), and it can show its hit boxes and a sight overlay.
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/ed_cmd.h"
#include "game/graphics/draw_sink.h"
#include "game/objects/chara_base.h"

class cInput;

// One box of the hit-range display.
struct cHitBoxShow {
  enum : int32_t { kBody = 0, kChara = 1, kItem = 2, kShot = 3 };
  int32_t nType = kBody;
  int32_t nMode = 0;   // 0 not shown, 1 outline, 2 filled
  int32_t nColor = 0;  // palette entry
  int32_t nOfsX = 0;
  int32_t nOfsY = 0;
  int32_t nWidth = 0;
  int32_t nHeight = 0;
  int32_t nBlink = 0;  // 0 to 31
};

class cPlayer : public cCharaBase {
 public:
  // The block action that is ice.
  static constexpr int32_t kBlockIce = 3;
  // Jump kinds of "ジャンプ" parameter 0.
  enum : int32_t { kJumpFixed = 0, kJumpByKey = 1, kJumpBySpeed = 2 };

  cPlayer() = default;
  cPlayer(const cPlayer& src);
  cPlayer& operator=(const cPlayer& src);

  // --- Slots ---
  void ScaleHookX(int nNew) override;  // slot 3
  void UpdateRectX() override;         // slot 5
  void UpdateRectY() override;         // slot 6
  void CopyFromChara(const cCharaBase& src) override;
  int OnMoveX() override;                 // slot 15: camera and bounds
  int OnMoveY() override;                 // slot 16
  int MoveX() override;                   // slot 17
  int MoveY() override;                   // slot 18: 7 when fallen below the stage proper
  int RunFlows(int bDeathOnly) override;  // slot 19
  void Jump(cCmdRun* pRun) override;      // slot 20
  void AddToDigest(cPlayDigest& digest) const override;

  // Sets the player up from its palette entry (scale 0 becomes 1) at
  // (x, y).
  void Setup(int32_t nSerial, cEdChara& entry, double x, double y);
  // Body size of a movement kind from the stage's player hit ranges.
  void BodySize(int nKind, int32_t& nWidth, int32_t& nHeight, int32_t& nCellOfsX, int32_t& nCellOfsY) const;
  // A new movement kind: body and hit boxes follow; with bSave the position
  // is saved, with bRestoreLater put back once the change has run out.
  void SetMoveKind(int nKind, int bApplyScale, int bSave, int bRestoreLater);
  // 1 while the change counter runs (restoring a pending saved position
  // once); 0 when it is 0.
  int RestoreAfterChange();
  // The cell on the screen (the automatic horizontal scroll keeps whole
  // dots apart).
  void UpdateScreenRect();
  void SaveFacing() { m_nPrevDir = m_nDir; }
  void KeepStandingBlock() { m_pLandBlock = m_pFloorBlock; }
  // The touched list holds serial numbers, so that it never points at an
  // object that is gone.
  int IsNotTouching(int32_t nSerial) const;
  void ForgetTouch(int32_t nSerial);
  void Touch(int32_t nSerial) { m_vTouched.push_back(nSerial); }
  // The player's input record (entry m_byPlayerNo of g_vInput; record 0
  // when there is no such entry).
  const cInput& Input() const;

  // The four boxes of the hit-range display, largest first.
  void BuildHitBoxList();
  // The player's drawing each frame: the character, then the boxes with a
  // display mode over its cell.
  void DrawHitBoxes(const cSurfaceRef& target, int bPaused);
  // A 640 x 480 window of the sight picture centred on the player.
  void DrawSight(const cSurfaceRef& target, const cSurfaceRef& sight) const;

  // --- Fields after cCharaBase's ---
  int32_t m_nJumpKeyCount = 0;     // ticks the jump key has been held
  int32_t m_bJumpKeyReleased = 1;  // a new jump may begin
  int32_t m_bJumpDisabled = 0;     // set by the scene from the block under the feet
  double m_dSpeedFactor = 0.0;     // 4 / m
  int32_t m_bJumpRan = 0;          // a jump command ran in this flow frame
  int32_t m_nPrevDir = 0;
  int32_t m_bPosSaved = 0;
  cBodyRect m_SavedMoveRect;
  int32_t m_bRestorePending = 0;
  std::vector<int32_t> m_vTouched;  // serial numbers
  int32_t m_nBlockAction = 0;       // of the block under the feet; 3 ice
  double m_dBlockStrength = 0.0;
  int32_t m_nBlockTimer = 0;
  int32_t m_nFloorItemWait = 0;  // ticks before the block under the feet gives its item again
  int32_t m_nFrameCount = 0;     // flow frames
  cHitBox m_HitItem;             // "対アイテム"
  std::vector<cHitBoxShow> m_vHitShow;
  // "フローの変更" commands carried out at the end of the flow frame.
  std::vector<cEdCmd> m_vPendingFlowChange;
  // The play frame gives it no keys at all, or no fresh presses.
  int32_t m_bIgnoreInput = 0;
  int32_t m_bIgnoreNewPress = 0;

 protected:
  void FlowFrameScroll() override;
  void FlowFrameBegin(int bChangeEnded) override;
  int FlowFrameEndsOnRemove() const override;
  void FlowFrameBeforeRemovals() override;
  void FlowFrameAfterGroups() override;

 private:
  void CopyOwn(const cPlayer& src);
  // 1 when the current flow run's last key condition is held now.
  int JumpKeyHeld() const;
  // The jump ends: counter 0, key released, not blocked.
  void ResetJumpKey();
};

// The players of the stage; entry 0 is the one the game follows.
extern std::vector<cPlayer> g_PlayerList;
