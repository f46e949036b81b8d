// The check of a "コードの実行" code before the editor stores it: the
// game's two stages (groups and calls that begin a word replaced by their
// value, then the words reduced by operator level) on the words and rules
// of the expression language (data_model/code_expr.h), with every problem
// reported. Variables, members and system values count 0, rand gives its
// smaller argument, "/" and "%" give 0: only the form of the code matters.
//
// Unlike the game, the check goes on after a problem inside a group or an
// argument, with 0 in its place, so that one code can show several
// problems; and it refuses what the game would quietly read as 0 (an
// unknown word, an operator without an operand on one side).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// Receives each problem's message.
using ExprReport = std::function<void(const std::string& strText)>;

// 1 when the code is accepted, 0 when a problem was reported. bOld751: the
// reduction of version 7.51 (the right operand stays behind each result).
int CheckExpr(const std::string& strText, int bOld751, const ExprReport& report);

class cExprCheck {
 public:
  cExprCheck(int bOld751, ExprReport report) : m_bOld751(bOld751), m_Report(std::move(report)) {}

  // Stage 1 on the text, then stage 2 on what remains: its value, 0 after
  // a problem.
  int32_t CheckExprCall(std::string strText, int nDepth);
  // Stage 2 on a flat text: the last result (the last word's value when
  // no operator applies), 0 after a problem.
  int32_t CheckExprTerm(const std::string& strText);

  int m_bExprError = 0;

 private:
  int32_t Problem(const std::string& strText);

  int m_bOld751;
  ExprReport m_Report;
};
