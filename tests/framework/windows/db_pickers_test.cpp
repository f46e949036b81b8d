// The labels of the database pickers: entry numbers zero-padded to their
// digit count (wider numbers in full), the number base, the first text in
// place of the first entry, lists that start past their records, palette
// entries and variable names from entry 1.
#include "framework/windows/db_pickers.h"

#include <gtest/gtest.h>

#include "data_model/anime.h"
#include "data_model/ed_block.h"
#include "data_model/media.h"
#include "data_model/val_info.h"

namespace {

using Labels = std::vector<std::string>;

template <class R>
std::vector<R> Named(std::initializer_list<const char*> names) {
  std::vector<R> v;
  for (const char* pName : names) {
    v.emplace_back();
    v.back().m_strName = pName;
  }
  return v;
}

TEST(DbPickersTest, NumbersArePaddedToTheirDigitsOrWrittenInFull) {
  const struct {
    int nNumber;
    int nDigits;
    const char* pText;
  } cases[] = {{5, 2, "05"},  {123, 2, "123"}, {105, 2, "105"},  {5, 3, "005"},
               {0, 3, "000"}, {1, 3, "001"},   {9999, 3, "9999"}};
  for (const auto& c : cases) EXPECT_EQ(EntryNumberText(c.nNumber, c.nDigits), c.pText) << c.nNumber;
}

TEST(DbPickersTest, LabelsAreTheNumberAndTheName) {
  std::vector<cAnime> anime(124);
  anime[5].m_strName = "歩き";
  anime[123].m_strName = "ジャンプ";
  Labels labels;
  MakeDbNumNameList(labels, anime, "なし（変更しない）", 0, 2, 0);
  ASSERT_EQ(labels.size(), 124u);
  EXPECT_EQ(labels[0], "なし（変更しない）");
  EXPECT_EQ(labels[5], "05 歩き");
  EXPECT_EQ(labels[1], "01 ");  // an empty name ends in the blank
  EXPECT_EQ(labels[123], "123 ジャンプ");
  // From entry 1 on, with three digits and no first text.
  MakeDbNumNameList(labels, anime, nullptr, 1, 3, 0);
  ASSERT_EQ(labels.size(), 123u);
  EXPECT_EQ(labels[4], "005 歩き");
}

// The animation-set picker shows its first entry as 001: position p stands
// for entry p, the number is entry + 1.
TEST(DbPickersTest, TheNumberBaseShiftsOnlyTheNumbers) {
  const std::vector<cAnimeSet> sets = Named<cAnimeSet>({"主人公", "敵"});
  Labels labels;
  MakeDbNumNameList(labels, sets, nullptr, 0, 3, 1);
  EXPECT_EQ(labels, (Labels{"001 主人公", "002 敵"}));
}

TEST(DbPickersTest, ADatabaseOfEntryZeroOnly) {
  const std::vector<cSound> sounds = Named<cSound>({"無音"});
  Labels labels{"stale"};
  MakeDbNumNameList(labels, sounds, "なし", 0, 2, 0);
  EXPECT_EQ(labels, (Labels{"なし"}));
  MakeDbNumNameList(labels, sounds, nullptr, 0, 2, 0);
  EXPECT_EQ(labels, (Labels{"00 無音"}));
  MakeDbNumNameList(labels, sounds, nullptr, 1, 3, 0);
  EXPECT_EQ(labels, Labels());
  MakeDbNumNameList(labels, std::vector<cSound>(), "なし", 0, 3, 0);
  EXPECT_EQ(labels, Labels());
}

TEST(DbPickersTest, PaletteEntriesAndVariableNamesStartAtEntryOne) {
  const std::vector<cEdBlock> blocks = Named<cEdBlock>({"", "土", "草", "岩", "水"});
  Labels labels;
  MakeNumNameList(labels, blocks);
  EXPECT_EQ(labels, (Labels{"001 土", "002 草", "003 岩", "004 水"}));
  const std::vector<cValInfo> vars = Named<cValInfo>({"", "コイン", ""});
  MakeNumNameList(labels, vars);
  EXPECT_EQ(labels, (Labels{"001 コイン", "002 "}));
}

}  // namespace
