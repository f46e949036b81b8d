// Code page 932 characters and the text field's limits as tables: counting
// by the code page's own byte rules, cutting by whole characters, wrapping
// with a double-byte character exactly at the wrap point and a lead byte
// without its trail byte, undoing changes that need too many lines or join
// a full line, and cutting a text the program sets.
#include "framework/windows/text_field.h"

#include <gtest/gtest.h>

#include "base/mb_text.h"

namespace {

// "あ", "い", "ソ" (whose trail byte is a backslash) and a lone lead byte.
#define A "\x82\xA0"
#define I "\x82\xA2"
#define SO "\x83\x5C"
#define LEAD "\x82"

TEST(MbTextTest, CountsCharactersByTheCodePagesByteRules) {
  struct Row {
    const char* text;
    int chars;
  } rows[] = {
      {"", 0},
      {"abc", 3},
      {"a\n" A, 2},  // a line feed counts nothing
      {"a\r\n" A, 3},
      {A I SO, 3},
      {"ab" LEAD, 3},    // a lead byte at the end stands alone
      {LEAD "\n", 1},    // and before a line feed
      {LEAD "\x30", 2},  // a lead byte before a byte that cannot trail
      {"\xA0\xB1", 2},   // half-width katakana: single bytes
      {"\x81\x7F", 2},   // 0x7F is no trail byte
      {"\xFC\xFC\xE0\x40", 2},
      {"\xFD\x40", 2},  // 0xFD leads nothing
  };
  for (const Row& r : rows) EXPECT_EQ(CountMbChars(r.text), r.chars) << r.text;
}

TEST(MbTextTest, PairsAndBoundaries) {
  EXPECT_EQ(IsMbPair(A), 1);
  EXPECT_EQ(IsMbPair(SO), 1);
  EXPECT_EQ(IsMbPair(LEAD), 0);  // the terminating zero is no trail byte
  EXPECT_EQ(IsMbPair("\x9F\xFC"), 1);
  EXPECT_EQ(IsMbPair("\xA0\x40"), 0);
  EXPECT_EQ(IsMbPair("\xE0\x3F"), 0);
  EXPECT_EQ(IsMbPair("a" A), 0);

  struct Row {
    const char* text;
    size_t max;
    size_t keep;
  } rows[] = {
      {"abc", 5, 3}, {"abc", 2, 2},     {"a" A "b", 2, 1}, {"a" A "b", 3, 3},
      {A A, 3, 2},   {"ab" LEAD, 3, 3}, {A, 1, 0},         {"", 0, 0},
  };
  for (const Row& r : rows) EXPECT_EQ(MbPrefixBytes(r.text, r.max), r.keep) << r.text << " " << r.max;

  const std::string s = "a" A SO "b";
  EXPECT_EQ(MbPrevChar(s, 1), 0u);
  EXPECT_EQ(MbPrevChar(s, 3), 1u);
  EXPECT_EQ(MbPrevChar(s, 5), 3u);
  EXPECT_EQ(MbPrevChar(s, 4), 3u);  // inside "ソ": its lead byte
  EXPECT_EQ(MbPrevChar(s, 6), 5u);
}

struct WrapRow {
  const char* name;
  const char* text;
  int start, end;
  int perLine, lines, mb;
  const char* want;
  int wantStart, wantEnd;
};

TEST(TextFieldTest, WrapsLinesByWholeCharacters) {
  const WrapRow rows[] = {
      {"fits", "abcdefghij", 10, 10, 10, 3, 0, "abcdefghij", 10, 10},
      // The eleventh character moves to the next line, and the caret with it.
      {"eleventh", "abcdefghijK", 11, 11, 10, 3, 0, "abcdefghij\r\nK", 13, 13},
      {"joins the next line", "abcdefghijK\r\nline", 11, 11, 10, 3, 0, "abcdefghij\r\nKline", 13, 13},
      // A double-byte character exactly at the wrap point goes whole.
      {"pair at the point, bytes", "abcdefghi" A, 11, 11, 10, 3, 0, "abcdefghi\r\n" A, 13, 13},
      {"pair at the point, chars", A A A A A "x", 11, 11, 5, 3, 1, A A A A A "\r\nx", 13, 13},
      {"pair after the point", A A A A A A, 12, 12, 5, 3, 1, A A A A A "\r\n" A, 14, 14},
      // A lead byte without its trail byte is a character of its own.
      {"trailing lead byte", "abcdefghij" LEAD, 11, 11, 10, 3, 0, "abcdefghij\r\n" LEAD, 13, 13},
      {"lead byte at the point", "abcdefghi" LEAD "\r\nz", 10, 10, 10, 3, 0, "abcdefghi" LEAD "\r\nz", 10,
       10},
      // Overflow cascades line by line, within the line limit.
      {"cascade", "abcdeX\r\nfghij\r\nk", 6, 6, 5, 3, 0, "abcde\r\nXfghi\r\njk", 8, 8},
      {"examines at most the line limit", "abcdeX\r\nfghij\r\nk", 6, 6, 5, 1, 0, "abcde\r\nXfghij\r\nk", 8,
       8},
      // A caret behind the removed line break moves back with its text.
      {"caret on the next line", "abcdeX\r\nfg", 10, 10, 5, 3, 0, "abcde\r\nXfg", 10, 10},
      {"one wide character per line", A, 0, 0, 1, 3, 0, A, 0, 0},
      {"no limit per line", "abcdefghijklmnop", 0, 0, 0, 3, 0, "abcdefghijklmnop", 0, 0},
  };
  for (const WrapRow& r : rows) {
    SCOPED_TRACE(r.name);
    cTextState st{r.text, r.start, r.end};
    cTextLimits lim{r.perLine, r.lines, r.mb};
    WrapTextLines(st, lim);
    EXPECT_EQ(st.strText, r.want);
    EXPECT_EQ(st.nStart, r.wantStart);
    EXPECT_EQ(st.nEnd, r.wantEnd);
  }
}

struct ChangeRow {
  const char* name;
  const char* last;
  const char* text;
  int start, end;
  int perLine, lines, mb;
  int backspace, beingSet;
  const char* want;
  int wantStart, wantEnd;
};

TEST(TextFieldTest, KeepsChangesWithinTheLimits) {
  const ChangeRow rows[] = {
      // One line of 8 double-byte characters: a ninth is undone.
      {"ninth character", A A A A A A A A, A A A A A A A A I, 18, 18, 8, 1, 1, 0, 0, A A A A A A A A, 16, 16},
      {"eighth character", A A A A A A A, A A A A A A A I, 16, 16, 8, 1, 1, 0, 0, A A A A A A A I, 16, 16},
      // Three lines of ten: the eleventh character wraps to line 2.
      {"wrap", "abcdefghij\r\nk", "abcdefghijX\r\nk", 11, 11, 10, 3, 0, 0, 0, "abcdefghij\r\nXk", 13, 13},
      {"too many lines", "a\r\nb\r\nc", "a\r\nb\r\nc\r\n", 9, 9, 10, 3, 0, 0, 0, "a\r\nb\r\nc", 7, 7},
      // Backspace at the start of line 2 with a full line 1 is undone.
      {"join of a full line", "abcdefghij\r\nkl", "abcdefghijkl", 10, 10, 10, 3, 0, 1, 0, "abcdefghij\r\nkl",
       10, 10},
      {"join of a short line", "abc\r\nkl", "abckl", 3, 3, 10, 3, 0, 1, 0, "abckl", 3, 3},
      {"join without backspace wraps back", "abcdefghij\r\nkl", "abcdefghijkl", 10, 10, 10, 3, 0, 0, 0,
       "abcdefghij\r\nkl", 12, 12},
      // Set by the program: five lines in a field of three are cut to ten.
      {"being set", "line1\r\nline2\r\nline3\r\nline4\r\nline5", "line1\r\nline2\r\nline3\r\nline4\r\nline5",
       0, 0, 10, 3, 0, 0, 1, "line1\r\nlin", 0, 0},
      {"being set, double-byte", A A A "\r\n" A A A "\r\n" A "\r\n" A, A A A "\r\n" A A A "\r\n" A "\r\n" A,
       0, 0, 5, 3, 1, 0, 1, A A A "\r\n" A, 0, 0},
      // Both limits off: the text stays as it is.
      {"no limits", "x", "abc\r\n\r\n\r\n\r\n", 2, 2, 0, 0, 0, 0, 0, "abc\r\n\r\n\r\n\r\n", 2, 2},
      // The caret never stays between "\r" and "\n".
      {"caret after CR", "ab", "ab\r\ncd", 3, 3, 10, 3, 0, 0, 0, "ab\r\ncd", 4, 4},
  };
  for (const ChangeRow& r : rows) {
    SCOPED_TRACE(r.name);
    cTextState st{r.text, r.start, r.end};
    cTextLimits lim{r.perLine, r.lines, r.mb};
    ApplyTextLimits(st, r.last, lim, r.backspace != 0, r.beingSet != 0);
    EXPECT_EQ(st.strText, r.want);
    EXPECT_EQ(st.nStart, r.wantStart);
    EXPECT_EQ(st.nEnd, r.wantEnd);
  }
}

TEST(TextFieldTest, CountsLinesAndCharacters) {
  EXPECT_EQ(CountTextLines(""), 0);
  EXPECT_EQ(CountTextLines("a"), 1);
  EXPECT_EQ(CountTextLines("a\r\n"), 2);
  EXPECT_EQ(CountTextLines("\r\n\r\n"), 3);
  EXPECT_EQ(CountFieldChars("a\r\n" A, 0), 5);
  EXPECT_EQ(CountFieldChars("a\r\n" A, 1), 3);
}

}  // namespace
