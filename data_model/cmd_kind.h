// The two command kind tables: the character command set (40 kinds) and the
// item command set (25 kinds), each row a kind's name and the number of
// integer parameters a command of that kind carries. The kind number is
// stored in every command and picks both the editor's dialog and the game's
// handler.
//
// Item kind k from 2 on is character kind k + 15 in every respect; item kind
// 1 "フローの変更" has no character counterpart.
#pragma once

#include <array>
#include <cstdint>

// Character command kinds.
enum eCmdKind {
  kCmdNone = 0,
  kCmdWait = 1,
  kCmdMoveLine = 2,    // 直線移動
  kCmdMoveGround = 3,  // 地上折り返し移動
  kCmdMoveCircle = 4,  // 円移動
  kCmdMoveCharge = 5,  // 突撃移動
  kCmdMoveHoming = 6,  // 誘導移動
  kCmdMoveAvoid = 7,   // 画面外回避移動
  kCmdMoveCancel = 8,  // 移動の無効化
  kCmdTurn = 9,        // 向き変更
  kCmdJump = 10,
  kCmdShot = 11,
  kCmdSword = 12,
  kCmdSummonBlock = 13,
  kCmdSummonChara = 14,
  kCmdSummonItem = 15,
  kCmdFlowOp = 16,  // フローの操作
  kCmdStageClear = 17,
  kCmdGameWait = 18,
  kCmdMessage = 19,
  kCmdWarp = 20,
  kCmdTarget = 21,   // ターゲットの設定
  kCmdStatus = 22,   // ステータスの操作
  kCmdStatus2 = 23,  // ステータスの操作2
  kCmdVanish = 24,
  kCmdGetItem = 25,   // アイテムの取得
  kCmdGraphic = 26,   // グラフィックの変更
  kCmdAnimeSet = 27,  // 基本アニメセットの変更
  kCmdAnime = 28,     // アニメの実行
  kCmdEffect = 29,
  kCmdCharaEffect = 30,
  kCmdScrEffect = 31,
  kCmdPicture = 32,
  kCmdScreenColor = 33,  // 画面の色を変更
  kCmdBack = 34,         // 背景の変更
  kCmdSound = 35,
  kCmdBgm = 36,
  kCmdCode = 37,  // コードの実行
  kCmdArrange = 38,
  kCmdLoop = 39,
};

// Command sets.
enum eCmdSet : uint8_t { kCmdSetChara = 0, kCmdSetItem = 1 };

const int kCmdKindCharaNum = 40;
const int kCmdKindItemNum = 25;
// Item kind k (k >= 2) is character kind k + kItemKindOffset.
const int kItemKindOffset = 15;
const int kItemCmdFlowChange = 1;

struct cCmdKind {
  const char* m_strName;
  uint32_t m_nParamNum;
};

extern const cCmdKind g_CmdKindChara[kCmdKindCharaNum];
extern const std::array<cCmdKind, kCmdKindItemNum> g_CmdKindItem;

// The row of a kind in the table of its set, or null when set or kind lie
// outside the tables (a damaged file).
const cCmdKind* CmdKindAt(int nSet, int nKind);
// The character kind a command of this set and kind behaves as; -1 for item
// kind 1 and for anything outside the tables.
int CharaKindOf(int nSet, int nKind);

// The owned part a character kind keeps its settings in.
enum eCmdPart { kPartNone, kPartMove, kPartShot, kPartCondList };
eCmdPart CmdPartOf(int nCharaKind);
