// Random made stages, saved, loaded and saved again: every placed kind,
// parents in either palette or none, references past their palette, any
// inherit flags, parents that are empty, players and enemies holding the
// item of their cell or not, with the stage's inheritance brought up to
// date before the save and without. The load succeeds and the second file
// is the first one byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/inherit.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TempDir;

class cMaker {
 public:
  explicit cMaker(uint32_t nSeed) : m_Rand(nSeed) {}

  int Int(int nLow, int nHigh) { return std::uniform_int_distribution<int>(nLow, nHigh)(m_Rand); }
  bool Chance(int nPercent) { return Int(0, 99) < nPercent; }

  // A graphic number: 0 (empty) in about one of nEmptyIn records.
  uint16_t Graphic(int nEmptyIn) { return static_cast<uint16_t>(Int(0, nEmptyIn - 1) == 0 ? 0 : Int(1, 30)); }

  void Fill(cEdBlock& e) {
    e.m_strName = "b" + std::to_string(Int(0, 99));
    e.m_byGraphicKind = static_cast<uint8_t>(Int(0, 3));
    e.m_wFrame = static_cast<uint16_t>(Int(0, 5));
    e.m_bFront = static_cast<uint8_t>(Int(0, 1));
    e.m_byBlockType = static_cast<uint8_t>(Int(0, 2));
    e.m_byAction = static_cast<uint8_t>(Int(0, 5));
    e.m_nActionX = Int(-999, 999);
    e.m_bNoSummon = static_cast<uint8_t>(Int(0, 1));
  }
  void Fill(cEdChara& e) {
    e.m_strName = "c" + std::to_string(Int(0, 99));
    e.m_byControl = static_cast<uint8_t>(Chance(20) ? 0 : 1);
    e.m_bHoldItem = static_cast<uint8_t>(Int(0, 1));
    e.m_byForce = static_cast<uint8_t>(Int(0, 7));
    e.m_byCloneNum = static_cast<uint8_t>(Int(0, 3));
    e.m_bBlock = static_cast<uint8_t>(Int(0, 1));
    e.m_nHP = Int(1, 999);
    e.m_sOfsX = static_cast<int16_t>(Int(-64, 64));
  }
  void Fill(cEdItem& e) {
    e.m_strName = "i" + std::to_string(Int(0, 99));
    e.m_byTakeType = static_cast<uint8_t>(Int(0, 2));
    e.m_byZ = static_cast<uint8_t>(Int(0, 7));
    e.m_sOfsY = static_cast<int16_t>(Int(-64, 64));
  }

  // A palette of 2 to 7 entries after the empty entry 0; some entries are
  // empty themselves.
  template <class T>
  void Palette(std::vector<T>& v) {
    v.assign(static_cast<size_t>(Int(2, 7)), T());
    for (size_t i = 1; i < v.size(); ++i) {
      Fill(v[i]);
      v[i].m_wGraphicNo = Graphic(4);
    }
  }

  // Any parent: none, common or stage, an index up to two past the end of
  // its palette, and any flags.
  template <class T>
  void Parent(T& e, size_t nCommon, size_t nStage) {
    e.m_byParentKind = static_cast<uint8_t>(Int(0, 2));
    const size_t nSize = e.m_byParentKind == kParentStage ? nStage : nCommon;
    e.m_wParentIndex = static_cast<uint16_t>(Int(0, static_cast<int>(nSize) + 1));
    const int nMode = Int(0, 2);  // none, all, each by chance
    for (uint8_t& b : e.m_bbInherit) b = static_cast<uint8_t>(nMode == 2 ? Int(0, 1) : nMode);
  }

  // A stage palette entry inherits from the common palette or from nothing,
  // and is up to date with its parent, as every way of making one leaves it.
  template <class T>
  void StageEntries(std::vector<T>& v, size_t nCommon, int nKind) {
    for (size_t i = 1; i < v.size(); ++i) {
      T& e = v[i];
      Parent(e, nCommon, 0);
      const int nParent = e.m_byParentKind == kParentStage ? kParentNone : e.m_byParentKind;
      InitInherit(e, nKind, nParent, e.m_wParentIndex, std::vector<uint8_t>(e.m_bbInherit));
    }
  }

