// The string-table walk on hand-made blocks: entries found by their place,
// empty ones and ones that run past the block refused.
#include "framework/program/string_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A block from its entries' texts (ASCII here); nCut bytes cut off its end.
std::vector<uint8_t> Block(const std::vector<std::string>& vEntries, size_t nCut = 0) {
  std::vector<uint8_t> v;
  for (const std::string& s : vEntries) {
    v.push_back(static_cast<uint8_t>(s.size()));
    v.push_back(static_cast<uint8_t>(s.size() >> 8));
    for (char c : s) {
      v.push_back(static_cast<uint8_t>(c));
      v.push_back(0);
    }
  }
  v.resize(v.size() - nCut);
  return v;
}

TEST(StringTable, EntriesByPlace) {
  // The game's block: entry 0 empty, string 1 "GAME"; id 17 is entry 1 of
  // block 2.
  const std::vector<std::string> vGame = {"", "GAME", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};
  const std::vector<std::string> vSecond = {"x", "ID17", "", "last"};
  struct Case {
    const char* pName;
    std::vector<uint8_t> block;
    unsigned nIndex;
    bool bFound;
    std::u16string text;
  };
  const Case cases[] = {
      {"string 1", Block(vGame), 1, true, u"GAME"},
      {"entry 0 empty", Block(vGame), 0, false, u""},
      {"an empty entry after others", Block(vSecond), 2, false, u""},
      {"id 17 in block 2", Block(vSecond), 17 % 16, true, u"ID17"},
      {"the last entry of a short block", Block(vSecond), 3, true, u"last"},
      {"past the entries the block holds", Block(vSecond), 4, false, u""},
      {"a length past the end", Block(vSecond, 1), 3, false, u""},
      {"an earlier length past the end", Block({"x", "toolong"}, 2), 1, false, u""},
      {"index 16", Block(vGame), 16, false, u""},
      {"no bytes", {}, 0, false, u""},
      {"one byte", {1}, 0, false, u""},
  };
  for (const Case& c : cases) {
    std::u16string text = u"stale";
    EXPECT_EQ(StringTableEntry(c.block.data(), c.block.size(), c.nIndex, text), c.bFound) << c.pName;
    EXPECT_EQ(text, c.text) << c.pName;
  }
}

}  // namespace
