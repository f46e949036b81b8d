// The expression language's rules on a host of plain numbers: tokens,
// precedence, parentheses and rand, assignments and their ranges, the
// error texts, the version 7.51 reduction and the limits of a statement.
#include "data_model/code_expr.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Runs statements through cExprEval against a host made of plain maps, so that values, stores,
// rand calls and error texts can be inspected. The evaluator asks the host for operands, hands it
// assigned values through Store and reports through Error. Run makes a new evaluator for each
// statement and keeps its error state in error_. The maps live as long as the test's host, so a
// later statement in the same test sees what an earlier one stored.
class cTestHost : public cExprHost {
 public:
  int ReadVariable(cExprItem& item) override {
    // operator[] adds a missing entry as 0, so a variable that was not set reads as 0. The error
    // case with C9 as divisor relies on this.
    item.nValue = m_Var[{item.nScope, item.nIndex}];
    return 1;
  }
  int ReadMember(cExprItem& item) override {
    // Returning 0 tells the evaluator that the object is not there. With m_bTarget cleared, kObjMy
    // and kObjPl remain readable.
    if (item.nObject != kObjMy && item.nObject != kObjPl && !m_bTarget) return 0;
    item.nValue = m_Member[{item.nObject, item.nIndex}];
    // The upper limit of hp comes from the host, not from the evaluator, so "hp = 999999" ends as
    // 50.
    if (item.nIndex == kMemHp) item.nMax = m_nMaxHP;
    return 1;
  }
  int ReadSystem(cExprItem& item) override {
    item.nValue = m_System[item.nIndex];
    return 1;
  }
  // Stores n exactly as it arrives. The limits that the clamping test sees were therefore applied
  // before this call.
  int32_t Store(const cExprItem& item, int32_t n) override {
    if (item.nKind == cExprItem::kVariable) m_Var[{item.nScope, item.nIndex}] = n;
    if (item.nKind == cExprItem::kMember) m_Member[{item.nObject, item.nIndex}] = n;
    if (item.nKind == cExprItem::kSystem) m_System[item.nIndex] = n;
    ++m_nStores;
    return n;
  }
  int32_t Rand(int32_t a, int32_t b) override {
    // Arguments are recorded in the order received and the smaller one is returned, which makes
    // results predictable: rand(4, 4) gives 4.
    m_vRand.push_back({a, b});
    return a < b ? a : b;
  }
  void Error(const std::string& s) override { m_vError.push_back(s); }

  std::map<std::pair<int, int>, int32_t> m_Var;
  std::map<std::pair<int, int>, int32_t> m_Member;
  std::map<int, int32_t> m_System;
  std::vector<std::pair<int32_t, int32_t>> m_vRand;
  std::vector<std::string> m_vError;
  int m_bTarget = 1;
  int32_t m_nMaxHP = 50;
  int m_nStores = 0;
};

class CodeExprTest : public ::testing::Test {
 protected:
  int32_t Run(const std::string& s, int bOld751 = 0) {
    cExprEval eval(host_, bOld751);
    const int32_t n = eval.Run(s);
    error_ = eval.IsError();
    return n;
  }
  // Scope 0 holds the C variables; the S variables are under scope 1.
  int32_t C(int i) { return host_.m_Var[{0, i}]; }
  int32_t M(int nObject, int nMember) { return host_.m_Member[{nObject, nMember}]; }

  cTestHost host_;
  int error_ = 0;
};

TEST_F(CodeExprTest, PrecedenceAndLeftToRight) {
  // Operators of equal rank go from the left: 10 - 3 - 2 is 5, not 9. Division drops the fraction
  // toward zero, so -7 / 2 is -3 and -7 % 3 is -1. In 12abc the leading digits count, which gives
  // 12 + 1 = 13.
  const struct {
    const char* text;
    int32_t c3;
  } cases[] = {
      {"C3 = 2 + 3 * 4", 14},
      {"C3 = 2 * 3 * 4", 24},
      {"C3 = 10 - 3 - 2", 5},
      {"C3 = 7 / 2", 3},
      {"C3 = -7 / 2", -3},
      {"C3 = -7 % 3", -1},
      {"C3 = 20 / 2 * 5", 50},
      {"C3   =  4   -  -2", 6},
      {"C3 = (1 + 2) * rand(4, 4)", 12},
      {"C3 = ((2 + 3) * (1 + 1))", 10},
      {"C3 = 12abc + 1", 13},
  };
  for (const auto& c : cases) {
    // Cleared so that C3 from the row before cannot satisfy this one.
    host_.m_Var.clear();
    Run(c.text);
    EXPECT_FALSE(error_) << c.text;
    EXPECT_EQ(C(3), c.c3) << c.text;
  }
}

