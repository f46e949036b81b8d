// The check of "コードの実行" codes: accepted codes and the exact
// messages of refused ones, with the 7.51 switch clear and set; the limits
// of a code; and the game's evaluator agreeing on the codes both read.
#include "editor/flow_editors/expr_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data_model/code_expr.h"

namespace {

using Msgs = std::vector<std::string>;

struct Checked {
  int bAccepted;
  Msgs vMsg;
};

Checked Check(const std::string& strText, int bOld751) {
  Checked r;
  r.bAccepted = CheckExpr(strText, bOld751, [&](const std::string& s) { r.vMsg.push_back(s); });
  return r;
}

const char kArgs[] = "関数 rand の引数が不正です！";
const char kTooComplex[] = "式が複雑すぎます！";

TEST(ExprCheck, CodesAndTheirMessages) {
  const struct {
    const char* text;
    Msgs msgs;           // none: accepted
    int bSwitchAccepts;  // accepted with the 7.51 switch set whatever msgs says
  } cases[] = {
      {"hp = hp + 10", {}, 0},
      {"sys.time = tg1.v3", {}, 0},
      {"C5 = rand(0,5)", {}, 0},
      {"", {}, 0},
      {"C5=rand(0,5)", {}, 0},
      {"5 5", {}, 0},
      {"C1 = (5)", {}, 0},
      {"C1 = rand((1),2)", {}, 0},
      {"C1 = rand(1,,2)", {}, 0},
      {"C1 = 99999999999 * 99999999999", {}, 0},
      {"C1 = -2147483648 - 1", {}, 0},
      {"my.tg.pl.hp = S999 % 0", {}, 0},
      {"hp = hp +", {"演算子 \"+\" の使い方が不正です！"}, 0},
      {"= 5", {"演算子 \"=\" の使い方が不正です！"}, 0},
      {"hp=hp+10", {"定数 \"hp=hp+10\" が認識できません！"}, 0},
      {"10 = hp", {"代入先が不正です！"}, 0},
      {"foo.hp = 1", {"オブジェクト \"foo.\" が認識できません！"}, 0},
      {"sys.hp = 1", {"sys のメンバーは使えません！"}, 0},
      {"C1 = rand(1)", {kArgs}, 0},
      {"C1 = rand(1,2,3)", {kArgs}, 0},
      {"C1 = rand(1, ,2)", {kArgs}, 0},
      {"C1 = (2 + 3", {"\")\"が見つかりません！"}, 0},
      {"C1 = 2*(1 + 2)", {"定数 \"2*(1\" が認識できません！"}, 0},
      {"C1 = (foo) + 1", {"定数 \"foo\" が認識できません！"}, 0},
      {"C1 = (foo) + rand(x, 1) + (y.z)",
       {"定数 \"foo\" が認識できません！", "定数 \"x\" が認識できません！",
        "オブジェクト \"y.\" が認識できません！"},
       0},
      {"hp + sp = 5", {"代入先が不正です！"}, 1},
  };
  for (const auto& c : cases) {
    for (int bOld751 = 0; bOld751 <= 1; ++bOld751) {
      const Checked r = Check(c.text, bOld751);
      const Msgs want = bOld751 && c.bSwitchAccepts ? Msgs() : c.msgs;
      EXPECT_EQ(r.vMsg, want) << c.text << " switch " << bOld751;
      EXPECT_EQ(r.bAccepted, want.empty() ? 1 : 0) << c.text << " switch " << bOld751;
    }
  }
}

TEST(ExprCheck, DeepAndLongCodesAreTooComplex) {
  const std::string deep = "C1 = " + std::string(100, '(') + "1" + std::string(100, ')');
  std::string big;
  while (big.size() < 5000) big += "C1 = 1 ";
  // Within the limits the same forms pass.
  const std::string fine = "C1 = " + std::string(60, '(') + "1" + std::string(60, ')');
  for (int bOld751 = 0; bOld751 <= 1; ++bOld751) {
    EXPECT_EQ(Check(deep, bOld751).vMsg, Msgs{kTooComplex});
    EXPECT_EQ(Check(big, bOld751).vMsg, Msgs{kTooComplex});
    EXPECT_EQ(Check(fine, bOld751).bAccepted, 1);
    EXPECT_EQ(Check(big.substr(0, kExprMaxText), bOld751).bAccepted, 1);
  }
}

// The game's evaluator on a host that stores nothing and reads 0.
class QuietHost : public cExprHost {
 public:
  int ReadVariable(cExprItem&) override { return 1; }
  int ReadMember(cExprItem&) override { return 1; }
  int ReadSystem(cExprItem&) override { return 1; }
  int32_t Store(const cExprItem&, int32_t n) override { return n; }
  int32_t Rand(int32_t a, int32_t) override { return a; }
  void Error(const std::string& s) override { m_vError.push_back(s); }
  Msgs m_vError;
};

// Where the game reads a code as the checker does, both accept it or both
// stop with the same message.
TEST(ExprCheck, TheGameReadsTheCodesAlike) {
  const char* const texts[] = {
      "hp = hp + 10", "C1 = rand(1,,2)", "sys.time = tg.v3", "C1 = rand(1, ,2)", "C1 = rand(1,2,3)",
      "sys.hp = 1",   "foo.hp = 1",      "10 = hp",          "C1 = (2 + 3",      "C1 = (((((5)))))",
  };
  for (const char* text : texts) {
    QuietHost host;
    cExprEval eval(host, 0);
    eval.Run(text);
    const Checked r = Check(text, 0);
    EXPECT_EQ(r.vMsg, host.m_vError) << text;
    EXPECT_EQ(r.bAccepted, eval.IsError() ? 0 : 1) << text;
  }
}

}  // namespace
