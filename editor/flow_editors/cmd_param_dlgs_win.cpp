// The editor's parameter dialogs by template. A dialog family adds its
// templates here.
#include "editor/flow_editors/cmd_arrange_loop_dlg_win.h"
#include "editor/flow_editors/cmd_code_dlg_win.h"
#include "editor/flow_editors/cmd_db_pick_dlg_win.h"
#include "editor/flow_editors/cmd_effect_pic_dlg_win.h"
#include "editor/flow_editors/cmd_flow_change_dlg_win.h"
#include "editor/flow_editors/cmd_flow_op_dlg_win.h"
#include "editor/flow_editors/cmd_message_dlg_win.h"
#include "editor/flow_editors/cmd_move_dlg_win.h"
#include "editor/flow_editors/cmd_param_dlg_win.h"
#include "editor/flow_editors/cmd_screen_color_dlg_win.h"
#include "editor/flow_editors/cmd_shot_dlg_win.h"
#include "editor/flow_editors/cmd_stage_clear_dlg_win.h"
#include "editor/flow_editors/cmd_status_dlg_win.h"
#include "editor/flow_editors/cmd_summon_dlg_win.h"
#include "editor/flow_editors/cmd_turn_jump_dlg_win.h"
#include "editor/flow_editors/cmd_vanish_item_dlg_win.h"
#include "editor/flow_editors/cmd_warp_target_dlg_win.h"
#include "resources/editor_ids.h"

