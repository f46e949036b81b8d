// The numbers of the edit-value control as tables: what a typed text shows
// while typing, after the focus left and what confirmation writes, for
// every bound type; up-down steps; decimals of a step; the row-number
// text; the characters a field accepts; and integer fields of any width.
#include "framework/windows/edit_value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>

#include "base/bound_int.h"

namespace {

// One field and one text: nullptr in typing means the field keeps what the
// user typed.
struct TextRow {
  const char* type;
  double min, max, step;
  const char* text;
  double value;  // what confirmation writes
  const char* typing;
  const char* focusLost;
  int empty;
  int focused = 0;  // typed with the focus in the field
};

template <class T>
void CheckText(const TextRow& r) {
  cEditValue<T> v;
  v.SetLimits(static_cast<T>(r.min), static_cast<T>(r.max), static_cast<T>(r.step));
  std::string strShown;
  const bool bShown = v.TypingText(r.text, strShown, r.focused != 0);
  EXPECT_EQ(v.m_bEmpty, r.empty);
  if (r.typing == nullptr) {
    EXPECT_FALSE(bShown) << strShown;
  } else {
    EXPECT_TRUE(bShown);
    EXPECT_EQ(strShown, r.typing);
  }
  EXPECT_EQ(static_cast<double>(v.ValueOf(r.text)), r.value);
  EXPECT_EQ(v.FocusLostText(r.text), r.focusLost);
  EXPECT_EQ(v.m_bEmpty, 0);
}

void CheckTextRow(const TextRow& r) {
  SCOPED_TRACE(std::string(r.type) + " \"" + r.text + "\"");
  const std::string t = r.type;
  if (t == "char") return CheckText<char>(r);
  if (t == "schar") return CheckText<signed char>(r);
  if (t == "uchar") return CheckText<unsigned char>(r);
  if (t == "short") return CheckText<short>(r);
  if (t == "ushort") return CheckText<unsigned short>(r);
  if (t == "int") return CheckText<int>(r);
  if (t == "uint") return CheckText<unsigned int>(r);
  if (t == "float") return CheckText<float>(r);
  if (t == "double") return CheckText<double>(r);
  FAIL() << "no type " << t;
}

TEST(EditValue, TypedTextIsReadSaturatedAndClamped) {
  const double kUMax = 4294967295.0;
  const TextRow rows[] = {
      // The field's limits: "1500" into 1..999 writes 999 and shows it at once.
      {"int", 1, 999, 1, "1500", 999, "999", "999", 0},
      {"int", 1, 999, 1, "007", 7, "7", "7", 0},
      // Letters and a decimal point in an integral field are ignored.
      {"int", 0, 999, 1, "12a", 12, "12", "12", 0},
      {"int", 0, 999, 1, "12.", 12, "12", "12", 0},
      {"int", -999, 999, 1, "5-3", 53, "53", "53", 0},
      // The type's limits before the field's.
      {"short", -32768, 32767, 1, "99999", 32767, "32767", "32767", 0},
      {"short", 0, 999, 1, "99999", 999, "999", "999", 0},
      {"short", -32768, 32767, 1, "-99999999999999999999999", -32768, "-32768", "-32768", 0},
      {"char", -128, 127, 1, "200", 127, "127", "127", 0},
      {"schar", -128, 127, 1, "-200", -128, "-128", "-128", 0},
      {"uchar", 0, 255, 1, "256", 255, "255", "255", 0},
      {"ushort", 0, 65535, 1, "70000", 65535, "65535", "65535", 0},
      {"int", INT_MIN, INT_MAX, 1, "-2147483648", INT_MIN, "-2147483648", "-2147483648", 0},
      {"int", INT_MIN, INT_MAX, 1, "99999999999", INT_MAX, "2147483647", "2147483647", 0},
      // The largest unsigned int can be typed; beyond it saturates.
      {"uint", 0, kUMax, 1, "4294967295", kUMax, "4294967295", "4294967295", 0},
      {"uint", 0, kUMax, 1, "99999999999999999999999", kUMax, "4294967295", "4294967295", 0},
      {"uint", 0, kUMax, 1, "-5", 0, "0", "0", 0},
      // A minus being typed stays on screen; what it writes is clamped.
      {"short", -100, 100, 1, "-", 0, "-", "0", 0},
      {"short", 1, 100, 1, "-", 1, "-", "1", 0},
      {"int", -100, 100, 1, "-0", 0, "-0", "0", 0},
      {"int", -100, 100, 1, "-00", 0, "-0", "0", 0},
      {"int", -100, 100, 1, "-5", -5, "-5", "-5", 0},
      // An emptied field stays empty; it writes the minimum when that is at
      // least 1, else 0 (clamped), and shows it once the focus left.
      {"int", 1, 119, 1, "", 1, nullptr, "1", 1},
      {"int", -10, 10, 1, "", 0, nullptr, "0", 1},
      {"int", -10, -5, 1, "", -5, nullptr, "-5", 1},
      {"int", 0, 999, 1, "abc", 0, nullptr, "0", 1},
      // Double-byte characters go whole.
      {"int", 0, 999, 1,
       "1\x82\x51"
       "3",
       13, "13", "13", 0},
      // Floating fields keep the user's digits while typing unless clamped.
      {"double", 0, 100, 0.1, "1.26", 1.3, "1.26", "1.3", 0},
      {"double", 0, 100, 0.1, "1.", 1.0, "1.", "1.0", 0},
      {"double", 0, 10, 0.1, "15", 10, "10.0", "10.0", 0},
      {"double", -10, 10, 0.01, "-", 0, "-", "0.00", 0},
      {"double", 1, 10, 0.5, "", 1, nullptr, "1.0", 1},
      {"float", 0, 1000, 0.5, "2.5", 2.5, "2.5", "2.5", 0},
      {"float", 0, 1000, 1, "3.7", 4, "3.7", "4", 0},
  };
  for (const TextRow& r : rows) CheckTextRow(r);
}

// With the focus in the field, a number below the minimum stays as typed,
// so that one whose first digits are below it can be typed; it writes the
// minimum and shows it once the focus left. Above the maximum it is raised
// to nothing: it is lowered at once, as without the focus.
TEST(EditValue, BelowTheMinimumStaysAsTypedWhileFocused) {
  const TextRow rows[] = {
      {"int", 16, 207, 1, "5", 16, "5", "16", 0, 1},
      {"int", 16, 207, 1, "53", 53, "53", "53", 0, 1},
      {"int", 16, 207, 1, "13", 16, "13", "16", 0, 1},
      {"int", 16, 207, 1, "136", 136, "136", "136", 0, 1},
      {"int", 16, 207, 1, "300", 207, "207", "207", 0, 1},
      {"int", 16, 207, 1, "007", 16, "007", "16", 0, 1},
      // What cannot be part of the number goes, as it does within the limits.
      {"int", 16, 207, 1, "1.", 16, "1", "16", 0, 1},
      {"int", 16, 207, 1, "1a", 16, "1", "16", 0, 1},
      {"int", 16, 207, 1, ".", 16, "16", "16", 0, 1},
      {"ushort", 500, 999, 1, "6", 500, "6", "500", 0, 1},
      {"ushort", 500, 999, 1, "600", 600, "600", "600", 0, 1},
      {"ushort", 500, 999, 1, "200", 500, "200", "500", 0, 1},
      {"uchar", 16, 207, 1, "-", 16, "-", "16", 0, 1},
      // Beyond the type's own limits too: the typed digits, not the type's.
      {"short", -1000, 1000, 1, "-99999", -1000, "-99999", "-1000", 0, 1},
      {"double", 1, 10, 0.1, "0.5", 1, "0.5", "1.0", 0, 1},
      {"double", -10, 10, 0.1, "-15", -10, "-15", "-10.0", 0, 1},
      // An emptied field stays empty, focused or not.
      {"int", 16, 207, 1, "", 16, nullptr, "16", 1, 1},
      // Without the focus (a range changed from elsewhere) it is raised at once.
      {"int", 16, 207, 1, "5", 16, "16", "16", 0, 0},
      {"ushort", 500, 999, 1, "200", 500, "500", "500", 0, 0},
  };
  for (const TextRow& r : rows) CheckTextRow(r);
}

TEST(EditValue, FloatSaturatesToItsRange) {
  cEditValue<float> v;
  v.SetLimits(-1e38f, 3e38f, 1.0f);
  std::string strHuge(400, '9');
  EXPECT_EQ(v.ValueOf(strHuge.c_str()), 3e38f);
  v.SetLimits(-3e38f, 3.4e38f, 1.0f);
  strHuge = std::string(45, '9');
  EXPECT_EQ(v.ValueOf(strHuge.c_str()), 3.4e38f);
}

struct StepRow {
  const char* type;
  double min, max, step;
  const char* text;
  int delta;
  const char* shown;
};

template <class T>
void CheckStep(const StepRow& r) {
  cEditValue<T> v;
  v.SetLimits(static_cast<T>(r.min), static_cast<T>(r.max), static_cast<T>(r.step));
  EXPECT_EQ(v.SteppedText(r.text, r.delta), r.shown) << r.type << " " << r.text << " " << r.delta;
}

TEST(EditValue, UpDownStepsAreComputedWideAndClamped) {
  const double kUMax = 4294967295.0;
  const StepRow rows[] = {
      {"int", 0, 999, 5, "7", 1, "12"},
      // At the maximum the value stays.
      {"int", 0, 10, 5, "7", 1, "10"},
      {"int", 0, 10, 5, "10", 1, "10"},
      {"int", 0, 10, 5, "3", -1, "0"},
      {"uchar", 0, 255, 10, "250", 1, "255"},
      {"uchar", 0, 255, 10, "5", -1, "0"},
      {"char", -128, 127, 100, "100", 1, "127"},
      {"uint", 0, kUMax, 1, "4294967295", 1, "4294967295"},
      {"int", INT_MIN, INT_MAX, 1, "-2147483648", -3, "-2147483648"},
      {"int", -5, 5, 1, "", 1, "1"},
      {"double", 0, 1, 0.1, "0.95", 1, "1.0"},
      {"double", 0, 5, 0.25, "1", -2, "0.50"},
  };
  for (const StepRow& r : rows) {
    const std::string t = r.type;
    if (t == "int") CheckStep<int>(r);
    if (t == "uchar") CheckStep<unsigned char>(r);
    if (t == "char") CheckStep<char>(r);
    if (t == "uint") CheckStep<unsigned int>(r);
    if (t == "double") CheckStep<double>(r);
  }
}

TEST(EditValue, UpDownRangeIs32Bit) {
  EXPECT_EQ(cEditValue<unsigned int>::SpinLimit(4294967295u), INT_MAX);
  EXPECT_EQ(cEditValue<double>::SpinLimit(2.9), 2);
  EXPECT_EQ(cEditValue<double>::SpinLimit(-2.9), -2);
  EXPECT_EQ(cEditValue<double>::SpinLimit(-1e12), INT_MIN);
  EXPECT_EQ(cEditValue<short>::SpinLimit(-32768), -32768);
}

TEST(EditValue, TypeCodes) {
  EXPECT_EQ(EditValTypeCode<char>(), 0);
  EXPECT_EQ(EditValTypeCode<signed char>(), 0);
  EXPECT_EQ(EditValTypeCode<unsigned char>(), 1);
  EXPECT_EQ(EditValTypeCode<short>(), 2);
  EXPECT_EQ(EditValTypeCode<unsigned short>(), 3);
  EXPECT_EQ(EditValTypeCode<int>(), 4);
  EXPECT_EQ(EditValTypeCode<unsigned int>(), 5);
  EXPECT_EQ(EditValTypeCode<float>(), 6);
  EXPECT_EQ(EditValTypeCode<double>(), 7);
  EXPECT_EQ(EditValTypeCode<long long>(), -1);
}

TEST(EditValue, DecimalsOfAStep) {
  const struct {
    double step;
    int decimals;
  } rows[] = {{1, 0}, {0.1, 1}, {0.25, 2}, {10, 0}, {0.001, 3}, {123.5, 1}, {1e-10, 10}, {1e-12, 0}, {0, 0}};
  for (const auto& r : rows) EXPECT_EQ(DecimalsOf(r.step), r.decimals) << r.step;
}

TEST(EditValue, NumberText) {
  const struct {
    int32_t value;
    int width, zero, plus;
    const char* text;
  } rows[] = {
      {7, 3, 1, 0, "007"},
      {7, 3, 0, 0, "  7"},
      {-7, 3, 0, 0, "-  7"},
      {5, 0, 0, 1, "+5"},
      {0, 0, 0, 0, "0"},
      {0, 3, 0, 0, "  0"},
      {0, 3, 1, 1, "+000"},
      {100, 5, 0, 0, "  100"},
      {-40, 5, 1, 0, "-00040"},
      {12345, 3, 1, 0, "12345"},
      {INT_MIN, 0, 0, 0, "-2147483648"},
      {INT_MIN, 12, 1, 0, "-002147483648"},
      {INT_MAX, 0, 1, 1, "+2147483647"},
  };
  for (const auto& r : rows) {
    std::string out = "old";
    NumberText(out, r.value, r.width, r.zero, r.plus);
    EXPECT_EQ(out, r.text) << r.value << " " << r.width;
  }
}

TEST(EditValue, CharactersAFieldAccepts) {
  for (unsigned c : {45u, 46u, 48u, 57u, 8u, 1u, 39u, 32u}) EXPECT_TRUE(IsEditValChar(c)) << c;  // - . 0 9
  for (unsigned c : {97u, 47u, 40u, 43u, 0u, 127u, 0x82u}) EXPECT_FALSE(IsEditValChar(c)) << c;  // a / ( +
}

TEST(EditValue, InputMethodResultsAreTakenByTheirLength) {
  // "０１２－．ａ" and a stray single byte.
  const char kText[] =
      "\x82\x4f\x82\x50\x82\x51\x81\x7c\x81\x44\x82\x81"
      "7";
  EXPECT_EQ(ImeNumberChars(kText, sizeof(kText) - 1), "012-.");
  // Not terminated, with a zero inside: the length decides.
  const char kZero[] = {'\x82', '\x58', '\0', '\x82', '\x53', '\x82'};
  EXPECT_EQ(ImeNumberChars(kZero, sizeof(kZero)), "94");
  EXPECT_EQ(ImeNumberChars(kZero, 2), "9");
}

TEST(EditValue, FilterKeepsDigitsPointAndALeadingMinus) {
  EXPECT_EQ(FilterNumberText("a-1-2.3x"), "-12.3");
  EXPECT_EQ(FilterNumberText("\x81\x7c"
                             "5"),
            "5");                             // a full-width minus is no minus
  EXPECT_EQ(FilterNumberText("4\x82"), "4");  // a lead byte at the end
}

TEST(BoundInt, WritesExactlyItsWidth) {
  struct {
    uint8_t before = 0xAA;
    uint8_t flag = 0;
    uint8_t after = 0xBB;
    int8_t small = 0;
    uint32_t big = 0;
  } rec;
  cBoundInt b = cBoundInt::Of(&rec.flag);
  b.Set(1);
  EXPECT_EQ(rec.flag, 1);
  EXPECT_EQ(rec.before, 0xAA);
  EXPECT_EQ(rec.after, 0xBB);
  b.Set(0x1FF);
  EXPECT_EQ(b.Get(), 0xFF);
  EXPECT_EQ(rec.after, 0xBB);
  cBoundInt s = cBoundInt::Of(&rec.small);
  s.Set(-1);
  EXPECT_EQ(s.Get(), -1);
  cBoundInt w = cBoundInt::Of(&rec.big);
  w.Set(4294967295LL);
  EXPECT_EQ(w.Get(), 4294967295LL);
  EXPECT_EQ(cBoundInt().Get(), 0);
}

}  // namespace
