// What the data, palette and flow editors ask of the stage editor window:
// one small interface, which the stage editor window implements and puts in
// place while it exists. Until then (and in tests that leave it out) the
// calls reach a host that does nothing; tests put a recorder in place.
#pragma once

#include <cstdint>

class iStageEditHost {
 public:
  virtual ~iStageEditHost() = default;
  // One undo snapshot of the masked stage layers (1 blocks, 2 characters,
  // 4 items, 7 all).
  virtual void PushUndo(int nMask) = 0;
  // A data sheet of the kind closed (OK or Cancel): windows enabled again,
  // palettes and stage refreshed, the opener activated.
  virtual void ApplyBlockData() = 0;
  virtual void ApplyCharaData() = 0;
  virtual void ApplyItemData() = 0;
  // The database window closed: palettes and stage checked against it.
  virtual void OnDatabaseChanged() = 0;
  // Redraws the stage view.
  virtual void Repaint() = 0;
  // A command a palette window passes on (40003, 40004, 40005, 40006,
  // 40010, 40011, 40133).
  virtual void ForwardCommand(uint16_t wId) = 0;
  // Space pressed in a palette window.
  virtual void OnSpaceKey() = 0;
};

// The host in place, or one that does nothing.
iStageEditHost& StageEditHost();
// Puts a host in place (null: none); the one it replaces.
iStageEditHost* SetStageEditHost(iStageEditHost* pHost);
