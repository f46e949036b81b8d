// Ids the editor's code and its resource scripts share. Only #define lines:
// the resource compiler reads this file too.
#pragma once

// The empty statics that hold the focus in the framework's dialogs.
#define IDC_FOCUS_HOLDER 1006
#define IDC_FOCUS_HOLDER2 1075

// The command kind chooser: 45 buttons, 1267..1298 and 1300..1312.
#define IDD_CMD_KIND 205
#define IDC_CMD_KIND_FIRST 1267
#define IDC_CMD_KIND_LAST 1312

// The item command kind chooser (the same buttons, 24 in use) and the
// dialog of the item command "フローの変更".
#define IDD_ITEM_CMD_KIND 216
#define IDD_CMD_FLOW_CHANGE 217

// The condition kind chooser: seven buttons, 1267..1273, and the kinds'
// dialogs.
#define IDD_COND_KIND 170
#define IDD_COND_COMMON_VAR 196
#define IDD_COND_STAGE_VAR 197
#define IDD_COND_CHARA_VAR 218
#define IDD_COND_STATUS 269
#define IDD_COND_STATUS2 274
#define IDD_COND_STATUS3 275
#define IDD_COND_DISTANCE 219

// The key condition dialog of the flow page.
#define IDD_KEY_COND 204

// The parameter dialogs of the wait, movement, direction change and jump
// commands (kinds 1 to 10; kinds 7 and 8 share one class).
#define IDD_CMD_WAIT 207
#define IDD_CMD_MOVE_LINE 208
#define IDD_CMD_MOVE_TURN 259
#define IDD_CMD_MOVE_CIRCLE 260
#define IDD_CMD_MOVE_CHARGE 261
#define IDD_CMD_MOVE_HOMING 214
#define IDD_CMD_MOVE_AVOID 262
#define IDD_CMD_MOVE_CANCEL 273
#define IDD_CMD_DIRECTION 263
#define IDD_CMD_JUMP 243

// The parameter dialogs of the flow operation, stage clear and game wait
// commands (the item commands of the same names open them too).
#define IDD_CMD_FLOW_OP 225
#define IDD_CMD_STAGE_CLEAR 245
#define IDD_CMD_GAME_WAIT 244

// The parameter dialogs of the message, warp and target setting commands
// (kinds 19 to 21).
#define IDD_CMD_MESSAGE 239
#define IDD_CMD_WARP 264
#define IDD_CMD_TARGET 265

// The parameter dialogs of the status operations (the item commands of the
// same names open them too).
#define IDD_CMD_STATUS 215
#define IDD_CMD_STATUS2 266

// The parameter dialogs of the shot, sword and summon commands (kinds 11
// to 15).
#define IDD_CMD_SHOT 209
#define IDD_CMD_SWORD 224
#define IDD_CMD_SUMMON_BLOCK 258
#define IDD_CMD_SUMMON_CHARA 256
#define IDD_CMD_SUMMON_ITEM 257

// The parameter dialogs of the vanish, get-item, arrange and loop commands
// (kinds 24, 25, 38, 39; the item commands of the same names open them too).
#define IDD_CMD_VANISH 281
#define IDD_CMD_GET_ITEM 268
#define IDD_CMD_ARRANGE 279
#define IDD_CMD_LOOP 280

// The parameter dialog of the code execution command (item kind 22 too).
#define IDD_CMD_CODE 252

// The parameter dialogs of the graphic, animation, effect, picture, screen
// colour, background, sound and music commands (kinds 26 to 36; the item
// commands of the same names open them too).
#define IDD_CMD_GRAPHIC 232
#define IDD_CMD_ANIME_SET 230
#define IDD_CMD_ANIME 227
#define IDD_CMD_EFFECT 234
#define IDD_CMD_CHARA_EFFECT 213
#define IDD_CMD_SCR_EFFECT 231
#define IDD_CMD_PICTURE 233
#define IDD_CMD_SCREEN_COLOR 238
#define IDD_CMD_BACK 240
#define IDD_CMD_SOUND 228
#define IDD_CMD_BGM 229

// The editor's icon, and the stage editor window with its view (an empty
// static) and the scroll bars the framework makes for it.
#define IDI_EDITOR 103
#define IDD_STAGE_EDIT 104
#define IDC_STAGE_VIEW 1006
#define IDC_SCROLL_H 1008
#define IDC_SCROLL_V 1009
// Its menu, tool bar, status bar and accelerator table.
#define IDM_STAGE_EDIT 128
#define IDC_STAGE_TOOLBAR 124
#define IDC_STAGE_STATUS 1
#define IDA_STAGE_EDIT 105

// The page the property sheets' calibration measures.
#define IDD_SHEET_SIZE 285

// The character data sheet's pages.
#define IDD_CHARA_PAGE1 140
#define IDD_CHARA_PAGE2 200
#define IDD_CHARA_PAGE3 143
#define IDD_CHARA_PAGE4 201

// The block data editor's page.
#define IDD_BLOCK_PAGE 137

// The palette windows: the canvas and the vertical scroll bar.
#define IDD_PLT_WND 103
#define IDC_PLT_VIEW 1006
#define IDM_PLT_WND 168
#define IDM_PLT_POPUP 179

// The item data sheet's pages.
#define IDD_ITEM_PAGE1 202
#define IDD_ITEM_PAGE2 203

// The chip picker: its view is an owner-drawn static.
#define IDD_CHIP_PICK 276
#define IDC_CHIP_VIEW 1006

// The palette windows' data move dialog.
#define IDD_DATA_MOVE 138

// The character group window: 60 push-like check buttons.
#define IDD_CHARA_GROUP 271

// The stage editor window's new-stage and stage options dialogs.
#define IDD_NEW_STAGE 247
#define IDD_STAGE_OPTION 195

// The stage editor window's bitmap converter tool.
#define IDD_BMP_CONVERT 188

// The stage settings sheet's advanced pages.
#define IDD_STAGE_ADVANCED 241
#define IDD_STAGE_ADVANCED2 242
#define IDD_STAGE_BASIC 144
#define IDD_STAGE_BACK 136