TEST_F(CodeExprTest, TheStatementsValueIsTheLastResultOrTheLastToken) {
  EXPECT_EQ(Run("1 + 2"), 3);
  // With no operator between them the numbers are not combined, and the last one is the value.
  EXPECT_EQ(Run("4 5 6"), 6);
  EXPECT_EQ(Run(""), 0);
  EXPECT_EQ(Run("C1 = 9"), 9);
}

TEST_F(CodeExprTest, ATokenWithoutSpacesIsANumber) {
  host_.m_Member[{kObjMy, kMemHp}] = 20;
  // Without spaces "hp=5" is one token. It has no leading digits, so it counts as 0 and no
  // assignment takes place.
  EXPECT_EQ(Run("hp=5"), 0);
  EXPECT_FALSE(error_);
  EXPECT_EQ(host_.m_nStores, 0);
  EXPECT_EQ(M(kObjMy, kMemHp), 20);
}

TEST_F(CodeExprTest, AssignmentsClampIntoTheTargetsRange) {
  Run("hp = 999999");
  EXPECT_EQ(M(kObjMy, kMemHp), 50);
  Run("C1 = 5000000");
  EXPECT_EQ(C(1), 999999);
  Run("S2 = -5000000");
  EXPECT_EQ((host_.m_Var[{1, 2}]), -999999);
  Run("tg.z = 9");
  // "tg" is another word for the first target, so this and "tg1.z" reach the same entry. The value
  // 9 is cut to 7.
  EXPECT_EQ(M(kObjTg1, kMemZ), 7);
  Run("tg1.z = 3");
  EXPECT_EQ(M(kObjTg1, kMemZ), 3);
  Run("sys.score = -4");
  // The score has a floor of 0, unlike the variables, which go down to -999999.
  EXPECT_EQ(host_.m_System[kSysScore], 0);
  Run("life = 120");
  EXPECT_EQ(host_.m_System[kSysLife], 99);
}

TEST_F(CodeExprTest, ErrorTexts) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"5 = 3", "代入先が不正です！"},
      {"C1 = (2 + 3", "\")\"が見つかりません！"},
      {"rand(1)", "関数 rand の引数が不正です！"},
      {"C1 = rand(1, 2, 3)", "関数 rand の引数が不正です！"},
      {"foo.hp = 1", "オブジェクト \"foo.\" が認識できません！"},
      {"C1 = 7 / 0", "0除算が行われました！(C1 = 7 / 0)"},
      {"C1 = 7 % C9", "0除算が行われました！(C1 = 7 % C9)"},
      {"C1 = sys.hp", "sys のメンバーは使えません！"},
  };
  for (const auto& c : cases) {
    host_.m_vError.clear();
    Run(c.text);
    EXPECT_TRUE(error_) << c.text;
    // The list is cleared for each row, so a size of 1 shows that a failed statement reports once
    // and does not go on to further errors.
    ASSERT_EQ(host_.m_vError.size(), 1u) << c.text;
    EXPECT_EQ(host_.m_vError[0], c.error);
  }
  // Several rows try to assign C1, and it is still 0: a statement that fails while its right side
  // is worked out stores nothing.
  EXPECT_EQ(C(1), 0);
}

TEST_F(CodeExprTest, ASecondAssignmentFindsNoStorage) {
  host_.m_Var[{0, 2}] = 8;
  Run("C1 = C2 = 3");
  // "C1 = C2" is carried out first and leaves a plain value, so the second "=" has nothing on its
  // left to store into.
  EXPECT_TRUE(error_);
  EXPECT_EQ(C(1), 8);  // made before the error, and kept
  EXPECT_EQ(C(2), 8);
  EXPECT_EQ(host_.m_vError, std::vector<std::string>{"代入先が不正です！"});
}

TEST_F(CodeExprTest, Version751ReductionKeepsTheRightOperand) {
  Run("C1 = 2 + 3 + 4", 1);
  // The old reduction differs where operators of equal rank follow each other: C1 gets 5 here and
  // 9 without the flag. A stronger operator on the right, as in 2 + 3 * 4, gives 14 either way.
  EXPECT_EQ(C(1), 5);
  Run("C1 = 2 + 3 + 4", 0);
  EXPECT_EQ(C(1), 9);
  Run("C3 = 2 + 3 * 4", 1);
  EXPECT_EQ(C(3), 14);
  host_.m_Var[{0, 2}] = 8;
  Run("C1 = C2 = 3", 1);
  EXPECT_FALSE(error_);
  // C1 takes 8 from C2. C2 stays behind as the right operand and is still storage, so the second
  // "=" can put 3 into it.
  EXPECT_EQ(C(1), 8);
  EXPECT_EQ(C(2), 3);
}

