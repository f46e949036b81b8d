// The numbers of the edit-value control, apart from its window: how the
// text of a field is filtered and read into the bound type, clamped to the
// field's limits, stepped by its up-down control and shown again; the
// decimals a step implies; the fixed-width number text of row numbers; and
// the characters the field accepts, typed or from the input method.
//
// Integral text is read in 64 bits and saturates to the bound type, so no
// text can wrap a value; steps are computed wide and clamped, so a field at
// its maximum stays there.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>

// The bound type's code: 0 char, 1 unsigned char, 2 short, 3 unsigned short,
// 4 int, 5 unsigned int, 6 float, 7 double, -1 any other.
template <class T>
constexpr int EditValTypeCode() {
  using U = std::remove_cv_t<T>;
  if (std::is_same<U, char>::value || std::is_same<U, signed char>::value) return 0;
  if (std::is_same<U, unsigned char>::value) return 1;
  if (std::is_same<U, short>::value) return 2;
  if (std::is_same<U, unsigned short>::value) return 3;
  if (std::is_same<U, int>::value) return 4;
  if (std::is_same<U, unsigned int>::value) return 5;
  if (std::is_same<U, float>::value) return 6;
  if (std::is_same<U, double>::value) return 7;
  return -1;
}

// The decimals a step shows: 1 gives 0, 0.1 gives 1, 0.25 gives 2, 10 gives 0.
int DecimalsOf(double dStep);

// The last nWidth digits of the value (nWidth widened to the value's own
// digits), leading zeros kept with bZeroFill or else turned into spaces but
// the last; "-" before a negative value, "+" before others with bPlus.
// 7, 3, 1 gives "007"; -7, 3, 0 gives "-  7"; 5, 0, plus gives "+5".
void NumberText(std::string& out, int32_t nValue, int nWidth, int bZeroFill, int bPlus);

// What is left of a field's text for reading: double-byte characters go,
// digits and '.' stay, and '-' stays only as the first character kept.
std::string FilterNumberText(const char* pText);

// The characters a field lets through as typed: '-', '.', digits,
// backspace and the codes 1 to 39.
bool IsEditValChar(unsigned nChar);

// The characters an input-method result (nBytes long, not terminated)
// types into a field: full-width digits, minus and point become their
// ordinary forms; everything else is dropped.
std::string ImeNumberChars(const char* pText, size_t nBytes);

// Text of a value: integral types in decimal, floating ones with the given
// decimals.
std::string FormatEditInt(int64_t nValue);
std::string FormatEditFloat(double dValue, int nDecimals);

// The number a filtered text begins with, as typed: an optional '-' and
// the digits after it ("12.5" gives "12", "007" stays, "-" stays).
std::string LeadingNumberText(const std::string& strFiltered);

// The reading of a filtered text as an integer: an optional '-', then the
// leading digits; saturates far beyond every bound type.
int64_t ParseEditInt(const std::string& strFiltered);

// The state of one field: its limits and step, whether the user emptied
// it, and the text kept on screen while typing ("-" or "-0" for integral
// types, the user's own digits for floating ones).
template <class T>
class cEditValue {
 public:
  static constexpr bool kFloat = std::is_floating_point<T>::value;

  void SetLimits(T min, T max, T step) {
    m_Min = min;
    m_Max = max;
    m_Step = step;
    m_nTypeCode = EditValTypeCode<T>();
    m_bFloat = kFloat ? 1 : 0;
    m_nDecimals = kFloat ? DecimalsOf(static_cast<double>(step)) : 0;
  }

  // Reads a field's text: sets the empty flag and the typed text and
  // returns the value saturated to the bound type (not yet to the limits).
  T Parse(const char* pText) {
    m_strTyped.clear();
    if (pText == nullptr || pText[0] == '\0') {
      m_bEmpty = 1;
      return Fallback();
    }
    const std::string strFiltered = FilterNumberText(pText);
    T value;
    if constexpr (kFloat) {
      value = ParseFloat(strFiltered);
    } else {
      value = ParseInt(strFiltered);
    }
    if (strFiltered.empty()) {
      m_bEmpty = 1;
      return Fallback();
    }
    m_bEmpty = 0;
    return value;
  }

  // The value within the limits; *pClamped tells whether it had to move.
  T Clamp(T value, bool* pClamped = nullptr) const {
    bool bClamped = true;
    if (value < m_Min) {
      value = m_Min;
    } else if (value > m_Max) {
      value = m_Max;
    } else {
      bClamped = false;
    }
    if (pClamped != nullptr) *pClamped = bClamped;
    return value;
  }

