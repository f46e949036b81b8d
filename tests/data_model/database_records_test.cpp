// Byte layouts of the database records at the current version, and how
// files of the versions around each gate are read and upgraded.
#include <gtest/gtest.h>

#include <vector>

#include "data_model/anime.h"
#include "data_model/chara_bmp.h"
#include "data_model/effect.h"
#include "data_model/effect_kind.h"
#include "data_model/kind_effect.h"
#include "data_model/media.h"
#include "data_model/sword_type.h"
#include "tests/data_model/db_bytes.h"

namespace {

using namespace dbbytes;

// Pins the exact bytes of each database record and what becomes of older files when they are read.
// Written gives a record's bytes, to be compared with bodies built from small helpers, while
// ReadBody reads such a body under a chosen version. Most gate tests are tables with rows just
// before and at the version where a field appears or starts to count, and one loop checks them.
// The serial version is static state, so the fixture sets it to 896 before each test.
class DbRecordTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(896, 0); }
};

// --- Animations -------------------------------------------------------------

TEST_F(DbRecordTest, AnimeBytesAndDefaults) {
  cAnime a;
  // A new animation already has one frame, with cell 0 and time 1. Readers have to replace this
  // frame, not add to it.
  ASSERT_EQ(a.m_vFrame.size(), 1u);
  EXPECT_EQ(Written(a.m_vFrame[0]), AnimeFrame(0, 1, 0));
  EXPECT_EQ(a.m_bySampleKind, 1);

  a.m_wSampleNo = 0x1234;
  a.m_bySampleKind = 4;
  a.m_wSampleCell = 19;
  a.m_strName = "走る";
  a.m_vFrame[0].m_nCell = 3;
  a.m_vFrame[0].m_nTime = 20;
  a.m_vFrame[0].m_bRunCmd = 1;
  a.m_vFrame.push_back(cAnimeFrame());
  // Each group has its own count in front: three sample numbers, one string and two frames. The
  // second frame was pushed with its defaults.
  EXPECT_EQ(Written(a), U32(3) + U16(0x1234) + U8(4) + U16(19) + U32(1) + Str("走る") + U32(2) +
                            AnimeFrame(3, 20, 1) + AnimeFrame(0, 1, 0));
}

TEST_F(DbRecordTest, AnimeSampleFieldsFrom55) {
  // A version 54 body has no sample numbers, so the constructor's values 0, 1 and 0 remain. At 55
  // the stored kind 0 has to replace the default 1.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    uint16_t wNo;
    uint8_t byKind;
    uint16_t wCell;
  } rows[] = {
      {54, U32(0) + U32(1) + Str("a") + U32(1) + AnimeFrame(2, 3, 0), 0, 1, 0},
      {55, U32(3) + U16(9) + U8(0) + U16(2) + U32(1) + Str("a") + U32(1) + AnimeFrame(2, 3, 0), 9, 0, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cAnime a;
    ReadBody(a, row.dwVersion, row.body);
    EXPECT_EQ(a.m_wSampleNo, row.wNo);
    EXPECT_EQ(a.m_bySampleKind, row.byKind);
    EXPECT_EQ(a.m_wSampleCell, row.wCell);
    EXPECT_EQ(a.m_strName, "a");
    ASSERT_EQ(a.m_vFrame.size(), 1u);
    EXPECT_EQ(a.m_vFrame[0].m_nCell, 2u);
    EXPECT_EQ(a.m_vFrame[0].m_nTime, 3u);
  }
}

TEST_F(DbRecordTest, AnimeWithNoFramesKeepsNone) {
  cAnime a;
  ReadBody(a, 896, U32(3) + U16(0) + U8(1) + U16(0) + U32(1) + Str("") + U32(0));
  // The default frame must go when the file says there are none. Code that uses a loaded animation
  // therefore cannot count on a first frame.
  EXPECT_TRUE(a.m_vFrame.empty());
}

TEST_F(DbRecordTest, AnimeSetBytesAndDefaults) {
  cAnimeSet s;
  // The shifts default to 4, 8 and 0, and a new set comes with four named slots.
  EXPECT_EQ(Written(s), U32(3) + U32(4) + U32(8) + U32(0) + U32(1) + Str("") + U32(4) + Anime("立ち") +
                            Anime("立ち移動") + Anime("飛行") + Anime("飛行移動"));
}

