// The command handlers the dispatch tables (cmd_table.h) call, by the
// part of the game that builds them. The flow runner's own (kinds 0, 1 and
// 39) and the slots of the shared bodies are in cmd_table.cpp; the others
// are in the cmd_*.cpp file of their kind and in the files named below.
#pragma once

#include <cstdint>
#include <list>
#include <vector>

class cCharaBase;
class cCmdRun;
class cEdCmd;

// --- Movement (character kinds 2 to 10) and their preparations ---
void CharaCmdMoveLine(cCharaBase& chara, cCmdRun& run);    // 直線移動
void CharaCmdMoveGround(cCharaBase& chara, cCmdRun& run);  // 地上折り返し移動
void CharaCmdMoveCircle(cCharaBase& chara, cCmdRun& run);  // 円移動
void CharaCmdMoveCharge(cCharaBase& chara, cCmdRun& run);  // 突撃移動
void CharaCmdMoveHoming(cCharaBase& chara, cCmdRun& run);  // 誘導移動
void CharaCmdMoveAvoid(cCharaBase& chara, cCmdRun& run);   // 画面外回避移動
void CharaCmdMoveCancel(cCharaBase& chara, cCmdRun& run);  // 移動の無効化
void CharaCmdTurn(cCharaBase& chara, cCmdRun& run);        // 向き変更
void CharaCmdJump(cCharaBase& chara, cCmdRun& run);        // ジャンプ
void PrepMoveCircle(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd);
void PrepMoveHoming(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd);
void PrepJump(cCharaBase& chara, cCmdRun& run, cEdCmd& cmd);

// --- Shots, sword and summons (character kinds 11 to 15) ---
void CharaCmdShot(cCharaBase& chara, cCmdRun& run);
void CharaCmdSword(cCharaBase& chara, cCmdRun& run);
void CharaCmdSummonBlock(cCharaBase& chara, cCmdRun& run);
void CharaCmdSummonChara(cCharaBase& chara, cCmdRun& run);
void CharaCmdSummonItem(cCharaBase& chara, cCmdRun& run);

// --- Flow and stage commands ---
void CharaCmdFlowOp(cCharaBase& chara, cCmdRun& run);  // フローの操作 (16)
// Item kind 1 "フローの変更"; bDeferred: replayed by the player's flow frame.
void CmdFlowChange(cCharaBase& chara, cEdCmd& cmd, int bDeferred);
// The bodies shared by character kinds 17 to 38 and item kinds 2 to 23.
int32_t CmdStageClear(cCharaBase& chara, cEdCmd& cmd);  // 1
void CmdGameWait(cCharaBase& chara, cEdCmd& cmd);
// bContinue: the run's message-wait flag, or the item list's message flag.
void CmdMessage(cCharaBase& chara, cEdCmd& cmd, int32_t bContinue);
// bStatus: set by the status commands; 1 after a screen-coordinate warp.
int CmdWarp(cCharaBase& chara, cEdCmd& cmd, int bStatus);
void CmdTarget(cCharaBase& chara, cEdCmd& cmd);
void CmdVanish(cCharaBase& chara, cEdCmd& cmd);
void CmdGetItem(cCharaBase& chara, cEdCmd& cmd);

// --- Status, code and arrange (status_cmd.cpp, code_exec.cpp, arrange.cpp) ---
void CmdStatus(cCharaBase& chara, cEdCmd& cmd);
void CmdStatus2(cCharaBase& chara, cEdCmd& cmd);
void CmdCode(cCharaBase& chara, cEdCmd& cmd);  // コードの実行
void CmdArrange(cCharaBase& chara, cEdCmd& cmd);
// The pending arranges of a flow run applied to the command that begins.
void ApplyArrange(cEdCmd& cmd, cCharaBase& chara, const std::list<std::vector<int32_t>>& lArrange);
// The pending item arranges of the character that takes an item applied to
// the next command of the list, then emptied.
void ApplyItemArranges(cCharaBase& chara, cEdCmd& cmd);

// --- Presentation ---
void CmdGraphic(cCharaBase& chara, cEdCmd& cmd);   // グラフィックの変更
void CmdAnimeSet(cCharaBase& chara, cEdCmd& cmd);  // 基本アニメセットの変更
void CmdAnime(cCharaBase& chara, cEdCmd& cmd);     // アニメの実行
void CmdEffect(cCharaBase& chara, cEdCmd& cmd);
void CmdCharaEffect(cCharaBase& chara, cEdCmd& cmd);
void CmdScrEffect(cCharaBase& chara, cEdCmd& cmd);
void CmdPicture(cCharaBase& chara, cEdCmd& cmd);
void CmdScreenColor(cCharaBase& chara, cEdCmd& cmd);
void CmdBack(cCharaBase& chara, cEdCmd& cmd);  // 背景の変更
void CmdSound(cCharaBase& chara, cEdCmd& cmd);
void CmdBgm(cCharaBase& chara, cEdCmd& cmd);
