// The one-line summary of a command, as the command lists show it: the
// time part, " ◆", the kind's name, " ◆" and the kind's main settings, e.g.
// "30 ◆ ウエイト ◆" or "P-13.3? ◆ 直線移動 ◆ 前 速10 距5" (a "P-" in front:
// the command runs in parallel; a "?" after the time: derived from speed
// and distance, or not known before the game runs it).
//
// Every text is built anew from the command and the current databases,
// palettes and variable names, and never fails: parameters a command
// lacks read 0, names outside their lists are empty, a movement, shot or
// condition part the command lacks leaves its details out, and a set or
// kind outside the kind tables gives the empty text.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/cmd_kind.h"
#include "data_model/ed_cmd.h"

// A summary: (output, command); the output is replaced.
using CmdTextFn = void (*)(std::string& out, const cEdCmd& cmd);

// The pieces of a summary, each appended to the text s being built.
// "%d" of the value, "P-%d" when the command runs in parallel; values are
// brought into the 32-bit range first.
void AppendCmdTime(std::string& s, const cEdCmd& cmd, int64_t nValue);
// "%d(%d)", "P-%d(%d)" in parallel.
void AppendCmdTimePair(std::string& s, const cEdCmd& cmd, int64_t nValue, int64_t nTotal);
// The formatted text (at most 259 bytes, never cut inside a character),
// "P-" in front in parallel.
void AppendCmdTimeText(std::string& s, const cEdCmd& cmd, const char* pFormat, ...)
#if defined(__GNUC__)
    __attribute__((format(printf, 3, 4)))
#endif
    ;
// " ◆", a blank and the kind's name from the table of the command's set.
void AppendCmdKindName(std::string& s, const cEdCmd& cmd);
// " ◆".
void AppendCmdMark(std::string& s);

// The time in tenths of a second of a movement by speed (tenths of a dot a
// frame) and distance (half blocks of 16 dots, or dots with unit 1); 0.0
// at speed 0.
double CalcMoveTime(int nSpeed, int nDist, int nUnit);
// The time of a circle from the start to the end angle at a speed
// (degrees a frame); 0.0 at speed 0.
double CalcCircleTime(int nEndAngle, int nStartAngle, int nSpeed);

// The summaries of the character command kinds 1..39.
void FormatCmdWait(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveLine(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveTurn(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveCircle(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveCharge(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveHoming(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveAvoid(std::string& out, const cEdCmd& cmd);
void FormatCmdMoveCancel(std::string& out, const cEdCmd& cmd);
void FormatCmdDirection(std::string& out, const cEdCmd& cmd);
void FormatCmdJump(std::string& out, const cEdCmd& cmd);
void FormatCmdShot(std::string& out, const cEdCmd& cmd);
void FormatCmdSword(std::string& out, const cEdCmd& cmd);
void FormatCmdSummonBlock(std::string& out, const cEdCmd& cmd);
void FormatCmdSummonChara(std::string& out, const cEdCmd& cmd);
void FormatCmdSummonItem(std::string& out, const cEdCmd& cmd);
void FormatCmdFlowOp(std::string& out, const cEdCmd& cmd);
void FormatCmdStageClear(std::string& out, const cEdCmd& cmd);
void FormatCmdGameWait(std::string& out, const cEdCmd& cmd);
void FormatCmdMessage(std::string& out, const cEdCmd& cmd);
void FormatCmdWarp(std::string& out, const cEdCmd& cmd);
void FormatCmdTarget(std::string& out, const cEdCmd& cmd);
void FormatCmdStatus(std::string& out, const cEdCmd& cmd);
void FormatCmdStatus2(std::string& out, const cEdCmd& cmd);
void FormatCmdVanish(std::string& out, const cEdCmd& cmd);
void FormatCmdGetItem(std::string& out, const cEdCmd& cmd);
void FormatCmdGraphic(std::string& out, const cEdCmd& cmd);
void FormatCmdAnimeSet(std::string& out, const cEdCmd& cmd);
void FormatCmdAnime(std::string& out, const cEdCmd& cmd);
void FormatCmdEffect(std::string& out, const cEdCmd& cmd);
void FormatCmdCharaEffect(std::string& out, const cEdCmd& cmd);
void FormatCmdScrEffect(std::string& out, const cEdCmd& cmd);
void FormatCmdPicture(std::string& out, const cEdCmd& cmd);
void FormatCmdScreenColor(std::string& out, const cEdCmd& cmd);
void FormatCmdBack(std::string& out, const cEdCmd& cmd);
void FormatCmdSound(std::string& out, const cEdCmd& cmd);
void FormatCmdBgm(std::string& out, const cEdCmd& cmd);
void FormatCmdCode(std::string& out, const cEdCmd& cmd);
void FormatCmdArrange(std::string& out, const cEdCmd& cmd);
void FormatCmdLoop(std::string& out, const cEdCmd& cmd);
// Item kind 1 "フローの変更".
void FormatItemCmdFlowChange(std::string& out, const cEdCmd& cmd);

// By kind: the character set's 40 (entry 0 none) and the item set's 25
// (entry 0 none, 1 "フローの変更", k from 2 on the character kind k + 15).
extern const CmdTextFn g_CmdTextChara[kCmdKindCharaNum];
extern const CmdTextFn (&g_CmdTextItem)[kCmdKindItemNum];

// The row texts of the command lists (record-list callbacks): the flow
// page's by the character table, the item page's by the item table; the
// empty text for a kind without an entry.
void FormatCmdRow(std::string& out, int nIndex, const cEdCmd& cmd);
void ItemCmdListText(std::string& out, int nIndex, const cEdCmd& cmd);
