/*
 * Evaluates one statement by rewriting its text until a flat list of words is left. ExecExpr runs
 * groups and rand calls through itself and puts each decimal result in their place; EvalExpr then
 * splits the rest into words, MakeItem turns them into items with values from the host, and
 * Combine reduces these operator by operator. Inner text is thus finished, assignments included,
 * before a name in the text around it is read. Fail sets m_bError, and a failing step makes its
 * callers return at once.
 */
#include "data_model/code_expr.h"

#include <climits>
#include <vector>

namespace {

const char* const kObjectName[] = {"my", "tg1", "tg2", "tg3", "tg4", "pl", "sys"};
const char* const kOperatorName[] = {"=", "+", "-", "*", "/", "%"};

std::string Decimal(int32_t n) {
  return std::to_string(n);
}

}  // namespace

// Indexed by eExprMember, so the order of the rows has to match it. MakeItem copies the range into
// the item and Combine clamps assignments with it: "my.sight = 50" hands 40 to the host.
const cExprName g_ExprMember[kMemNum] = {
    {"v1", -999999, 999999},
    {"v2", -999999, 999999},
    {"v3", -999999, 999999},
    {"v4", -999999, 999999},
    {"v5", -999999, 999999},
    {"v6", -999999, 999999},
    {"v7", -999999, 999999},
    {"v8", -999999, 999999},
    {"hp", 0, 999999},
    {"sp", 0, 999999},
    {"mhp", 1, 999999},
    {"msp", 1, 999999},
    {"cid", 0, 99},
    {"x_rel", -16384, 16384},
    {"x_abs", -16384, 16384},
    {"x_scr", -16384, 16384},
    {"y_rel", -16384, 16384},
    {"y_abs", -16384, 16384},
    {"y_scr", -16384, 16384},
    {"z", 0, 7},
    {"mark", 0, 119},
    {"sight", 0, 40},
    {"power", -999999, 999999},
    {"imp", -20, 20},
    {"def", 0, 999999},
    {"impd", 0, 20},
    {"stop", 0, 200},
    {"getsc", -999999, 999999},
};

const cExprName g_ExprSystem[kSysNum] = {
    {"time", 0, 999}, {"scrlx", -480, 480}, {"scrly", -480, 480}, {"score", 0, 999999}, {"life", 0, 99},
};

int FindExprObject(const std::string& strName) {
  if (strName == "tg") return kObjTg1;
  for (int i = 0; i <= kObjSys; ++i) {
    if (strName == kObjectName[i]) return i;
  }
  return -1;
}

int FindExprMember(const std::string& strName) {
  for (int i = 0; i < kMemNum; ++i) {
    if (strName == g_ExprMember[i].strName) return i;
  }
  return -1;
}

int FindExprSystem(const std::string& strName) {
  for (int i = 0; i < kSysNum; ++i) {
    if (strName == g_ExprSystem[i].strName) return i;
  }
  return -1;
}

int FindExprOperator(const std::string& strWord) {
  for (int i = 0; i <= kExprMod; ++i) {
    if (strWord == kOperatorName[i]) return i;
  }
  return -1;
}

const char* ExprOperatorText(int nOp) {
  return nOp >= 0 && nOp <= kExprMod ? kOperatorName[nOp] : "";
}

int FindExprFunction(const std::string& strName) {
  return strName == "rand" ? 0 : -1;
}

int ExprOpLevel(int nOp) {
  if (nOp == kExprAssign) return 2;
  return nOp <= kExprSub ? 1 : 0;
}

// Unsigned arithmetic wraps where signed overflow would be undefined: 2147483647 + 1 gives
// -2147483648. An operator other than "+" and "-" is treated as "*".
int32_t ExprWrapOp(int nOp, int32_t a, int32_t b) {
  const uint32_t ua = static_cast<uint32_t>(a);
  const uint32_t ub = static_cast<uint32_t>(b);
  if (nOp == kExprAdd) return static_cast<int32_t>(ua + ub);
  if (nOp == kExprSub) return static_cast<int32_t>(ua - ub);
  return static_cast<int32_t>(ua * ub);
}

