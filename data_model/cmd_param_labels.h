// Option labels of the integer parameters of the command kinds.
//
// A command keeps most of its settings in an array of 32-bit parameters;
// the parameter dialogs and the game's handlers read them by index, so the
// indexes below are part of the file format. Kinds whose settings live in
// the command's own members or in a movement or shot part have none.
//
// Parameters by character kind (item kind k >= 2 is character kind k + 15):
//   9  向き変更          P0 g_strDirChange
//   10 ジャンプ          P0 g_strJumpType; P1 inertia speed for the highest jump
//                        (0..200); P2 its height in hbl (1..20); P3 inertia speed
//                        for the lowest jump (0..200); P4 its height (1..20)
//   16 フローの操作      P0 g_strFlowOp; P1 g_strFlowOpTarget; P2 flow ID
//                        (g_strFlowId) when P1 is 2; P3 g_strFlowOpSubject
//   17 ステージクリア    P0 g_strStageClear; P1 stage number 1..99; P2 move the
//                        world map position (flag); P3, P4 that position 0..999;
//                        P5 force the next start position (flag); P6, P7 that
//                        position in bl 0..999; P8 g_strClearDir
//   18 ゲームウエイト    P0 time in 1/10 s, 0..999
//   19 メッセージ        P0 g_strMesPos; P1, P2 coordinates 0..16383 in the unit
//                        of P18; P3, P4 offset in dots -999..999; P5 keep on
//                        screen; P6 g_strMesTime; P7 time in 1/10 s 1..9999
//                        when P6 is 2; P8 pause; P9 variable substitution;
//                        P10 follow the screen; P11 refresh; P12 has an ID;
//                        P13 ID 0..999; P14 window; P15 erase message P13;
//                        P16 refresh interval in 1/60 s 1..9999; P17 instant;
//                        P18 g_strPosUnit
//   21 ターゲットの設定  P0 g_strTargetNo; P1 g_strTargetSet; P2 force 0..7;
//                        P3 any force; P4 g_strTargetRange; P5..P8 exclusions
//                        (self, invincible hit, invincible pass, block chara);
//                        P9 by chara ID; P10 ID 0..99; P11 by chara variable;
//                        P12 variable 1..8 (g_strCharaVar + 1); P13 value
//                        -999999..999999; P14 g_strCompare; P15 g_strTargetNone
//   22 ステータスの操作  P0 g_strOpeLeft; P1 g_strVarScope; P2 left variable
//                        (index, or chara variable 1..8 when P0 0 and P4 0);
//                        P3 g_strSubject; P4 status (g_CharaStatus for P3 0..4,
//                        g_SystemStatus for P3 5); P5 g_strCalc; P6
//                        g_strOpeRight; P7 constant; P8, P9 random bounds;
//                        P10 g_strVarScope; P11 right variable; P12
//                        g_strSubject; P13 right status; P14 percent; P15
//                        g_strPercentMode; P16 bar; P17 void if invincible;
//                        P18, P19 g_strCoordType; P20, P21 g_strGiantAnchor
//   23 ステータスの操作2 P0 g_strSubject; P1 state (g_CharaStatusFlag or
//                        g_SystemStatusFlag); P2 new value; P3 remember the
//                        position; P4 avoid being crushed
//   24 消滅              P0 g_strVanishObj; P1 force 0..7; P2 g_strVanishRange
//   25 アイテムの取得    P0 g_strPalette2; P1 item index in that palette
//   26 グラフィックの変更 P0 graphic sheet; P1 picture 1..999 (Bmp_CharaExc
//                        index for 専用bmp); P2 offset -999..999
//   27 基本アニメセットの変更 P0 AnimeSet index
//   28 アニメの実行      P0 Anime index; P1 end this animation
//   29 エフェクトの実行  P0 Effect index; P1 g_strEffectPos; P2, P3 coordinates
//                        0..16383 in the unit of P8; P4, P5 offset -999..999;
//                        P6 scale % 1..1000; P7 pause; P8 g_strPosUnit
//   30, 31 キャラ/画面エフェクトの実行 P0 CharaEffect / ScrEffect index;
//                        P1 g_strEffectRun; P2 loop
//   32 ピクチャーの表示  P0 Picture index; P1 g_strEffectPos; P2, P3
//                        coordinates in the unit of P15; P4, P5 offset; P6 in
//                        front of characters; P7 scale %; P8 g_strPicTime; P9
//                        time 1..9999 when P8 is 2; P10 pause; P11 follow the
//                        screen; P12 has an ID; P13 ID 0..999; P14 instant;
//                        P15 g_strPosUnit
//   33 画面の色を変更    P0..P2 R, G, B 0..255; P3 % 0..100; P4 restore;
//                        P5 time 0..999; P6 flash; P7 flash count 1..99
//   34 背景の変更        P0 layer 1..8; P1 g_strBackShow
//   35 効果音の再生      P0 Sound index
//   36 BGMの再生         P0 Bgm index; P1 loop
//   38 アレンジ          P0 target kind; P1 setting slot; P2 g_strCalc;
//                        P3 g_strVarScope3; P4 variable (1..8 for chara)
//   39 ループ            P0 repeat count 1..99; P1 commands repeated 1..999
// Item kind 1 フローの変更: P0 g_strFlowChange; P1 g_strFlowChangeId.
#pragma once

#include "data_model/label_table.h"

// Kind 9.
extern const cLabelTable g_strDirChange;
// Kind 10.
extern const cLabelTable g_strJumpType;
// Kind 16.
extern const cLabelTable g_strFlowOp;
extern const cLabelTable g_strFlowOpTarget;
extern const cLabelTable g_strFlowOpSubject;
// Kind 17.
extern const cLabelTable g_strStageClear;
extern const cLabelTable g_strClearDir;
// Kind 19.
extern const cLabelTable g_strMesPos;
extern const cLabelTable g_strMesTime;
// Kind 21.
extern const cLabelTable g_strTargetSet;
extern const cLabelTable g_strTargetRange;
extern const cLabelTable g_strTargetNone;
// Kind 22.
extern const cLabelTable g_strOpeLeft;
extern const cLabelTable g_strOpeRight;
extern const cLabelTable g_strVarScope;
extern const cLabelTable g_strPercentMode;
// Kind 24.
extern const cLabelTable g_strVanishObj;
extern const cLabelTable g_strVanishRange;
// Kind 25: both palettes, or the common palette alone for common entries.
extern const cLabelTable g_strPalette2;
extern const cLabelTable g_strPalette1;
// Kinds 29 and 32.
extern const cLabelTable g_strEffectPos;
// Kinds 30 and 31.
extern const cLabelTable g_strEffectRun;
// Kind 32.
extern const cLabelTable g_strPicTime;
// Kind 34.
extern const cLabelTable g_strBackShow;
// Kind 38.
extern const cLabelTable g_strVarScope3;
// Item kind 1.
extern const cLabelTable g_strFlowChange;
extern const cLabelTable g_strFlowChangeId;

// Shared by several kinds, conditions and the movement and shot parts.
// The stored character variable number is the label index + 1.
extern const cLabelTable g_strCharaVar;
extern const cLabelTable g_strCalc;
extern const cLabelTable g_strCompare;
extern const cLabelTable g_strIfNot;
extern const cLabelTable g_strTargetNo;
extern const cLabelTable g_strSubject;
extern const cLabelTable g_strCoordType;
extern const cLabelTable g_strGiantAnchor;
extern const cLabelTable g_strPosUnit;
extern const cLabelTable g_strOn;

// The label of a character variable number as stored (1..8); "" outside.
const char* CharaVarLabel(int nVarNo);