TEST_F(DbRecordTest, AnimeSetUpgrades) {
  // Slots as stored and as they come out; the fly offset only from 119.
  const std::string two = U32(2) + Anime("A", 1) + Anime("B", 2);
  const std::string four = U32(4) + Anime("A", 1) + Anime("B", 2) + Anime("C", 3) + Anime("D", 4);
  // In the rows before 128 the set ends with four slots, the last two under the fixed flying
  // names. Two stored slots are filled up and five are cut back. The 127 row shows that only the
  // names are replaced: cells 3 and 4 stay. From 128 the slots remain as stored, even when there
  // are just two.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    std::vector<std::string> vName;
    std::vector<uint32_t> vCell;  // cell of each slot's first frame
    uint32_t nFly;
  } rows[] = {
      {118,
       U32(2) + U32(5) + U32(6) + U32(1) + Str("s") + two,
       {"A", "B", "飛行", "飛行移動"},
       {1, 2, 0, 0},
       0},
      {118,
       U32(2) + U32(5) + U32(6) + U32(1) + Str("s") + U32(5) + Anime("A", 1) + Anime("B") + Anime("C") +
           Anime("D") + Anime("E"),
       {"A", "B", "飛行", "飛行移動"},
       {1, 0, 0, 0},
       0},
      {119,
       U32(3) + U32(5) + U32(6) + U32(7) + U32(1) + Str("s") + two,
       {"A", "B", "飛行", "飛行移動"},
       {1, 2, 0, 0},
       7},
      {127,
       U32(3) + U32(5) + U32(6) + U32(7) + U32(1) + Str("s") + four,
       {"A", "B", "飛行", "飛行移動"},
       {1, 2, 3, 4},
       7},
      {128,
       U32(3) + U32(5) + U32(6) + U32(7) + U32(1) + Str("s") + four,
       {"A", "B", "C", "D"},
       {1, 2, 3, 4},
       7},
      {128, U32(3) + U32(5) + U32(6) + U32(7) + U32(1) + Str("s") + two, {"A", "B"}, {1, 2}, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cAnimeSet s;
    // The 118 bodies carry no fly offset, so this 0 has to survive the read, while the later rows
    // bring in 7.
    s.m_nFlyShift = 0;
    ReadBody(s, row.dwVersion, row.body);
    EXPECT_EQ(s.m_nInvincibleShift, 5u);
    EXPECT_EQ(s.m_nBlockShift, 6u);
    EXPECT_EQ(s.m_nFlyShift, row.nFly);
    EXPECT_EQ(s.m_strName, "s");
    // Stops a row with the wrong number of slots before the loop indexes past the end.
    ASSERT_EQ(s.m_vAnime.size(), row.vName.size());
    for (size_t i = 0; i < row.vName.size(); ++i) {
      EXPECT_EQ(s.m_vAnime[i].m_strName, row.vName[i]) << i;
      ASSERT_EQ(s.m_vAnime[i].m_vFrame.size(), 1u);
      EXPECT_EQ(s.m_vAnime[i].m_vFrame[0].m_nCell, row.vCell[i]) << i;
      EXPECT_EQ(s.m_vAnime[i].m_vFrame[0].m_nTime, 1u) << i;
    }
  }
}

// --- Sword types and character bitmaps --------------------------------------

std::string SwordPos896(int32_t x, int32_t y, uint32_t fx, uint32_t fy, uint32_t t) {
  // Ten numbers: the signed offsets, the two flip flags, direction, source position, size and
  // time. The middle five are 1 to 5, so two swapped fields show up.
  return U32(10) + I32(x) + I32(y) + U32(fx) + U32(fy) + U32(1) + U32(2) + U32(3) + U32(4) + U32(5) + U32(t) +
         U32(0);
}

