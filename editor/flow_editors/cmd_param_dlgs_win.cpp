// The editor's parameter dialogs by template. A dialog family adds its
// templates here.
#include "editor/flow_editors/cmd_param_dlg_win.h"

void AddEditorCmdParamDlgs(cDlgRegistry<CmdLauncher>& reg) {
  (void)reg;
}