size_t MatchExprParen(const std::string& s, size_t nOpen) {
  int nDepth = 0;
  for (size_t i = nOpen; i < s.size(); ++i) {
    if (s[i] == '(') ++nDepth;
    if (s[i] == ')' && --nDepth == 0) return i;
  }
  return std::string::npos;
}

int SplitExprArgs(const std::string& s, size_t nOpen, std::vector<std::string>& vArg, size_t& nClose) {
  vArg.clear();
  int nLevel = 0;
  size_t nStart = nOpen + 1;
  for (size_t i = nOpen + 1; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '(') {
      ++nLevel;
      continue;
    }
    if (c == ')' && nLevel > 0) {
      --nLevel;
      continue;
    }
    if ((c == ',' && nLevel == 0) || c == ')') {
      // Leaves out an empty slot, so "rand(,6)" yields one argument, which CallRand rejects.
      // Blanks are kept, as ExecExpr skips them: "rand(1, 6)" yields "1" and " 6".
      if (i > nStart) vArg.push_back(s.substr(nStart, i - nStart));
      nStart = i + 1;
      if (c == ',') continue;
      nClose = i;
      return 1;
    }
  }
  return 0;
}

int SplitExprWords(const std::string& s, std::vector<cExprWord>& vWord, std::string& strBad) {
  // A "." ends an object name; a blank or the end ends a word.
  vWord.clear();
  cExprWord word;
  for (size_t i = 0; i <= s.size(); ++i) {
    const char c = i < s.size() ? s[i] : ' ';
    if (c == '.') {
      // The object stays in word until the word is pushed: "tg2.hp" gives kObjTg2 with "hp". A
      // number such as "1.5" stops here, because "1" is no object.
      word.nObject = FindExprObject(word.strText);
      if (word.nObject < 0) {
        strBad = word.strText;
        return 0;
      }
      word.strText.clear();
      continue;
    }
    if (c != ' ') {
      word.strText += c;
      continue;
    }
    if (word.strText.empty()) continue;
    vWord.push_back(word);
    word = cExprWord();
  }
  return 1;
}

