/*
 * Evaluates a code only far enough to find errors of form. CheckExpr makes one cExprCheck, whose
 * CheckExprCall rewrites the text from left to right, recursing into each group or function
 * argument and putting the value in its place; CheckExprTerm then splits the flat remainder into
 * items and reduces them by operator. Errors pass through Problem, which sets the flag that
 * decides the result, while the 0 it returns lets an enclosing call carry on.
 */
#include "editor/flow_editors/expr_check.h"

#include <vector>

#include "data_model/code_expr.h"

namespace {

const char kTooComplex[] = "式が複雑すぎます！";

// Decimal digits after an optional sign.
bool IsExprNumber(const std::string& t) {
  const size_t nFrom = !t.empty() && (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // An empty text or a lone sign has no digit and is refused; "-5" passes with nFrom 1.
  if (nFrom >= t.size()) return false;
  for (size_t i = nFrom; i < t.size(); ++i) {
    if (t[i] < '0' || t[i] > '9') return false;
  }
  return true;
}

}  // namespace

int CheckExpr(const std::string& strText, int bOld751, const ExprReport& report) {
  cExprCheck check(bOld751, report);
  check.CheckExprCall(strText, 0);
  // The flag decides, not the value, since a correct code may also give 0.
  return check.m_bExprError ? 0 : 1;
}

int32_t cExprCheck::Problem(const std::string& strText) {
  m_bExprError = 1;
  if (m_Report) m_Report(strText);
  return 0;
}

int32_t cExprCheck::CheckExprCall(std::string s, int nDepth) {
  // The depth grows by one per nested group or argument and bounds the recursion.
  if (s.size() > kExprMaxText || nDepth > kExprMaxDepth) return Problem(kTooComplex);
  size_t w = 0;  // where the current word begins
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
    if (q == std::string::npos) return Problem("\")\"が見つかりません！");
    int32_t nValue = 0;
    size_t nEnd = q;
    // A parenthesis that begins a word is a group; otherwise the text from w to p must name a
    // function.
    if (p == w) {
      // A problem inside leaves 0 in the group's place.
      nValue = CheckExprCall(s.substr(p + 1, q - p - 1), nDepth + 1);
    } else {
      const std::string strName = s.substr(w, p - w);
      if (FindExprFunction(strName) < 0) {
        ++p;
        continue;
      }
      std::vector<std::string> vText;
      if (!SplitExprArgs(s, p, vText, nEnd)) return Problem("関数 " + strName + " で\")\"が見つかりません！");
      std::vector<int32_t> vArg;
      for (const std::string& strArg : vText) vArg.push_back(CheckExprCall(strArg, nDepth + 1));
      // Counted after the arguments were checked, so problems inside them are reported even when
      // their number is wrong.
      if (vArg.size() != 2) return Problem("関数 " + strName + " の引数が不正です！");
      nValue = vArg[0] < vArg[1] ? vArg[0] : vArg[1];
    }
    // "(1 + 2) + 4" becomes "3 + 4", and the scan resumes at the 3.
    s = s.substr(0, w) + std::to_string(nValue) + s.substr(nEnd + 1);
    if (s.size() > kExprMaxText) return Problem(kTooComplex);
    p = w;
  }
  return CheckExprTerm(s);
}

int32_t cExprCheck::CheckExprTerm(const std::string& s) {
  std::vector<cExprWord> vWord;
  std::string strBad;
  const int bWords = SplitExprWords(s, vWord, strBad);
  std::vector<cExprItem> vItem;
  for (const cExprWord& word : vWord) {
    const std::string& t = word.strText;
    cExprItem item;
    item.nOp = FindExprOperator(t);
    if (item.nOp >= 0) {
      item.nKind = cExprItem::kOperator;
    } else if (t[0] == 'C' || t[0] == 'S') {
      item.nKind = cExprItem::kVariable;
    } else if (FindExprMember(t) >= 0) {
      if (word.nObject == kObjSys) return Problem("sys のメンバーは使えません！");
      item.nKind = cExprItem::kMember;
    } else if (FindExprSystem(t) >= 0) {
      item.nKind = cExprItem::kSystem;
    } else if (IsExprNumber(t)) {
      item.nValue = ParseExprInt(t);
    } else {
      return Problem("定数 \"" + t + "\" が認識できません！");
    }
    vItem.push_back(item);
  }
  if (!bWords) return Problem("オブジェクト \"" + strBad + ".\" が認識できません！");

  int32_t nLast = vItem.empty() ? 0 : vItem.back().nValue;
  for (int nLevel = 0; nLevel <= 2; ++nLevel) {
    for (size_t k = 0; k < vItem.size();) {
      const cExprItem& op = vItem[k];
      if (op.nKind != cExprItem::kOperator || ExprOpLevel(op.nOp) != nLevel) {
        ++k;
        continue;
      }
      if (k == 0 || k + 1 == vItem.size()) {
        return Problem(std::string("演算子 \"") + ExprOperatorText(op.nOp) + "\" の使い方が不正です！");
      }
      const cExprItem& left = vItem[k - 1];
      const cExprItem& right = vItem[k + 1];
      int32_t nResult = 0;
      if (op.nOp == kExprAssign) {
        const bool bAssignable = left.nKind != cExprItem::kNumber && left.nKind != cExprItem::kOperator;
        if (!bAssignable) return Problem("代入先が不正です！");
        nResult = right.nValue;
      } else if (op.nOp != kExprDiv && op.nOp != kExprMod) {
        // Division and remainder keep 0, so nothing is ever divided by a 0 operand.
        nResult = ExprWrapOp(op.nOp, left.nValue, right.nValue);
      }
      nLast = nResult;
      cExprItem result;
      result.nValue = nResult;
      // With "1 + 2 + 3" the normal reduction gives 3, then 6. The old one removes only the left
      // operand and the operator: the items become 3 2 + 3, then 3 5 3, and the result is 5. That
      // is why nLast is returned and not the last item.
      const size_t nAfter = m_bOld751 ? k + 1 : k + 2;
      vItem.erase(vItem.begin() + static_cast<std::ptrdiff_t>(k - 1),
                  vItem.begin() + static_cast<std::ptrdiff_t>(nAfter));
      vItem.insert(vItem.begin() + static_cast<std::ptrdiff_t>(k - 1), result);
      // The erase moved the items, so the level is scanned again from the start; each pass removes
      // one operator, which ends the loop.
      k = 0;
    }
  }
  return nLast;
}
