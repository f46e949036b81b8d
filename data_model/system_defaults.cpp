/*
 * Builds the starting contents of the system data's arrays, one function per array, each returning
 * a new vector by value so that callers share no state. Small local helpers fill single menu
 * entries, status items and number settings, and the functions list them in the order in which the
 * arrays are indexed. The lengths are written out here and have to agree with the size constants
 * of cSystemData, such as 25 for kStockCount.
 */
#include "data_model/system_defaults.h"

namespace {

// The constructor taking a text runs cCmd::Init() first, so each entry starts out enabled.
std::vector<cCmd> Menu(std::initializer_list<const char*> texts) {
  std::vector<cCmd> v;
  for (const char* pText : texts) v.emplace_back(pText);
  return v;
}

cSysParam StatusItem(const char* pText, uint32_t nDigits) {
  cSysParam item;
  item.m_bShow = 1;
  item.m_bShowSymbol = 1;
  item.m_strText = pText;
  item.m_nDigits = nDigits;
  return item;
}

cSysOption NumberOption(const char* pKey, uint32_t nValue) {
  cSysOption option;
  option.SetNumber(pKey, nValue);
  return option;
}

}  // namespace

std::vector<uint8_t> DefaultStock() {
  std::vector<uint8_t> v(25, 0);
  for (int i : {0, 1, 13, 14, 16, 17, 19, 20, 21}) v[i] = 1;
  return v;
}

std::vector<uint8_t> DefaultStockReset() {
  std::vector<uint8_t> v(25, 0);
  v[11] = 1;
  v[12] = 1;
  return v;
}

std::vector<cSysParam> DefaultStatus() {
  return {StatusItem("スコア", 4), StatusItem("スコア", 3), StatusItem("HP", 0), StatusItem("SP", 0),
          StatusItem("人", 2)};
}

std::vector<int32_t> DefaultLives() {
  return {5, 5, 5, 99};
}

std::vector<int32_t> DefaultLivesInfinite() {
  return {1, 1, 1, 1};
}

// Modes 0 to 2 rank with all five values recorded; mode 3, test play, keeps the zero flags its
// constructor assigned.
std::vector<cSysFlagSet> DefaultRanking() {
  std::vector<cSysFlagSet> v(4);
  for (int nMode = 0; nMode < 3; ++nMode) {
    v[nMode].m_bRanking = 1;
    v[nMode].m_bbItem.assign(cSysFlagSet::kItemCount, 1);
  }
  return v;
}

// A term is known by its position, and Upgrade() inserts at fixed positions for older files: 8 and
// 9, for example, are the remaining HP and SP.
std::vector<std::string> DefaultTerms() {
  return {"ワールド",
          "ステージ",
          "スコア",
          "ハイスコア",
          "トータルスコア",
          "スコア",
          "残り時間",
          "クリア時間",
          "残りHP",
          "残りSP",
          "ステージに挑む",
          "やっぱりやめる",
          "セーブする",
          "やっぱりやめる",
          "オートセーブＯＮ",
          "オートセーブＯＦＦ",
          "保存先が不明です！一度は「セーブ」して下さい！",
          "タイトルへ戻る",
          "やっぱりやめる",
          "しゅうりょう",
          "つづける",
          "リトライ",
          "",  // the pause menu's way back to the map; files before 756 name it
          "リトライ",
          "マップへ戻る",
          "Vキーでジャンルの切り替え",
          "スペースキーでタイトルへ戻る",
          "スペースキーで終了",
          "F3キーでランキングへ登録"};
}

std::vector<std::string> DefaultSounds() {
  return std::vector<std::string>(17);
}

std::vector<int32_t> DefaultBgm() {
  return {0, 0, 0, 0};
}

std::vector<uint8_t> DefaultBgmLoop() {
  return {1, 1, 1, 1};
}

std::vector<cCmd> DefaultTitleMenu() {
  return Menu({"はじめから", "つづきから", "チャレンジ", "フリー", "リプレイ", "オプション", "しゅうりょう"});
}

std::vector<cCmd> DefaultMapMenu() {
  return Menu({"セーブ", "オートセーブ", "もどる", "タイトルへ"});
}

std::vector<cCmd> DefaultOptionMenu() {
  // Entry 0 is the colour entry, but a new system data names the entries
  // from "BGM" on starting at 0 and leaves the last one without a caption.
  return Menu({"BGM", "SE", "ランキング登録", "ランキング登録名", "もどる", ""});
}

std::vector<std::string> DefaultRankKinds() {
  return {"手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）",
          "自動登録（登録名固定）"};
}

std::vector<cSysOption> DefaultIniOptions() {
  std::vector<cSysOption> v = {
      NumberOption("Direct3D", 2),        NumberOption("WindowMode", 0),      NumberOption("Bpp", 0),
      NumberOption("VSync", 2),           NumberOption("D3D_FontCache", 0),   NumberOption("DD_FontCache", 1),
      NumberOption("DD_VideoStretch", 0), NumberOption("ShowFps", 1),         cSysOption(),
      NumberOption("English", 0),         NumberOption("Midi_DirectMusic", 1)};
  // Entry 8 is the one text setting; the list above holds its place with an empty option so that
  // the later entries stay at 9 and 10, where Upgrade() writes them.
  v[8].SetString("FreeStage", "");
  return v;
}