int32_t ParseExprInt(const std::string& strText, size_t nFrom) {
  size_t i = nFrom;
  bool bNeg = false;
  if (i < strText.size() && (strText[i] == '-' || strText[i] == '+')) bNeg = strText[i++] == '-';
  int64_t n = 0;
  for (; i < strText.size() && strText[i] >= '0' && strText[i] <= '9'; ++i) {
    // Past the i32 range the rest changes nothing.
    if (n <= int64_t{INT32_MAX} + 1) n = n * 10 + (strText[i] - '0');
  }
  // Negated before the limits are applied: the magnitude 2147483648 is valid with a minus and
  // becomes 2147483647 without one.
  if (bNeg) n = -n;
  if (n > INT32_MAX) return INT32_MAX;
  if (n < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(n);
}

// An empty text stops the statement without a message, for reads the host refuses.
void cExprEval::Fail(const std::string& strText) {
  m_bError = 1;
  if (!strText.empty()) m_Host.Error(strText);
}

int32_t cExprEval::Run(const std::string& strText) {
  m_bError = 0;
  return ExecExpr(strText, 0);
}

// w is the start of the current word and p the scan position. s is a copy because results are
// written back into it: in "2 * (1 + 3)" the group at w = 4 is replaced and s becomes "2 * 4".
int32_t cExprEval::ExecExpr(std::string s, int nDepth) {
  if (s.size() > kExprMaxText || nDepth > kExprMaxDepth) {
    Fail("式が複雑すぎます！");
    return 0;
  }
  size_t w = 0;
  size_t p = 0;
  while (p < s.size()) {
    const char c = s[p];
    if (c == ' ') {
      w = ++p;
      continue;
    }
    if (c != '(') {
      ++p;
      continue;
    }
    const size_t q = MatchExprParen(s, p);
    if (q == std::string::npos) {
      Fail("\")\"が見つかりません！");
      return 0;
    }
    int32_t nValue = 0;
    size_t nEnd = q;
    if (p == w) {
      nValue = ExecExpr(s.substr(p + 1, q - p - 1), nDepth + 1);
      if (m_bError) return 0;
    } else {
      const std::string strName = s.substr(w, p - w);
      // Not a function: the "(" stays part of the word and the scan moves on.
      if (FindExprFunction(strName) < 0) {
        ++p;
        continue;
      }
      if (!CallRand(strName, s, p, nEnd, nValue, nDepth)) return 0;
    }
    // A negative result such as -3 stays a single word, because operators are recognised only as
    // whole words.
    s = s.substr(0, w) + Decimal(nValue) + s.substr(nEnd + 1);
    if (s.size() > kExprMaxText) {
      Fail("式が複雑すぎます！");
      return 0;
    }
    // Scans again from the inserted digits. Each replacement removes a "(", so the loop ends.
    p = w;
  }
  return EvalExpr(s);
}

int cExprEval::CallRand(const std::string& strName, const std::string& s, size_t nOpen, size_t& nClose,
                        int32_t& nValue, int nDepth) {
  std::vector<std::string> vText;
  if (!SplitExprArgs(s, nOpen, vText, nClose)) {
    Fail("関数 " + strName + " で\")\"が見つかりません！");
    return 0;
  }
  std::vector<int32_t> vArg;
  for (const std::string& strArg : vText) {
    // Arguments are full expressions, run before their number is checked, so an assignment inside
    // them takes effect even if the call is then rejected.
    vArg.push_back(ExecExpr(strArg, nDepth + 1));
    if (m_bError) return 0;
  }
  if (vArg.size() != 2) {
    Fail("関数 " + strName + " の引数が不正です！");
    return 0;
  }
  nValue = m_Host.Rand(vArg[0], vArg[1]);
  return 1;
}

int cExprEval::MakeItem(const std::string& t, int nObject, cExprItem& item) {
  item = cExprItem();
  const int nOp = FindExprOperator(t);
  if (nOp >= 0) {
    item.nKind = cExprItem::kOperator;
    item.nOp = nOp;
    return 1;
  }
  if (t[0] == 'C' || t[0] == 'S') {
    item.nKind = cExprItem::kVariable;
    item.nScope = t[0] == 'S' ? 1 : 0;
    item.nIndex = ParseExprInt(t, 1);
    item.nMin = -999999;
    item.nMax = 999999;
    if (!m_Host.ReadVariable(item)) Fail("");
    return !m_bError;
  }
  const int nMember = FindExprMember(t);
  if (nMember >= 0) {
    if (nObject == kObjSys) {
      Fail("sys のメンバーは使えません！");
      return 0;
    }
    item.nKind = cExprItem::kMember;
    item.nIndex = nMember;
    item.nObject = nObject;
    item.nMin = g_ExprMember[nMember].nMin;
    item.nMax = g_ExprMember[nMember].nMax;
    if (!m_Host.ReadMember(item)) Fail("");
    return !m_bError;
  }
  // The object prefix is not looked at here, so "time" and "sys.time" give the same item.
  const int nSystem = FindExprSystem(t);
  if (nSystem >= 0) {
    item.nKind = cExprItem::kSystem;
    item.nIndex = nSystem;
    item.nMin = g_ExprSystem[nSystem].nMin;
    item.nMax = g_ExprSystem[nSystem].nMax;
    if (!m_Host.ReadSystem(item)) Fail("");
    return !m_bError;
  }
  // Whatever is left counts as a number, so an unknown word such as "abc" is 0 without an error.
  item.nValue = ParseExprInt(t);
  return 1;
}

int cExprEval::Combine(const cExprItem& left, const cExprItem& op, const cExprItem& right,
                       const std::string& strFlat, int32_t& nResult) {
  const int32_t a = left.nValue;
  const int32_t b = right.nValue;
  switch (op.nOp) {
    case kExprAdd:
    case kExprSub:
    case kExprMul:
      nResult = ExprWrapOp(op.nOp, a, b);
      return 1;
    case kExprDiv:
    case kExprMod:
      if (b == 0) {
        Fail("0除算が行われました！(" + strFlat + ")");
        return 0;
      }
      // INT_MIN / -1 does not fit: its wrapped quotient, and remainder 0.
      if (b == -1) {
        nResult = op.nOp == kExprDiv ? ExprWrapOp(kExprSub, 0, a) : 0;
      } else {
        nResult = op.nOp == kExprDiv ? a / b : a % b;
      }
      return 1;
    default: {
      // A reduced result is a plain number. Without m_bOld751, "C1 + C2 = 5" therefore stops here,
      // as the sum is formed before "=" is reached.
      if (left.nKind == cExprItem::kNumber || left.nKind == cExprItem::kOperator) {
        Fail("代入先が不正です！");
        return 0;
      }
      nResult = m_Host.Store(left, b < left.nMin ? left.nMin : b > left.nMax ? left.nMax : b);
      return 1;
    }
  }
}

int32_t cExprEval::EvalExpr(const std::string& s) {
  std::vector<cExprWord> vWord;
  std::string strBad;
  const int bWords = SplitExprWords(s, vWord, strBad);
  std::vector<cExprItem> vItem;
  // The values are read before the first reduction, so an assignment in this text does not change
  // items already read. A failure in a word before a bad prefix is met first and hides the prefix
  // error.
  for (const cExprWord& word : vWord) {
    cExprItem item;
    if (!MakeItem(word.strText, word.nObject, item)) return 0;
    vItem.push_back(item);
  }
  if (!bWords) {
    Fail("オブジェクト \"" + strBad + ".\" が認識できません！");
    return 0;
  }

  int32_t nLast = vItem.empty() ? 0 : vItem.back().nValue;
  for (int nLevel = 0; nLevel <= 2; ++nLevel) {
    for (size_t i = 0; i < vItem.size();) {
      const cExprItem& op = vItem[i];
      if (op.nKind != cExprItem::kOperator || ExprOpLevel(op.nOp) != nLevel) {
        ++i;
        continue;
      }
      // A missing neighbour counts as the number 0.
      const cExprItem none;
      const cExprItem& left = i > 0 ? vItem[i - 1] : none;
      const cExprItem& right = i + 1 < vItem.size() ? vItem[i + 1] : none;
      int32_t nResult = 0;
      if (!Combine(left, op, right, s, nResult)) return 0;
      nLast = nResult;
      cExprItem result;
      result.nValue = nResult;
      const size_t nFirst = i > 0 ? i - 1 : i;
      // With m_bOld751 the right operand stays in the list: "8 - 2 - 1" becomes 6, 2, -, 1, then 2
      // - 1 is taken and nLast is 1. Otherwise both operands go and the value is 5. This is why
      // nLast is tracked instead of reading the last item.
      const size_t nAfter = m_bOld751 ? i + 1 : (i + 1 < vItem.size() ? i + 2 : i + 1);
      // op, left and right refer into vItem and must not be used after this.
      vItem.erase(vItem.begin() + static_cast<std::ptrdiff_t>(nFirst),
                  vItem.begin() + static_cast<std::ptrdiff_t>(nAfter));
      vItem.insert(vItem.begin() + static_cast<std::ptrdiff_t>(nFirst), result);
      // Starting over from the left makes operators of one level reduce left to right.
      i = 0;
    }
  }
  return nLast;
}
