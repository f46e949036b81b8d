// Dialog template heads of both forms as tables: the item count and size
// read at each form's offsets, scaling truncated toward zero, factors of
// 1.0 changing nothing, and templates too short for their head refused
// without a byte read past them.
#include "framework/windows/dlg_template.h"

#include <gtest/gtest.h>

#include <cstring>

#include "tests/framework/windows/template_words.h"

namespace {

using qvtest::WordAt;

// A standard template head: style, extended style, items, x, y, cx, cy.
std::vector<uint8_t> StdHead(uint16_t nItems, uint16_t cx, uint16_t cy) {
  const uint16_t w[] = {0x00C0, 0x8000, 0, 0, nItems, 3, 4, cx, cy, 0, 0, 0};
  std::vector<uint8_t> v(sizeof(w));
  std::memcpy(v.data(), w, sizeof(w));
  return v;
}

// An extended head: version 1, signature, help id, extended style, style,
// items, x, y, cx, cy.
std::vector<uint8_t> ExHead(uint16_t nItems, uint16_t cx, uint16_t cy) {
  const uint16_t w[] = {1, 0xFFFF, 0, 0, 0, 0, 0x00C0, 0x8000, nItems, 5, 6, cx, cy, 0, 0, 0};
  std::vector<uint8_t> v(sizeof(w));
  std::memcpy(v.data(), w, sizeof(w));
  return v;
}

TEST(DlgTemplateTest, ReadsAndScalesBothForms) {
  struct Row {
    bool ex;
    uint16_t cx, cy;
    double dx, dy;
    uint16_t wantCx, wantCy;
  } rows[] = {
      {false, 200, 100, 1.25, 1.0, 250, 100}, {false, 215, 100, 0.9, 1.0, 193, 100},
      {true, 200, 100, 1.25, 1.0, 250, 100},  {true, 215, 90, 0.9, 1.1, 193, 99},
      {false, 200, 100, 1.0, 1.0, 200, 100},  {true, 60000, 5, 2.0, -1.0, 32767, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::to_string(r.ex) + " " + std::to_string(r.cx));
    std::vector<uint8_t> v = r.ex ? ExHead(3, r.cx, r.cy) : StdHead(3, r.cx, r.cy);
    const std::vector<uint8_t> before = v;
    cDlgTemplateHead head;
    ASSERT_TRUE(ReadDlgTemplateHead(v.data(), v.size(), head));
    EXPECT_EQ(head.bEx, r.ex);
    EXPECT_EQ(head.nItems, 3);
    EXPECT_EQ(head.x, r.ex ? 5 : 3);
    EXPECT_EQ(head.cx, r.cx);
    EXPECT_EQ(head.cy, r.cy);
    EXPECT_EQ(head.nCxAt, r.ex ? 22u : 14u);
    ASSERT_TRUE(ScaleDlgTemplate(v.data(), v.size(), r.dx, r.dy));
    EXPECT_EQ(WordAt(v, head.nCxAt), r.wantCx);
    EXPECT_EQ(WordAt(v, head.nCyAt), r.wantCy);
    // Nothing else changes.
    for (size_t i = 0; i < v.size(); ++i) {
      if (i < head.nCxAt || i >= head.nCyAt + 2) {
        EXPECT_EQ(v[i], before[i]) << i;
      }
    }
  }
}

TEST(DlgTemplateTest, RefusesTemplatesTooShortForTheirHead) {
  for (size_t n : {0u, 3u, 17u}) {
    std::vector<uint8_t> v = StdHead(1, 200, 100);
    v.resize(n);
    cDlgTemplateHead head;
    EXPECT_FALSE(ReadDlgTemplateHead(v.data(), v.size(), head)) << n;
    EXPECT_FALSE(ScaleDlgTemplate(v.data(), v.size(), 2.0, 2.0)) << n;
  }
  // An extended head needs 26 bytes; 18 would do for the other form.
  std::vector<uint8_t> v = ExHead(1, 200, 100);
  v.resize(25);
  const std::vector<uint8_t> before = v;
  cDlgTemplateHead head;
  EXPECT_FALSE(ReadDlgTemplateHead(v.data(), v.size(), head));
  EXPECT_FALSE(ScaleDlgTemplate(v.data(), v.size(), 2.0, 2.0));
  EXPECT_EQ(v, before);
  EXPECT_FALSE(ReadDlgTemplateHead(nullptr, 100, head));
}

TEST(DlgTemplateTest, TracesTheWordsOfTheHeadItHolds) {
  std::vector<uint8_t> v = StdHead(2, 200, 100);
  v.push_back('A');
  v.push_back(0);
  const std::vector<std::string> lines = DlgTemplateTrace(v.data(), v.size());
  ASSERT_EQ(lines.size(), 13u);  // 26 bytes: 13 words
  EXPECT_EQ(lines[7], "pNext_t[7] = \xC8, (short)200, (WORD)200");
  EXPECT_EQ(lines[12], "pNext_t[12] = A, (short)65, (WORD)65");
  // A text runs to the template's end at most.
  std::vector<uint8_t> w(6, 'x');
  const std::vector<std::string> l2 = DlgTemplateTrace(w.data(), w.size());
  ASSERT_EQ(l2.size(), 3u);
  EXPECT_EQ(l2[0], "pNext_t[0] = xxxxxx, (short)30840, (WORD)30840");
  EXPECT_EQ(l2[2], "pNext_t[2] = xx, (short)30840, (WORD)30840");
}

}  // namespace
