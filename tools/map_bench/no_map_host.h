// The map benches' stand-in for the stage editor window: the tools run
// without undo snapshots, palette windows, cursors or data sheets.
#pragma once

#include "editor/shell/stage_map_edit.h"

class cNoMapHost : public cStageMapHost {
 public:
  void PushUndo(int) override {}
  void RefreshPalettes() override {}
  void SetWaitCursor(int) override {}
  void OpenDataSheet(int) override {}
};
