// Ids the world map editor's code and its resource script share. Only
// #define lines: the resource compiler reads this file too.
#pragma once

// The world map editor window: the view, both scroll bars (1008, 1009 as
// every dialog's own), its menu, tool bar and status bar.
#define IDD_WORLD_MAP_EDIT 152
#define IDC_WORLD_VIEW 1006
#define IDM_WORLD_MAP_EDIT 155
#define IDC_WORLD_TOOLBAR 132
#define IDC_WORLD_STATUS 1
// The event popup (submenu 0).
#define IDM_WORLD_EVENT_POPUP 163

// The world map settings dialog.
#define IDD_WORLD_BACK 153

// The world map chip palette: the view (IDC_WORLD_VIEW), the vertical
// scroll bar and a status bar.
#define IDD_WORLD_CHIP_PLT 154

// The world map event palette.
#define IDD_WORLD_EVENT_PLT 158

// The world map event dialog.
#define IDD_WORLD_EVENT 161