TEST_F(DbRecordTest, SwordTypeBytesAndDefaults) {
  cSwordType t;
  ASSERT_EQ(t.m_vPos.size(), 1u);
  EXPECT_EQ(t.m_vPos[0].m_nTime, 1u);
  // Flipping in x is on by default and in y it is off. Positions from files without these flags
  // come out this way too.
  EXPECT_EQ(t.m_vPos[0].m_bFlipX, 1u);
  EXPECT_EQ(t.m_vPos[0].m_bFlipY, 0u);

  t.m_bNameFromFile = 1;
  t.m_strName = "剣";
  t.m_strBmpLeft = "bmp\\sword\\L.bmp";
  t.m_strBmpRight = "";
  cSwordPos& p = t.m_vPos[0];
  p.m_nOfsX = -320;
  p.m_nOfsY = 240;
  p.m_bFlipY = 1;
  p.m_nDir = 1;
  p.m_nSrcX = 2;
  p.m_nSrcY = 3;
  p.m_nWidth = 4;
  p.m_nHeight = 5;
  p.m_nTime = 6;
  // One number, three strings and one position, each group with its count. The empty right path
  // still takes its place as a string.
  EXPECT_EQ(Written(t), U32(1) + U32(1) + U32(3) + Str("剣") + Str("bmp\\sword\\L.bmp") + Str("") + U32(1) +
                            SwordPos896(-320, 240, 1, 1, 6));
  EXPECT_STREQ(g_strSwordDir.At(1), "後");
  EXPECT_EQ(g_strSwordDir.Count(), 4);
}

TEST_F(DbRecordTest, SwordPosFlipFlagsFrom138) {
  // At 137 the third number is already the direction, so reading flags there would shift the
  // fields after it. The 138 row stores 0 and 1, the opposite of the defaults, to show that the
  // values come from the file.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    uint32_t bFlipX, bFlipY;
  } rows[] = {
      {137, U32(8) + I32(-1) + I32(2) + U32(3) + U32(4) + U32(5) + U32(6) + U32(7) + U32(8) + U32(0), 1, 0},
      {138,
       U32(10) + I32(-1) + I32(2) + U32(0) + U32(1) + U32(3) + U32(4) + U32(5) + U32(6) + U32(7) + U32(8) +
           U32(0),
       0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cSwordPos p;
    ReadBody(p, row.dwVersion, row.body);
    EXPECT_EQ(p.m_nOfsX, -1);
    EXPECT_EQ(p.m_nOfsY, 2);
    EXPECT_EQ(p.m_bFlipX, row.bFlipX);
    EXPECT_EQ(p.m_bFlipY, row.bFlipY);
    EXPECT_EQ(p.m_nDir, 3u);
    EXPECT_EQ(p.m_nTime, 8u);
  }
}

TEST_F(DbRecordTest, SwordTypeNameFlagFrom151KeptFrom153) {
  const std::string strs = U32(3) + Str("n") + Str("l") + Str("r");
  const std::string pos = U32(1) + SwordPos896(0, 0, 1, 0, 9);
  // Versions 151 and 152 hold the flag, but it comes out as 0 even when 1 is stored. It still has
  // to be read, because the strings follow right behind it. From 153 the stored value counts.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    uint32_t bFlag;
  } rows[] = {
      {150, U32(0) + strs + pos, 0},
      {151, U32(1) + U32(1) + strs + pos, 0},
      {152, U32(1) + U32(1) + strs + pos, 0},
      {153, U32(1) + U32(1) + strs + pos, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cSwordType t;
    ReadBody(t, row.dwVersion, row.body);
    EXPECT_EQ(t.m_bNameFromFile, row.bFlag);
    EXPECT_EQ(t.m_strBmpRight, "r");
    ASSERT_EQ(t.m_vPos.size(), 1u);
    EXPECT_EQ(t.m_vPos[0].m_nTime, 9u);
  }
  cSwordType none;
  ReadBody(none, 896, U32(1) + U32(0) + strs + U32(0));
  // A stored count of 0 removes the position that the constructor adds.
  EXPECT_TRUE(none.m_vPos.empty());
}

TEST_F(DbRecordTest, CharaBmpGates) {
  cBmp_CharaExc b;
  b.m_bNameFromFile = 1;
  b.m_bGiant = 1;
  b.m_nGiantSize = 10;
  b.m_strName = "巨人";
  b.m_strPath = "bmp\\chara_sp\\a.bmp";
  EXPECT_EQ(Written(b),
            U32(3) + U32(1) + U32(1) + U32(10) + U32(2) + Str("巨人") + Str("bmp\\chara_sp\\a.bmp"));

  const std::string strs = U32(2) + Str("n") + Str("p");
  // In this record the name flag appears at 152, one version later than in the sword types, and it
  // too counts only from 153. The giant flag and size come in at 172; up to 171 they keep the
  // defaults 0 and 2.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    uint32_t bFlag, bGiant, nSize;
  } rows[] = {
      {151, U32(0) + strs, 0, 0, 2},
      {152, U32(1) + U32(1) + strs, 0, 0, 2},
      {153, U32(1) + U32(1) + strs, 1, 0, 2},
      {171, U32(1) + U32(1) + strs, 1, 0, 2},
      {172, U32(3) + U32(1) + U32(1) + U32(5) + strs, 1, 1, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cBmp_CharaExc r;
    ReadBody(r, row.dwVersion, row.body);
    EXPECT_EQ(r.m_bNameFromFile, row.bFlag);
    EXPECT_EQ(r.m_bGiant, row.bGiant);
    EXPECT_EQ(r.m_nGiantSize, row.nSize);
    EXPECT_EQ(r.m_strPath, "p");
  }
}

