/*
 * Holds the names and parameter counts of both command sets and answers questions about a kind
 * number. The item table is derived from the character table at compile time, and CharaKindOf
 * makes the same shift at run time, so the two must agree. CmdPartOf expects a character kind, as
 * CharaKindOf returns it.
 */
#include "data_model/cmd_kind.h"

// The row position is the kind number, so the rows must follow eCmdKind.
constexpr cCmdKind g_CmdKindChara[kCmdKindCharaNum] = {
    {"", 0},
    {"ウエイト", 0},
    {"直線移動", 0},
    {"地上折り返し移動", 0},
    {"円移動", 0},
    {"突撃移動", 0},
    {"誘導移動", 0},
    {"画面外回避移動", 0},
    {"移動の無効化", 0},
    {"向き変更", 1},
    {"ジャンプ", 5},
    {"ショット", 0},
    {"ソード", 0},
    {"ブロック召喚", 0},
    {"キャラ召喚", 0},
    {"アイテム召喚", 0},
    {"フローの操作", 4},
    {"ステージクリア", 9},
    {"ゲームウエイト", 1},
    {"メッセージ", 19},
    {"ワープ", 0},
    {"ターゲットの設定", 16},
    {"ステータスの操作", 22},
    {"ステータスの操作2", 5},
    {"消滅", 3},
    {"アイテムの取得", 2},
    {"グラフィックの変更", 3},
    {"基本アニメセットの変更", 1},
    {"アニメの実行", 2},
    {"エフェクトの実行", 9},
    {"キャラエフェクトの実行", 3},
    {"画面エフェクトの実行", 3},
    {"ピクチャーの表示", 16},
    {"画面の色を変更", 8},
    {"背景の変更", 2},
    {"効果音の再生", 1},
    {"BGMの再生", 2},
    {"コードの実行", 0},
    {"アレンジ", 5},
    {"ループ", 2},
};

// Item kind 1 is its own; every later item kind is a character kind.
constexpr std::array<cCmdKind, kCmdKindItemNum> MakeItemKinds() {
  std::array<cCmdKind, kCmdKindItemNum> a{};
  a[0] = g_CmdKindChara[kCmdNone];
  a[kItemCmdFlowChange] = cCmdKind{"フローの変更", 2};
  // Item kind 2 copies character kind 17, and the last, 24, copies 39, the end of that table.
  for (int k = 2; k < kCmdKindItemNum; ++k) a[k] = g_CmdKindChara[k + kItemKindOffset];
  return a;
}

constexpr std::array<cCmdKind, kCmdKindItemNum> g_CmdKindItem = MakeItemKinds();

const cCmdKind* CmdKindAt(int nSet, int nKind) {
  if (nSet == kCmdSetChara && nKind >= 0 && nKind < kCmdKindCharaNum) return &g_CmdKindChara[nKind];
  if (nSet == kCmdSetItem && nKind >= 0 && nKind < kCmdKindItemNum) return &g_CmdKindItem[nKind];
  return nullptr;
}

int CharaKindOf(int nSet, int nKind) {
  if (CmdKindAt(nSet, nKind) == nullptr) return -1;
  if (nSet == kCmdSetChara) return nKind;
  // Kind 0 is the same in both sets and is not shifted.
  if (nKind == kCmdNone) return kCmdNone;
  return nKind > kItemCmdFlowChange ? nKind + kItemKindOffset : -1;
}

eCmdPart CmdPartOf(int nCharaKind) {
  // The range tests rely on the order of eCmdKind; kCmdWarp lies apart and is named by itself.
  if ((nCharaKind >= kCmdMoveLine && nCharaKind <= kCmdMoveCancel) || nCharaKind == kCmdWarp)
    return kPartMove;
  if (nCharaKind >= kCmdShot && nCharaKind <= kCmdSummonItem) return kPartShot;
  if (nCharaKind == kCmdFlowOp) return kPartCondList;
  return kPartNone;
}
