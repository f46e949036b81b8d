// The system data file: its bytes, its defaults, arrays brought to their
// sizes, music indexes checked and the conditional save.
#include "data_model/system_data.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <new>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/globals.h"
#include "data_model/system_labels.h"
#include "tests/data_model/system_bytes.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::Base;
using qvtest::Cmds;
using qvtest::Flags;
using qvtest::Ints;
using qvtest::Rankings;
using qvtest::ReadFileBytes;
using qvtest::Str;
using qvtest::Strs;
using qvtest::SysArrays;
using qvtest::SysBase;
using qvtest::SysMember;
using qvtest::SysMembers;
using qvtest::TempDir;
using qvtest::U32;
using qvtest::WriteFileBytes;

// The fixture's tests share one global, the music list in g_Database, so it is copied before a
// test and put back after it. dir_ is a member and therefore exists before SetUp runs, which lets
// SetUp create its files once the temporary directory is there.
class SystemDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The version is shared by all serialized classes. The byte checks below rely on it, as they
    // expect files to begin with 896.
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    savedBgm_ = g_Database.m_vBgm;
    // Three entries make 0, 1 and 2 the valid music indexes. The tests use 3 as the first one past
    // the end.
    g_Database.m_vBgm.resize(3);
    // SaveFile works on data/System.dat, so the folder is made here for SaveFileOnlyOld.
    std::filesystem::create_directory("data");
  }
  // Without this the three-entry list would stay in g_Database for tests of other fixtures running
  // in the same process.
  void TearDown() override { g_Database.m_vBgm = savedBgm_; }
  TempDir dir_;
  std::vector<cBgm> savedBgm_;
};

// A table row points to a member of either 8 or 32 bits, and the 8-bit pointer is looked at first.
// A row with both pointers null would dereference a null member pointer, so callers have to skip
// such rows.
uint32_t ValueOf(const cSystemData& s, const SysMember& m) {
  return m.p8 != nullptr ? s.*m.p8 : s.*m.p32;
}

// Compares the numbers with the defaults in the member table. Rows without a member pointer have
// nothing to compare, and the title is checked apart because ValueOf handles numbers only.
void ExpectDefaults(const cSystemData& s) {
  for (const SysMember& m : SysMembers()) {
    if (m.p32 == nullptr && m.p8 == nullptr) continue;
    EXPECT_EQ(ValueOf(s, m), m.nDefault) << m.pName;
  }
  EXPECT_EQ(s.m_strTitle, "");
}

// The 29 terms in file order, so an index here is also the index in m_strTerm. Entry 22 is empty
// in new data, although files from before 756 get a text there when they are upgraded.
const std::vector<std::string> kTerms = {"ワールド",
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
                                         "",
                                         "リトライ",
                                         "マップへ戻る",
                                         "Vキーでジャンルの切り替え",
                                         "スペースキーでタイトルへ戻る",
                                         "スペースキーで終了",
                                         "F3キーでランキングへ登録"};