// Passed as the filler to FilledRegistry in the launcher code, so it must add entries through reg.
// RegisterCmdParamDlg would go back through the very accessor that is being filled.
void AddEditorCmdParamDlgs(cDlgRegistry<CmdLauncher>& reg) {
  // Each entry instantiates OpenCmdParamDlg for one class, so the class must be complete here,
  // with its header included above, and must have the common seven-argument constructor. The
  // result is a plain function pointer, so nothing is constructed until a chooser launches the
  // dialog.
  reg.Register(IDD_CMD_WAIT, &OpenCmdParamDlg<cCmdParamDlg_Wait>);
  reg.Register(IDD_CMD_MOVE_LINE, &OpenCmdParamDlg<cCmdParamDlg_MoveLine>);
  reg.Register(IDD_CMD_MOVE_TURN, &OpenCmdParamDlg<cCmdParamDlg_MoveTurn>);
  // Derives from the same base as the other movement dialogs but needs its own entry, as launchers
  // are found by template id alone and not by class family.
  reg.Register(IDD_CMD_MOVE_CIRCLE, &OpenCmdParamDlg<cCmdParamDlg_MoveCircle>);
  reg.Register(IDD_CMD_MOVE_CHARGE, &OpenCmdParamDlg<cCmdParamDlg_MoveCharge>);
  reg.Register(IDD_CMD_MOVE_HOMING, &OpenCmdParamDlg<cCmdParamDlg_MoveHoming>);
  reg.Register(IDD_CMD_MOVE_AVOID, &OpenCmdParamDlg<cCmdParamDlg_MoveAvoid>);
  // The second template of the same class. A launch with this id runs the same launcher as the
  // line above, and the constructor compares the template id to decide which controls to bind.
  // Without this entry the look-up would give null and LaunchCmdParamDlg would return 0, as if the
  // user had cancelled.
  reg.Register(IDD_CMD_MOVE_CANCEL, &OpenCmdParamDlg<cCmdParamDlg_MoveAvoid>);
  reg.Register(IDD_CMD_DIRECTION, &OpenCmdParamDlg<cCmdParamDlg_Direction>);
  reg.Register(IDD_CMD_JUMP, &OpenCmdParamDlg<cCmdParamDlg_Jump>);
  // Also the item commands of the same names.
  reg.Register(IDD_CMD_FLOW_OP, &OpenCmdParamDlg<cCmdParamDlg_FlowOp>);
  reg.Register(IDD_CMD_STAGE_CLEAR, &OpenCmdParamDlg<cCmdParamDlg_StageClear>);
  reg.Register(IDD_CMD_GAME_WAIT, &OpenCmdParamDlg<cCmdParamDlg_GameWait>);
  // One entry serves both the character and the item command, because the key is the template and
  // both kinds use the same one.
  reg.Register(IDD_CMD_MESSAGE, &OpenCmdParamDlg<cCmdParamDlg_Message>);
  reg.Register(IDD_CMD_WARP, &OpenCmdParamDlg<cCmdParamDlg_Warp>);
  reg.Register(IDD_CMD_TARGET, &OpenCmdParamDlg<cCmdParamDlg_Target>);
  reg.Register(IDD_CMD_STATUS, &OpenCmdParamDlg<cCmdParamDlg_Status>);
  // A separate template with a class of its own, unlike the two avoid templates that share one.
  reg.Register(IDD_CMD_STATUS2, &OpenCmdParamDlg<cCmdParamDlg_Status2>);
  reg.Register(IDD_CMD_SHOT, &OpenCmdParamDlg<cCmdParamDlg_Shot>);
  reg.Register(IDD_CMD_SWORD, &OpenCmdParamDlg<cCmdParamDlg_Sword>);
  reg.Register(IDD_CMD_SUMMON_BLOCK, &OpenCmdParamDlg<cCmdParamDlg_SummonBlock>);
  reg.Register(IDD_CMD_SUMMON_CHARA, &OpenCmdParamDlg<cCmdParamDlg_SummonChara>);
  reg.Register(IDD_CMD_SUMMON_ITEM, &OpenCmdParamDlg<cCmdParamDlg_SummonItem>);
  reg.Register(IDD_CMD_VANISH, &OpenCmdParamDlg<cCmdParamDlg_Vanish>);
  reg.Register(IDD_CMD_GET_ITEM, &OpenCmdParamDlg<cCmdParamDlg_GetItem>);
  reg.Register(IDD_CMD_ARRANGE, &OpenCmdParamDlg<cCmdParamDlg_Arrange>);
  reg.Register(IDD_CMD_LOOP, &OpenCmdParamDlg<cCmdParamDlg_Loop>);
  reg.Register(IDD_CMD_CODE, &OpenCmdParamDlg<cCmdParamDlg_Code>);
  reg.Register(IDD_CMD_GRAPHIC, &OpenCmdParamDlg<cCmdParamDlg_Graphic>);
  reg.Register(IDD_CMD_ANIME_SET, &OpenCmdParamDlg<cCmdParamDlg_AnimeSet>);
  reg.Register(IDD_CMD_ANIME, &OpenCmdParamDlg<cCmdParamDlg_Anime>);
  reg.Register(IDD_CMD_EFFECT, &OpenCmdParamDlg<cCmdParamDlg_Effect>);
  reg.Register(IDD_CMD_CHARA_EFFECT, &OpenCmdParamDlg<cCmdParamDlg_CharaEffect>);
  reg.Register(IDD_CMD_SCR_EFFECT, &OpenCmdParamDlg<cCmdParamDlg_ScrEffect>);
  reg.Register(IDD_CMD_PICTURE, &OpenCmdParamDlg<cCmdParamDlg_Picture>);
  reg.Register(IDD_CMD_SCREEN_COLOR, &OpenCmdParamDlg<cCmdParamDlg_ScreenColor>);
  reg.Register(IDD_CMD_BACK, &OpenCmdParamDlg<cCmdParamDlg_Back>);
  reg.Register(IDD_CMD_SOUND, &OpenCmdParamDlg<cCmdParamDlg_Sound>);
  // The ids in this list are all different, so the order of the entries does not matter. A
  // repeated id would replace the earlier launcher, and the first dialog could no longer be
  // opened.
  reg.Register(IDD_CMD_BGM, &OpenCmdParamDlg<cCmdParamDlg_Bgm>);
  // The item command set's own kind.
  reg.Register(IDD_CMD_FLOW_CHANGE, &OpenCmdParamDlg<cCmdParamDlg_FlowChange>);
}