TEST_F(CodeExprTest, AnEmptyTargetStopsSilently) {
  host_.m_bTarget = 0;
  Run("C1 = 4 tg.hp = 0");
  EXPECT_TRUE(error_);
  EXPECT_TRUE(host_.m_vError.empty());
  // Even C1 = 4, written before the target is named, is not stored.
  EXPECT_EQ(host_.m_nStores, 0);
}

TEST_F(CodeExprTest, RandTakesItsArgumentsInEitherOrderAndNested) {
  Run("C1 = rand(9, (1 + 1)) + rand(rand(3, 3), -2147483648)");
  EXPECT_FALSE(error_);
  // The calls arrive as rand(9, 2), then the inner rand(3, 3), then the outer call with the inner
  // result 3. The evaluator does not sort the arguments; here the host picks the smaller.
  ASSERT_EQ(host_.m_vRand.size(), 3u);
  EXPECT_EQ(host_.m_vRand[0], std::make_pair(9, 2));
  EXPECT_EQ(host_.m_vRand[2], std::make_pair(3, INT32_MIN));
  // A name that is no function leaves its parenthesis in the word.
  EXPECT_EQ(Run("abs(4)"), 0);
  EXPECT_FALSE(error_);
}

TEST_F(CodeExprTest, ArithmeticWrapsAndTheTrappingQuotientsAreDefined) {
  // Results wrap at 32 bits: one past the maximum is the minimum, and 65536 * 65536 is 2 to the
  // 32nd, which leaves 0.
  EXPECT_EQ(Run("2147483647 + 1"), INT32_MIN);
  EXPECT_EQ(Run("-2147483648 - 1"), INT32_MAX);
  EXPECT_EQ(Run("65536 * 65536"), 0);
  // The true quotient 2147483648 does not fit, and plain C++ leaves both this division and its
  // remainder undefined. The evaluator gives the wrapped quotient and a remainder of 0.
  EXPECT_EQ(Run("-2147483648 / -1"), INT32_MIN);
  EXPECT_EQ(Run("-2147483648 % -1"), 0);
  EXPECT_FALSE(error_);
  // Literals and variable numbers saturate.
  EXPECT_EQ(Run("2147483648"), INT32_MAX);
  EXPECT_EQ(Run("-99999999999999999999999"), INT32_MIN);
  Run("C99999999999 = 1");
  EXPECT_EQ(C(INT32_MAX), 1);
}

TEST_F(CodeExprTest, MissingOperandsCountAsZero) {
  // The absent side is taken as 0: 0 + 3 is 3, 3 * 0 is 0, and "C1 =" stores 0 without an error.
  EXPECT_EQ(Run("+ 3"), 3);
  EXPECT_EQ(Run("3 *"), 0);
  Run("C1 =");
  EXPECT_EQ(C(1), 0);
  EXPECT_FALSE(error_);
}

TEST_F(CodeExprTest, LongAndDeepStatementsStopWithTheLimitText) {
  std::string deep(100, '(');
  deep += "1" + std::string(100, ')');
  Run(deep);
  EXPECT_TRUE(error_);
  EXPECT_EQ(host_.m_vError.back(), "式が複雑すぎます！");

  // Sixty nested parentheses are still accepted and a hundred are not, so the nesting limit lies
  // between these two.
  std::string ok(60, '(');
  ok = "C1 = " + ok + "7" + std::string(60, ')');
  Run(ok);
  EXPECT_FALSE(error_);
  EXPECT_EQ(C(1), 7);

  std::string big;
  while (big.size() < 100000) big += "C1 = 1 ";
  // About 14,000 short assignments with no nesting at all, so length alone also reaches the limit.
  Run(big);
  EXPECT_TRUE(error_);
  EXPECT_EQ(host_.m_vError.back(), "式が複雑すぎます！");
}

TEST(CodeExprNames, TablesFindTheirWords) {
  EXPECT_EQ(FindExprObject("tg"), kObjTg1);
  EXPECT_EQ(FindExprObject("tg4"), kObjTg4);
  // Names are matched with their case.
  EXPECT_EQ(FindExprObject("TG"), -1);
  // The eight member variables have consecutive numbers, so v8 is seven after v1.
  EXPECT_EQ(FindExprMember("v8"), kMemV1 + 7);
  EXPECT_EQ(FindExprMember("getsc"), kMemGetsc);
  EXPECT_EQ(FindExprSystem("scrly"), kSysScrlY);
  EXPECT_EQ(FindExprSystem("hp"), -1);
  EXPECT_EQ(ParseExprInt("-12x3"), -12);
  EXPECT_EQ(ParseExprInt("x12"), 0);
}

}  // namespace