// The appended data of a new system data, written out by hand.
std::string DefaultArrayBytes() {
  // Base writes one record without a count in front of the list, so the number of options is put
  // here by hand and has to match the rows of kIni.
  std::string strIni = U32(11);
  const std::pair<const char*, uint32_t> kIni[] = {
      {"Direct3D", 2},        {"WindowMode", 0},      {"Bpp", 0},     {"VSync", 2},     {"D3D_FontCache", 0},
      {"DD_FontCache", 1},    {"DD_VideoStretch", 0}, {"ShowFps", 1}, {"FreeStage", 0}, {"English", 0},
      {"Midi_DirectMusic", 1}};
  // FreeStage is the one option marked as a text; the other ten carry 0 in that field and a number
  // as their default.
  for (const auto& e : kIni)
    strIni += Base({std::string(e.first) == "FreeStage" ? 1u : 0u, e.second}, {e.first, ""});
  // The first three rankings are on with all five items, the fourth is off with none.
  const std::vector<uint8_t> kNoItem(5, 0), kAllItems(5, 1);
  // The order of these pieces is the order in the file: stock flags, stock resets, status items,
  // lives, infinite lives, rankings, terms, 17 sounds, music, music loops, the title, map and
  // option menus, ranking kinds and the options. Swapping two pieces fails the byte check even if
  // their contents are right.
  return Flags({1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0}) +
         Flags({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}) + U32(5) +
         Base({1, 1, 4, 0, 0, 0}, {"スコア"}) + Base({1, 1, 3, 0, 0, 0}, {"スコア"}) +
         Base({1, 1, 0, 0, 0, 0}, {"HP"}) + Base({1, 1, 0, 0, 0, 0}, {"SP"}) +
         Base({1, 1, 2, 0, 0, 0}, {"人"}) + Ints({5, 5, 5, 99}) + Ints({1, 1, 1, 1}) +
         Rankings({{1, kAllItems}, {1, kAllItems}, {1, kAllItems}, {0, kNoItem}}) + Strs(kTerms) +
         Strs(std::vector<std::string>(17)) + Ints({0, 0, 0, 0}) + Flags({1, 1, 1, 1}) +
         Cmds({{1, "はじめから"},
               {1, "つづきから"},
               {1, "チャレンジ"},
               {1, "フリー"},
               {1, "リプレイ"},
               {1, "オプション"},
               {1, "しゅうりょう"}}) +
         Cmds({{1, "セーブ"}, {1, "オートセーブ"}, {1, "もどる"}, {1, "タイトルへ"}}) +
         Cmds({{1, "BGM"},
               {1, "SE"},
               {1, "ランキング登録"},
               {1, "ランキング登録名"},
               {1, "もどる"},
               {1, ""}}) +
         Strs({"手動登録（登録名入力）", "手動登録（登録名固定）", "自動登録（登録名入力）",
               "自動登録（登録名固定）"}) +
         strIni;
}

// Checks the members first and then the whole file, so a wrong default shows up under its member
// name and not just as a difference somewhere in a long string.
TEST_F(SystemDataTest, NewSystemDataFileBytes) {
  cSystemData s;
  ExpectDefaults(s);
  ASSERT_EQ(s.Save("System.dat"), 1);
  EXPECT_EQ(ReadFileBytes("System.dat"),
            U32(896) + SysBase(896, [](const SysMember& m) { return m.nDefault; }) + DefaultArrayBytes());
}

// Changes one value in many kinds of member, often at the last index, such as sound 16 of 17 or
// ranking 3 of 4, where a length that is off by one would lose it.
TEST_F(SystemDataTest, RoundTrip) {
  cSystemData s;
  s.m_strTitle = "ゲーム";
  s.m_byKeyGreen = 177;
  s.m_bOld890Code = 1;
  s.m_strTerm[3] = "点";
  s.m_strSound[16] = "wave\\rank.wav";
  // 2 is the highest index the three-entry music list allows; 3 would be turned into 0 while
  // saving and the check further down would fail.
  s.m_nnBgm[1] = 2;
  s.m_vOptionMenu[5].m_bEnable = 0;
  s.m_vRanking[3].m_bbItem[2] = 1;
  s.m_vIniOption[8].m_strDefault = "data\\lumd\\Open.lumd_896";
  ASSERT_EQ(s.Save("System.dat"), 1);
  cSystemData t;
  ASSERT_EQ(t.Load("System.dat"), 1);
  // Saving the loaded copy and comparing the bytes also covers the stored members that have no
  // check of their own below.
  ASSERT_EQ(t.Save("again.dat"), 1);
  EXPECT_EQ(ReadFileBytes("System.dat"), ReadFileBytes("again.dat"));
  EXPECT_EQ(t.m_strTitle, "ゲーム");
  EXPECT_EQ(t.m_strTerm[3], "点");
  EXPECT_EQ(t.m_nnBgm[1], 2);
  EXPECT_EQ(t.m_vIniOption[8].m_strDefault, "data\\lumd\\Open.lumd_896");
}