// --- Effects ----------------------------------------------------------------

TEST_F(DbRecordTest, EffectBytesAndGates) {
  cEffect e;
  // The four numbers are the name flag, width, height and enlarge flag. A new effect measures 32
  // by 32 and has one frame.
  EXPECT_EQ(Written(e), U32(4) + U32(0) + U32(32) + U32(32) + U32(0) + U32(2) + Str("") + Str("") + U32(1) +
                            EffectFrame(0, 1));

  const std::string tail =
      U32(2) + Str("爆発") + Str("bmp\\effect\\b.bmp") + U32(2) + EffectFrame(1, 2) + EffectFrame(3, 4);
  // The name flag was put in front of the width. At 150 the first number is therefore the width
  // 16, and at 151 it is the flag, which is read and dropped until 153.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    uint32_t bFlag;
  } rows[] = {
      {150, U32(3) + U32(16) + U32(24) + U32(1) + tail, 0},
      {151, U32(4) + U32(1) + U32(16) + U32(24) + U32(1) + tail, 0},
      {152, U32(4) + U32(1) + U32(16) + U32(24) + U32(1) + tail, 0},
      {153, U32(4) + U32(1) + U32(16) + U32(24) + U32(1) + tail, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    cEffect r;
    ReadBody(r, row.dwVersion, row.body);
    EXPECT_EQ(r.m_bNameFromFile, row.bFlag);
    EXPECT_EQ(r.m_nWidth, 16u);
    EXPECT_EQ(r.m_nHeight, 24u);
    EXPECT_EQ(r.m_bEnlarge, 1u);
    EXPECT_EQ(r.m_strName, "爆発");
    // The two stored frames replace the default one; they are not added behind it.
    ASSERT_EQ(r.m_vFrame.size(), 2u);
    EXPECT_EQ(r.m_vFrame[1].m_nCell, 3u);
    EXPECT_EQ(r.m_vFrame[1].m_nTime, 4u);
  }
}

std::string KindEffect(uint32_t nKind, const int32_t (&p)[5], const std::string& strName) {
  // The count is 2 although six numbers follow, since the five parameters go as a single entry
  // behind the kind.
  std::string s = U32(2) + U32(nKind);
  for (int32_t n : p) s += I32(n);
  return s + U32(1) + Str(strName);
}

TEST_F(DbRecordTest, KindEffectBytes) {
  cCharaEffect c;
  EXPECT_EQ(c.m_nKind, 1u);
  c.m_nParam[0] = 5;
  c.m_nParam[3] = -16;
  c.m_strName = "波";
  // The parameters are signed, and -16 has to come through as it is. The kind was not set and is
  // written with its default 1.
  EXPECT_EQ(Written(c), KindEffect(1, {5, 0, 0, -16, 0}, "波"));
  cScrEffect s;
  EXPECT_EQ(Written(s), KindEffect(1, {0, 0, 0, 0, 0}, ""));
}

template <class T>
std::vector<int32_t> ReadParams(uint32_t dwVersion, const std::string& body) {
  T r;
  ReadBody(r, dwVersion, body);
  // All five parameters are returned, so a row also notices a change to one that the upgrade
  // should leave alone.
  return std::vector<int32_t>(r.m_nParam, r.m_nParam + 5);
}

