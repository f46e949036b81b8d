// Loop expansion of command lists.
#include <gtest/gtest.h>

#include "game/objects/flow_run.h"
#include "tests/game/objects/flow_fixture.h"

namespace qvtest {
namespace {

// A list written as letters: 'A' to 'Z' commands (their time tells them
// apart), 'L' a loop whose repeat count and length follow.
struct Item {
  char c;
  int32_t nRepeat = 0;
  int32_t nCount = 0;
};

std::vector<cEdCmd> Make(const std::vector<Item>& v, uint8_t bySet = kCmdSetChara) {
  std::vector<cEdCmd> vCmd;
  for (const Item& i : v) {
    if (i.c == 'L') {
      cEdCmd loop =
          Cmd(bySet == kCmdSetChara ? kCmdLoop : kCmdLoop - kItemKindOffset, 0, false, {i.nRepeat, i.nCount});
      loop.m_bySet = bySet;
      vCmd.push_back(loop);
    } else {
      cEdCmd cmd = Cmd(0, i.c);
      cmd.m_bySet = bySet;
      vCmd.push_back(cmd);
    }
  }
  return vCmd;
}

std::string Letters(const std::vector<cEdCmd>& v) {
  std::string s;
  for (const cEdCmd& c : v) s += c.m_wTime == 0 ? 'L' : static_cast<char>(c.m_wTime);
  return s;
}

TEST(ExpandLoopsTest, Table) {
  struct Case {
    std::vector<Item> vIn;
    const char* pOut;
  };
  const Case cases[] = {
      {{{'L', 3, 2}, {'A'}, {'B'}}, "ABABAB"},
      {{{'A'}, {'L', 3, 2}}, "A"},                           // nothing after it
      {{{'A'}, {'L', 2, 5}, {'B'}}, "ABB"},                  // cut to what follows
      {{{'L', 2, 3}, {'A'}, {'L', 2, 1}, {'B'}}, "ABBABB"},  // nested
      {{{'L', 2, 2}, {'L', 3, 1}, {'A'}, {'B'}}, "AAAAAAB"},
      {{{'L', 1, 2}, {'A'}, {'B'}}, "AB"},
      {{{'L', 0, 1}, {'A'}}, "A"},
      {{{'L', -4, 1}, {'A'}}, "A"},
      {{{'L', 3, 0}, {'A'}}, "A"},
      {{{'L', 3, -1}, {'A'}}, "A"},
      {{{'A'}, {'B'}}, "AB"},
  };
  for (const Case& c : cases) {
    std::vector<cEdCmd> v = Make(c.vIn);
    EXPECT_EQ(ExpandLoops(v), 0);
    EXPECT_EQ(Letters(v), c.pOut) << Letters(Make(c.vIn));
  }
}

TEST(ExpandLoopsTest, ItemListsAndForeignLoops) {
  std::vector<cEdCmd> v = Make({{'L', 2, 1}, {'A'}}, kCmdSetItem);
  ExpandLoops(v);
  EXPECT_EQ(Letters(v), "AA");
  // Kind 24 of the character set is no loop.
  v = Make({{'A'}});
  v.insert(v.begin(), Cmd(24, 'X', false, {3, 1}));
  ExpandLoops(v);
  EXPECT_EQ(Letters(v), "XA");
}

TEST(ExpandLoopsTest, LoopsPastTheCapStayWithoutALargeAllocation) {
  std::vector<cEdCmd> v = Make({{'A'}, {'L', 1000000000, 1}, {'B'}});
  EXPECT_EQ(ExpandLoops(v), 1);
  EXPECT_EQ(Letters(v), "ALB");
  // Nested loops grow until the cap; the loops beyond it stay.
  v = Make({{'L', 1000, 2}, {'L', 1000, 1}, {'A'}});
  EXPECT_EQ(ExpandLoops(v), 1);
  // 63 inner loops made 1000 commands each; the 937 after them stay.
  EXPECT_EQ(v.size(), 63u * 1000 + 937 * 2);
  const std::string s = Letters(v);
  EXPECT_EQ(s.substr(0, 63000), std::string(63000, 'A'));
  std::string rest;
  for (int i = 0; i < 937; ++i) rest += "LA";
  EXPECT_EQ(s.substr(63000), rest);
}

}  // namespace
}  // namespace qvtest