// Filling the memory with 0xAB makes a member the constructor forgot stand out: a 32-bit one would
// read 0xABABABAB. Version 0 shows that the constructors do not depend on SetSerialVersion having
// been called.
TEST_F(SystemDataTest, UsableBeforeStartUp) {
  // Built before start-up sets the serializer's version, over dirty memory.
  cSerial::m_dwVersion = 0;
  // A plain char array has no alignment guarantee beyond one byte, and placement new needs storage
  // aligned for the class.
  alignas(cSystemData) unsigned char buf[sizeof(cSystemData)];
  std::memset(buf, 0xAB, sizeof buf);
  // Written without parentheses on purpose of the test: empty parentheses can zero the memory
  // first for some classes, which would wipe out the 0xAB pattern.
  cSystemData* p = new (buf) cSystemData;
  cSerial::SetSerialVersion(896, 0);
  ExpectDefaults(*p);
  // An object made by placement new is not destroyed with its buffer, so the destructor is called
  // by hand to release its strings and vectors.
  p->~cSystemData();

  cSerial::m_dwVersion = 0;
  alignas(cEdWorldMap) unsigned char mapBuf[sizeof(cEdWorldMap)];
  std::memset(mapBuf, 0xAB, sizeof mapBuf);
  cEdWorldMap* pMap = new (mapBuf) cEdWorldMap;
  cSerial::SetSerialVersion(896, 0);
  // at() throws if the default template or its page is missing, so the test fails there and does
  // not read beyond an empty vector.
  const cEdWorldEntry& page = pMap->m_vTemplate.at(0).m_vEntry.at(0);
  EXPECT_EQ(page.m_nCondScore, 0);
  EXPECT_EQ(page.m_bVariation, 0u);
  EXPECT_EQ(page.m_nVarValue, 0);
  pMap->~cEdWorldMap();
}

