// The stage editor window's map view: the mouse, wheel and keys of the map,
// its idle step and its painting, and the map tools. Until the map tools
// are built the view takes no input and the view control paints itself.
#include "editor/shell/stage_edit_wnd_win.h"

void cStageEditWnd::InstallMapTools() {}

void cStageEditWnd::OnMouse(UINT) {}

void cStageEditWnd::OnKeyDown(WPARAM) {}

void cStageEditWnd::OnWheel(WPARAM) {}

void cStageEditWnd::OnIdle() {}

void cStageEditWnd::OnPaint() {}