  // The text to show for a value (clamped first), or false when the field
  // keeps what it shows: while it is empty, and for a floating field that
  // shows the user's own digits unless bForce or clamping replace them.
  bool ShowText(T value, int bForce, std::string& out) const {
    bool bClamped = false;
    value = Clamp(value, &bClamped);
    if (m_bEmpty) return false;
    if constexpr (!kFloat) {
      out = m_strTyped.empty() ? FormatEditInt(static_cast<int64_t>(value)) : m_strTyped;
      return true;
    } else {
      if (!bForce && !bClamped) {
        if (m_strTyped.empty()) return false;
        out = m_strTyped;
        return true;
      }
      out = FormatEditFloat(static_cast<double>(value), m_nDecimals);
      return true;
    }
  }

  // What the field shows while the user types a text: false when it keeps
  // the text as it is. While the field has the focus (bFocused), a number
  // below the minimum stays as typed: its first digits are on the way to a
  // number within the limits (16 on the way to 160). What it writes is
  // clamped all the same, and the focus loss shows that.
  bool TypingText(const char* pText, std::string& out, bool bFocused = false) {
    const T raw = Parse(pText);
    if (m_bEmpty) return false;
    if (bFocused && raw < m_Min) {
      if constexpr (kFloat) {
        out = m_strTyped;
      } else {
        out = LeadingNumberText(FilterNumberText(pText));
      }
      if (!out.empty()) return true;
    }
    return ShowText(raw, 0, out);
  }
  // The value a text stands for within the limits: what confirmation
  // writes (an emptied field gives the fallback).
  T ValueOf(const char* pText) { return Clamp(Parse(pText)); }
  // A value's canonical text; the field is no longer empty or being typed.
  std::string CanonicalText(T value) {
    m_bEmpty = 0;
    m_strTyped.clear();
    std::string out;
    ShowText(value, 1, out);
    return out;
  }
  // The text after the field lost the focus, and after an up-down step.
  std::string FocusLostText(const char* pText) { return CanonicalText(ValueOf(pText)); }
  std::string SteppedText(const char* pText, int nDelta) {
    return CanonicalText(Step(ValueOf(pText), nDelta));
  }

  // value + nDelta x step, computed wide and clamped to the limits.
  T Step(T value, int nDelta) const {
    if constexpr (kFloat) {
      return ClampWide(static_cast<double>(value) +
                       static_cast<double>(nDelta) * static_cast<double>(m_Step));
    } else {
      const int64_t n =
          static_cast<int64_t>(value) + static_cast<int64_t>(nDelta) * static_cast<int64_t>(m_Step);
      return ClampWide(static_cast<double>(n));
    }
  }

  // What an emptied field stands for: the minimum when it is at least 1,
  // else 0.
  T Fallback() const { return m_Min >= static_cast<T>(1) ? m_Min : static_cast<T>(0); }

  // The up-down control's own range is 32-bit: the limits as it takes
  // them (floating ones truncated toward zero, larger ones saturated).
  static int32_t SpinLimit(T value) {
    const double d = static_cast<double>(value);
    if (d >= 2147483647.0) return 2147483647;
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
  }

  T m_Min = T();
  T m_Max = T();
  T m_Step = T();
  int m_nTypeCode = EditValTypeCode<T>();
  int m_bFloat = kFloat ? 1 : 0;
  int m_nDecimals = 0;
  int m_bEmpty = 0;
  std::string m_strTyped;

 private:
  // The limits of the bound type, widened: a double holds every integral
  // limit exactly.
  static double TypeLowest() { return static_cast<double>(std::numeric_limits<T>::lowest()); }
  static double TypeMax() { return static_cast<double>(std::numeric_limits<T>::max()); }

  // A wide value into the limits (and so into the type).
  T ClampWide(double d) const {
    if (std::isnan(d) || d <= static_cast<double>(m_Min)) return m_Min;
    if (d >= static_cast<double>(m_Max)) return m_Max;
    return static_cast<T>(d);
  }

  T ParseInt(const std::string& strFiltered) {
    int64_t n = ParseEditInt(strFiltered);
    if (strFiltered == "-") {
      m_strTyped = "-";
    } else if (!strFiltered.empty() && strFiltered[0] == '-' && n == 0) {
      m_strTyped = "-0";
    }
    if (static_cast<double>(n) > TypeMax()) {
      m_strTyped.clear();
      return std::numeric_limits<T>::max();
    }
    if (static_cast<double>(n) < TypeLowest()) {
      m_strTyped.clear();
      return std::numeric_limits<T>::lowest();
    }
    return static_cast<T>(n);
  }

  T ParseFloat(const std::string& strFiltered);
};

// Floating fields read their text as a double rounded to their decimals;
// a float saturates to its own range.
double ParseEditFloat(const std::string& strFiltered, int nDecimals);

template <class T>
T cEditValue<T>::ParseFloat(const std::string& strFiltered) {
  m_strTyped = strFiltered;
  double d = ParseEditFloat(strFiltered, m_nDecimals);
  if (d > TypeMax()) d = TypeMax();
  if (d < TypeLowest()) d = TypeLowest();
  return static_cast<T>(d);
}