// Parameters that files before 511 lacked take the kind table's default;
// every other parameter stays as stored.
TEST_F(DbRecordTest, KindEffectParamUpgradeAt511) {
  // The 0 at index 3 and the 7 at index 4 are no defaults of the kinds upgraded below, so a
  // replaced value stands out. Character kind 4 turns the 7 into 2 at version 510 and keeps it at
  // 511. Kind 99 has no table row, and its parameters stay as they are.
  const int32_t nStored[5] = {1, 2, 3, 0, 7};
  struct Row {
    bool bScreen;
    uint32_t dwVersion;
    uint32_t nKind;
    std::vector<int32_t> vExpect;
  } rows[] = {
      {false, 510, 4, {1, 2, 3, 0, 2}},  {false, 511, 4, {1, 2, 3, 0, 7}},  {false, 510, 5, {1, 2, 3, 0, 2}},
      {false, 510, 10, {1, 2, 3, 2, 7}}, {false, 511, 10, {1, 2, 3, 0, 7}}, {false, 510, 3, {1, 2, 3, 0, 7}},
      {false, 510, 99, {1, 2, 3, 0, 7}}, {true, 510, 6, {1, 2, 3, 0, 8}},   {true, 511, 6, {1, 2, 3, 0, 7}},
      {true, 510, 7, {1, 2, 3, 0, 10}},  {true, 510, 10, {1, 2, 3, 8, 7}},  {true, 511, 10, {1, 2, 3, 0, 7}},
      {true, 510, 4, {1, 2, 3, 0, 7}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << (row.bScreen ? "screen " : "chara ") << row.dwVersion << " kind "
                                    << row.nKind);
    const std::string body = KindEffect(row.nKind, nStored, "e");
    EXPECT_EQ(row.bScreen ? ReadParams<cScrEffect>(row.dwVersion, body)
                          : ReadParams<cCharaEffect>(row.dwVersion, body),
              row.vExpect);
  }
}

TEST_F(DbRecordTest, KindOutsideItsTableBecomesNone) {
  // Character effects go up to kind 16 and screen effects up to 13, so 14 is kept by the first and
  // becomes 0 in the second. 0xFFFFFFFF would be -1 as a signed number and pass a check of the
  // upper limit alone; it has to become 0 as well.
  struct Row {
    uint32_t nKind;
    uint32_t nChara, nScreen;
  } rows[] = {{0, 0, 0}, {13, 13, 13}, {14, 14, 0}, {16, 16, 0}, {17, 0, 0}, {0xFFFFFFFF, 0, 0}};
  for (const Row& row : rows) {
    cCharaEffect c;
    c.m_nKind = row.nKind;
    c.Validate();
    EXPECT_EQ(c.m_nKind, row.nChara) << row.nKind;
    cScrEffect s;
    s.m_nKind = row.nKind;
    s.Validate();
    EXPECT_EQ(s.m_nKind, row.nScreen) << row.nKind;
  }
}

TEST_F(DbRecordTest, KindTables) {
  // The name tables begin with a real name at index 0. The parameter lookups further down take the
  // kind itself, where 0 is the empty entry.
  EXPECT_STREQ(g_strCharaEffectName.At(0), "破裂");
  EXPECT_STREQ(g_strCharaEffectName.At(15), "ぼかし");
  EXPECT_STREQ(g_strCharaEffectName.At(16), "");
  EXPECT_EQ(g_strCharaEffectName.Size(), 17);
  EXPECT_EQ(g_strCharaEffectNote.Count(), 16);
  EXPECT_STREQ(g_strScrEffectName.At(12), "モザイク");
  EXPECT_STREQ(g_strScrEffectName.At(13), "");
  EXPECT_EQ(g_strScrEffectName.Size(), 14);
  EXPECT_EQ(g_strScrEffectNote.Count(), 13);
  EXPECT_STREQ(g_strScrEffectNote.At(11), "Direct3D有効時：遅過ぎ\nDirect3D無効時：遅過ぎ");

  // Starts at 1 because kind 0 means no effect. The run time is the first parameter of each real
  // kind.
  for (int k = 1; k < kCharaEffectKindCount; ++k)
    EXPECT_STREQ(CharaEffectParam(k, 0).m_strLabel, "実行時間(1/10s)");
  for (int k = 1; k < kScrEffectKindCount; ++k) EXPECT_EQ(ScrEffectParam(k, 0).m_sDefault, 10) << k;
  // Character effects have no common default for the run time: kind 1 has 5, whereas the screen
  // effects share 10.
  EXPECT_EQ(CharaEffectParam(1, 0).m_sDefault, 5);
  EXPECT_EQ(CharaEffectParam(12, 3).m_sMin, -16);
  EXPECT_STREQ(CharaEffectParam(13, 3).m_strLabel, "色");
  EXPECT_EQ(CharaEffectParam(13, 3).m_sMax, 207);
  EXPECT_EQ(ScrEffectParam(11, 2).m_sDefault, 1280);
  EXPECT_STREQ(ScrEffectParam(2, 3).m_strLabel, "");
  // Indexes outside the tables give the empty entry.
  for (const cEffectParam* p : {&CharaEffectParam(17, 0), &CharaEffectParam(-1, 0), &CharaEffectParam(1, 5),
                                &ScrEffectParam(14, 1), &ScrEffectParam(0, 0)}) {
    // The lookups return a reference to an empty entry and not a null pointer, so callers can read
    // it without a check. Kind 1 with parameter 5 shows that the parameter index is checked too,
    // as 4 is the last one.
    EXPECT_STREQ(p->m_strLabel, "");
    EXPECT_EQ(p->m_sMin, 0);
    EXPECT_EQ(p->m_sMax, 0);
    EXPECT_EQ(p->m_sDefault, 0);
  }
}