  // Records on about a third of the cells, each its own or a copy of a
  // palette entry, with any parent.
  template <class T>
  void Placed(cEdStage& stage, T& (cEdStage::*pmAt)(int, int), const std::vector<T>& vCommon,
              const std::vector<T>& vStage) {
    for (int y = 0; y < stage.m_nHeight; ++y) {
      for (int x = 0; x < stage.m_nWidth; ++x) {
        if (!Chance(33)) continue;
        T& e = (stage.*pmAt)(x, y);
        const int nFrom = Int(0, 2);
        if (nFrom == 1) e = vCommon[static_cast<size_t>(Int(0, static_cast<int>(vCommon.size()) - 1))];
        if (nFrom == 2) e = vStage[static_cast<size_t>(Int(0, static_cast<int>(vStage.size()) - 1))];
        if (nFrom == 0) Fill(e);
        e.m_wGraphicNo = Graphic(8);
        Parent(e, vCommon.size(), vStage.size());
      }
    }
  }

 private:
  std::mt19937 m_Rand;
};

// The first byte at which a and b differ, or -1.
long long FirstDifference(const std::string& a, const std::string& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    if (a[i] != b[i]) return static_cast<long long>(i);
  }
  return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

class StageRoundTripTest : public ::testing::Test {
 protected:
  StageRoundTripTest() : common_(g_CommonPlt), database_(g_Database) {}
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  void TearDown() override {
    g_CommonPlt = common_;
    g_Database = database_;
  }

  TempDir dir_;

 private:
  cEdPalette common_;
  cDatabase database_;
};

// A stage whose placed records name parents of every kind and state, the
// common palette they may inherit from set as the program's.
void MakeStage(cMaker& make, cEdStage& stage) {
  make.Palette(g_CommonPlt.m_vBlock);
  make.Palette(g_CommonPlt.m_vChara);
  make.Palette(g_CommonPlt.m_vItem);
  ASSERT_EQ(stage.SetSize(make.Int(20, 40), make.Int(15, 20), 0, 0), 1);
  cPltBinding bind(cPltBinding::kStage, &stage);
  make.Palette(stage.m_vBlock);
  make.Palette(stage.m_vChara);
  make.Palette(stage.m_vItem);
  make.StageEntries(stage.m_vBlock, g_CommonPlt.m_vBlock.size(), kEntryBlock);
  make.StageEntries(stage.m_vChara, g_CommonPlt.m_vChara.size(), kEntryChara);
  make.StageEntries(stage.m_vItem, g_CommonPlt.m_vItem.size(), kEntryItem);
  make.Placed<cEdBlock>(stage, &cEdStage::BlockAt, g_CommonPlt.m_vBlock, stage.m_vBlock);
  make.Placed<cEdChara>(stage, &cEdStage::CharaAt, g_CommonPlt.m_vChara, stage.m_vChara);
  make.Placed<cEdItem>(stage, &cEdStage::ItemAt, g_CommonPlt.m_vItem, stage.m_vItem);
}

TEST_F(StageRoundTripTest, SaveLoadSaveGivesTheSameBytes) {
  for (uint32_t nSeed = 1; nSeed <= 40; ++nSeed) {
    for (const bool bInherited : {false, true}) {
      SCOPED_TRACE(testing::Message() << "seed " << nSeed << (bInherited ? ", inherited" : ", as placed"));
      cMaker make(nSeed);
      cEdStage stage;
      MakeStage(make, stage);
      if (bInherited) {
        stage.InheritCommonBlock();
        stage.InheritCommonChara();
        stage.InheritCommonItem();
      } else {
        // The common palette changes under the stage, which is not told.
        make.Palette(g_CommonPlt.m_vBlock);
        make.Palette(g_CommonPlt.m_vChara);
        make.Palette(g_CommonPlt.m_vItem);
      }
      ASSERT_EQ(stage.Save("first.lumd_896"), 1);
      cEdStage read;
      ASSERT_EQ(read.Load("first.lumd_896"), 1);
      ASSERT_EQ(read.Save("second.lumd_896"), 1);
      ASSERT_EQ(FirstDifference(ReadFileBytes("second.lumd_896"), ReadFileBytes("first.lumd_896")), -1);
    }
  }
}

}  // namespace