// Gives the stored form of a record without touching the disk. The record is not const because
// Write may change it: system data resets bad music indexes while writing.
std::string MemoryBytes(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

// Nothing in this program changes the global objects.
TEST_F(SystemDataTest, GlobalObjectsHoldTheirDefaults) {
  // The copies are written, not the globals, so mending done by Write cannot alter the objects
  // under test.
  cSystemData sys = g_SystemData;
  cSystemData freshSys;
  EXPECT_EQ(MemoryBytes(sys), MemoryBytes(freshSys));
  cEdWorldMap map = g_WorldMap;
  cEdWorldMap freshMap;
  EXPECT_EQ(MemoryBytes(map), MemoryBytes(freshMap));
}

TEST_F(SystemDataTest, NewSystemDataArrays) {
  cSystemData s;
  EXPECT_EQ(s.m_strTerm, kTerms);
  EXPECT_EQ(s.m_vIniOption.size(), 11u);
  EXPECT_EQ(s.m_vIniOption[8].m_bText, 1u);
  EXPECT_EQ(s.m_vIniOption[8].m_strKey, "FreeStage");
  EXPECT_EQ(s.m_vIniOption[10].m_strKey, "Midi_DirectMusic");
  // The 122 font names have the indexes 0 to 121. Asking for 122 gives an empty text, so a font
  // index one past the end still yields a usable string.
  EXPECT_EQ(g_strFontName.Count(), 122);
  EXPECT_STREQ(g_strFontName.At(static_cast<int>(s.m_nFont)), "ＭＳ Ｐゴシック");
  EXPECT_STREQ(g_strFontName.At(121), "Sydnie");
  EXPECT_STREQ(g_strFontName.At(122), "");
  EXPECT_EQ(g_strDepthDD.Count(), 3);
  EXPECT_EQ(g_strDepthD3D.Count(), 2);
}

// Stores arrays that are too short, too long or empty. Missing entries at the end are filled with
// the defaults of the same index, extra ones are cut off, and an empty number array leaves the
// defaults already in memory.
TEST_F(SystemDataTest, ShortArraysArePaddedAndLongOnesTrimmed) {
  SysArrays a;
  a.stock = Flags({9, 9, 9});
  a.stockReset = Flags(std::vector<uint8_t>(30, 9));
  a.status = U32(1) + Base({0, 0, 7, 0, 0, 0}, {"x"});
  a.lives = Ints({3});
  a.livesInf = U32(0);  // an empty number array keeps what it held
  // The item lists have their own length rule: two items grow to five with zeros and seven are cut
  // to five. The third and fourth rankings are absent and come from the defaults.
  a.ranking = Rankings({{0, {1, 1}}, {0, {1, 1, 1, 1, 1, 1, 1}}});
  a.term = Strs({"a", "b", "c"});
  a.sound = Strs(std::vector<std::string>(20, "s"));
  a.bgm = Ints({2});
  a.bgmLoop = Flags({0});
  a.title = Cmds({{0, "t"}});
  // Nine entries are cut to six, so index 5 keeps the stored text and not the empty default.
  a.option = Cmds(std::vector<std::pair<uint32_t, std::string>>(9, {0, "o"}));
  a.rankKind = Strs({"k"});
  a.ini = qvtest::IniNumbers({{"Direct3D", 1}});
  WriteFileBytes("System.dat",
                 U32(896) + SysBase(896, [](const SysMember& m) { return m.nDefault; }) + a.Bytes(896));
  cSystemData s;
  ASSERT_EQ(s.Load("System.dat"), 1);
  // The padding is taken by position and is not plain zero: indexes 13 and 14 are 1 because the
  // defaults hold 1 there.
  EXPECT_EQ(s.m_bbStock, (std::vector<uint8_t>{9, 9, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                               1, 1, 0, 1, 1, 0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(s.m_bbStockReset, std::vector<uint8_t>(25, 9));
  ASSERT_EQ(s.m_vStatus.size(), 5u);
  EXPECT_EQ(s.m_vStatus[0].m_strText, "x");
  EXPECT_EQ(s.m_vStatus[4].m_strText, "人");
  EXPECT_EQ(s.m_nnLives, (std::vector<int32_t>{3, 5, 5, 99}));
  EXPECT_EQ(s.m_nnLivesInfinite, (std::vector<int32_t>{1, 1, 1, 1}));
  ASSERT_EQ(s.m_vRanking.size(), 4u);
  EXPECT_EQ(s.m_vRanking[0].m_bbItem, (std::vector<uint8_t>{1, 1, 0, 0, 0}));
  EXPECT_EQ(s.m_vRanking[1].m_bbItem, (std::vector<uint8_t>{1, 1, 1, 1, 1}));
  EXPECT_EQ(s.m_vRanking[2].m_bRanking, 1u);
  EXPECT_EQ(s.m_vRanking[3].m_bRanking, 0u);
  ASSERT_EQ(s.m_strTerm.size(), 29u);
  EXPECT_EQ(s.m_strTerm[2], "c");
  EXPECT_EQ(s.m_strTerm[3], "ハイスコア");
  EXPECT_EQ(s.m_strSound, std::vector<std::string>(17, "s"));
  EXPECT_EQ(s.m_nnBgm, (std::vector<int32_t>{2, 0, 0, 0}));
  EXPECT_EQ(s.m_bbBgmLoop, (std::vector<uint8_t>{0, 1, 1, 1}));
  ASSERT_EQ(s.m_vTitleMenu.size(), 7u);
  EXPECT_EQ(s.m_vTitleMenu[0].m_bEnable, 0u);
  EXPECT_EQ(s.m_vTitleMenu[6].m_strText, "しゅうりょう");
  ASSERT_EQ(s.m_vMapMenu.size(), 4u);
  EXPECT_EQ(s.m_vMapMenu[3].m_strText, "タイトルへ");
  ASSERT_EQ(s.m_vOptionMenu.size(), 6u);
  EXPECT_EQ(s.m_vOptionMenu[5].m_strText, "o");
  ASSERT_EQ(s.m_strRankKind.size(), 4u);
  EXPECT_EQ(s.m_strRankKind[3], "自動登録（登録名固定）");
  ASSERT_EQ(s.m_vIniOption.size(), 11u);
  // The stored 1 wins over the default of 2 for Direct3D, while the ten missing keys are added
  // behind it.
  EXPECT_EQ(s.m_vIniOption[0].m_nDefault, 1u);
  EXPECT_EQ(s.m_vIniOption[10].m_strKey, "Midi_DirectMusic");
}

// An index has to lie from 0 to 2 here. Writing mends the object itself, not just the bytes: 3 and
// -1 become 0 in s.m_nnBgm.
TEST_F(SystemDataTest, MusicIndexesOutsideTheListBecomeZero) {
  cSystemData s;
  s.m_nnBgm = {2, 3, -1, 0};
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  s.Write(fp.get());
  EXPECT_EQ(s.m_nnBgm, (std::vector<int32_t>{2, 0, 0, 0}));

  SysArrays a;
  // The same rule on reading: 7 and 3 are out of range and become 0, while 1 and 2 stay.
  a.bgm = Ints({7, 1, 3, 2});
  WriteFileBytes("System.dat",
                 U32(896) + SysBase(896, [](const SysMember& m) { return m.nDefault; }) + a.Bytes(896));
  ASSERT_EQ(s.Load("System.dat"), 1);
  EXPECT_EQ(s.m_nnBgm, (std::vector<int32_t>{0, 1, 0, 2}));
}

// With 1, SaveFile writes only over an existing file of an older version; with 0 it writes even
// when there is no file. The result is 1 when a file was written and 0 when it was left alone.
TEST_F(SystemDataTest, SaveFileOnlyOld) {
  cSystemData s;
  // No file: nothing to bring up to date.
  EXPECT_EQ(s.SaveFile(1), 0);
  EXPECT_FALSE(std::filesystem::exists("data/System.dat"));
  ASSERT_EQ(s.SaveFile(0), 1);
  const std::string strSaved = ReadFileBytes("data/System.dat");
  EXPECT_EQ(strSaved.substr(0, 4), U32(896));

  // A current file is left as it is.
  s.m_strTitle = "changed";
  // The title in memory now differs from the file, so unchanged bytes prove that nothing was
  // written.
  EXPECT_EQ(s.SaveFile(1), 0);
  EXPECT_EQ(ReadFileBytes("data/System.dat"), strSaved);

  // An older one is written again in the current layout.
  WriteFileBytes("data/System.dat", U32(895) + strSaved.substr(4));
  // Only the version number was lowered, and that is enough to trigger the save. The title read
  // back is the one from memory, not the one in the old file.
  EXPECT_EQ(s.SaveFile(1), 1);
  cSystemData t;
  ASSERT_EQ(t.Load("data\\System.dat"), 1);
  EXPECT_EQ(t.m_strTitle, "changed");
  EXPECT_EQ(ReadFileBytes("data/System.dat").substr(0, 4), U32(896));
}

// Load must be all or nothing. The first case lacks just the last byte, so nearly everything can
// be read before the failure, and still no member may change.
TEST_F(SystemDataTest, DamagedOrNewerFileLeavesTheData) {
  cSystemData s;
  s.m_strTitle = "keep";
  ASSERT_EQ(s.Save("System.dat"), 1);
  const std::string good = ReadFileBytes("System.dat");
  // In order: one byte short, cut to 200 bytes, a version one above the current 896, and a first
  // array that claims 0xFFFFFF entries with no data behind the count.
  const std::string cases[] = {
      good.substr(0, good.size() - 1),
      good.substr(0, 200),
      U32(897) + good.substr(4),
      U32(896) + SysBase(896, [](const SysMember& m) { return m.nDefault; }) + U32(0xFFFFFF),
  };
  for (const std::string& bytes : cases) {
    WriteFileBytes("bad.dat", bytes);
    cSystemData t;
    // The files made from good hold the title "keep", so a partial load would show here as "keep"
    // in place of "mine".
    t.m_strTitle = "mine";
    t.m_strTerm[0] = "w";
    EXPECT_EQ(t.Load("bad.dat"), 0);
    EXPECT_EQ(t.m_strTitle, "mine");
    EXPECT_EQ(t.m_strTerm[0], "w");
  }
}

}  // namespace