// --- Pictures, sounds and music ---------------------------------------------

TEST_F(DbRecordTest, MediaBytes) {
  cPicture p;
  p.m_bNameFromFile = 1;
  p.m_strName = "絵";
  p.m_strPath = "bmp\\picture\\a.bmp";
  EXPECT_EQ(Written(p), U32(1) + U32(1) + U32(2) + Str("絵") + Str("bmp\\picture\\a.bmp"));
  cSound s;
  s.m_strPath = "wave\\a.wav";
  EXPECT_EQ(Written(s), U32(1) + U32(0) + U32(2) + Str("") + Str("wave\\a.wav"));
  cBgm b;
  EXPECT_EQ(b.m_nVolume, 100u);
  b.m_nVolume = 40;
  b.m_strPath = "bgm\\a.ogg";
  // The volume sits between the name flag and the strings and raises the number count to 2. The
  // sound above has the flag alone.
  EXPECT_EQ(Written(b), U32(2) + U32(0) + U32(40) + U32(2) + Str("") + Str("bgm\\a.ogg"));
}

// Picture, sound and music share these three members by name, so one check serves all of them.
template <class T>
void ExpectMedia(uint32_t dwVersion, const std::string& body, uint32_t bFlag) {
  T r;
  ReadBody(r, dwVersion, body);
  EXPECT_EQ(r.m_bNameFromFile, bFlag);
  EXPECT_EQ(r.m_strName, "n");
  EXPECT_EQ(r.m_strPath, "p");
}

TEST_F(DbRecordTest, MediaGates) {
  const std::string strs = U32(2) + Str("n") + Str("p");
  // The same rule as for swords and effects: no flag at 150, read but dropped at 151 and 152, kept
  // from 153.
  struct Row {
    uint32_t dwVersion;
    std::string body;
    uint32_t bFlag;
  } rows[] = {
      {150, U32(0) + strs, 0},
      {151, U32(1) + U32(1) + strs, 0},
      {152, U32(1) + U32(1) + strs, 0},
      {153, U32(1) + U32(1) + strs, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.dwVersion);
    ExpectMedia<cPicture>(row.dwVersion, row.body, row.bFlag);
    ExpectMedia<cSound>(row.dwVersion, row.body, row.bFlag);
  }

  // The volume begins at 814. Up to 813 the body holds no such number, so the default 100 stays in
  // place.
  struct BgmRow {
    uint32_t dwVersion;
    std::string body;
    uint32_t bFlag;
    uint32_t nVolume;
  } bgmRows[] = {
      {150, U32(0) + strs, 0, 100},
      {152, U32(1) + U32(1) + strs, 0, 100},
      {153, U32(1) + U32(1) + strs, 1, 100},
      {813, U32(1) + U32(1) + strs, 1, 100},
      {814, U32(2) + U32(1) + U32(40) + strs, 1, 40},
  };
  for (const BgmRow& row : bgmRows) {
    SCOPED_TRACE(row.dwVersion);
    ExpectMedia<cBgm>(row.dwVersion, row.body, row.bFlag);
    // Read a second time, because ExpectMedia keeps its record to itself and knows nothing of the
    // volume.
    cBgm b;
    ReadBody(b, row.dwVersion, row.body);
    EXPECT_EQ(b.m_nVolume, row.nVolume);
  }
}

}  // namespace
