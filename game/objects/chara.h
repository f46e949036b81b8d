// cChara: every character of a stage that is not the player (enemies and
// the other placed or summoned characters): its set-up from a palette entry
// and the stage's hit ranges, its rectangles and moves with their removal
// codes, the jump command, activation once it has come on screen, and the
// icon of the item it drops when defeated.
#pragma once

#include <cstdint>
#include <vector>

#include "game/graphics/draw_sink.h"
#include "game/objects/chara_base.h"
#include "game/objects/item.h"

class cChara : public cCharaBase {
 public:
  // Extra codes of the moves: removed (4, x at the extended area's edge;
  // 8, a flyer at its top or bottom) or fallen below the stage proper (7).
  enum : int { kMoveGone = 4, kMoveFallen = 7, kMoveGoneY = 8 };
  // Period and hidden part of the carried item's icon, in drawn frames.
  static constexpr int32_t kIconPeriod = 96;
  static constexpr int32_t kIconHidden = 64;

  cChara() = default;
  // A copy; with bScratch a scratch copy, which links to nobody.
  cChara(const cChara& src, int bScratch);

  // --- Slots ---
  void ScaleHookX(int nNew) override;  // slot 3
  void UpdateRectX() override;         // slot 5
  void UpdateRectY() override;         // slot 6
  void CopyFromChara(const cCharaBase& src) override;
  cItem* GetDropItem() override;  // slot 14
  int OnMoveX() override;         // slot 15
  int OnMoveY() override;         // slot 16
  int MoveX() override;           // slot 17
  int MoveY() override;           // slot 18
  // Slot 19: the flow frame; 1 when the character has died or is to be
  // removed.
  int RunFlows(int bDeathOnly) override;
  void Jump(cCmdRun* pRun) override;  // slot 20
  void AddToDigest(cPlayDigest& digest) const override;

  // Sets the character up from a palette entry (its scale 0 becomes 1)
  // around (x, y), the centre of its placement cell: body and hit boxes
  // from the stage's enemy hit ranges, the drop item copied (or none), the
  // start animation and the flows.
  void Setup(int32_t nSerial, cEdChara& entry, const cItem* pDropItem, double x, double y, int16_t sClone);
  // Onto a stage cell, the palette scale applied (placed characters).
  void SetCellPos(int nColumn, int nRow);
  using cCharaBase::SetCellPos;
  // Activation, each tick in this order: 1 when on screen (setting the
  // character's group mark in vMarks); 1 when the character acts this tick.
  int TestOnScreen(std::vector<uint8_t>& vMarks);
  int TestActive(const std::vector<uint8_t>& vMarks);
  // The icon of the drop item over the character, in the last 32 frames of
  // every 96.
  void DrawItemIcon(const cSurfaceRef& target);

  // --- Fields after cCharaBase's ---
  int32_t m_bOnScreenAct = 0;  // on screen for activation this tick
  int32_t m_bActiveTick = 0;   // acts this tick
  cItem m_DropItem;
  int32_t m_nIconTimer = 0;  // 0 to 95
  int32_t m_bSkipX = 0;      // axes left out of the on-screen test
  int32_t m_bSkipY = 0;
  int32_t m_bActivated = 0;

 private:
  // The cChara fields of another character.
  void CopyOwn(const cChara& src);
};
