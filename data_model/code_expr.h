// The expression language of the "コードの実行" command: one statement of
// tokens separated by spaces, with the objects my, tg, tg1 .. tg4, pl and
// sys, character members, system values, common (C) and stage (S)
// variables, the function rand(a, b), parentheses and the operators
// "*", "/", "%" (first), "+", "-" (then) and "=" (last).
//
// This part knows the words and the rules of the language; what a name
// stands for in a running stage (reading and storing values, drawing a
// random number, showing an error) is the host's (cExprHost). The game runs
// statements on its characters with it, the editor checks texts with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Objects before a "." (index as in the table below).
enum eExprObject : int {
  kObjMy = 0,
  kObjTg1,  // "tg" and "tg1"
  kObjTg2,
  kObjTg3,
  kObjTg4,
  kObjPl,
  kObjSys,
};

// Members of a character.
enum eExprMember : int {
  kMemV1 = 0,  // v1 .. v8: kMemV1 + n - 1
  kMemHp = 8,
  kMemSp,
  kMemMhp,
  kMemMsp,
  kMemCid,
  kMemXRel,
  kMemXAbs,
  kMemXScr,
  kMemYRel,
  kMemYAbs,
  kMemYScr,
  kMemZ,
  kMemMark,
  kMemSight,
  kMemPower,
  kMemImp,
  kMemDef,
  kMemImpd,
  kMemStop,
  kMemGetsc,
  kMemNum,
};

// System values.
enum eExprSystem : int { kSysTime = 0, kSysScrlX, kSysScrlY, kSysScore, kSysLife, kSysNum };

// A member's name and its fixed range (hp and sp are limited by the
// character's maxima beyond it).
struct cExprName {
  const char* strName;
  int32_t nMin;
  int32_t nMax;
};
extern const cExprName g_ExprMember[kMemNum];
extern const cExprName g_ExprSystem[kSysNum];

// The index of a name in its table, or -1.
int FindExprObject(const std::string& strName);
int FindExprMember(const std::string& strName);
int FindExprSystem(const std::string& strName);

// Operators by their index in "=+-*/%".
enum eExprOp : int { kExprAssign = 0, kExprAdd, kExprSub, kExprMul, kExprDiv, kExprMod };

// The operator a word is, or -1; an operator's text.
int FindExprOperator(const std::string& strWord);
const char* ExprOperatorText(int nOp);
// The function a name before "(" is (0 "rand"), or -1.
int FindExprFunction(const std::string& strName);
// The reduction level of an operator: 0 "* / %" first, 1 "+ -", 2 "=".
int ExprOpLevel(int nOp);
// L op R of "+", "-" or "*", wrapping in 32 bits.
int32_t ExprWrapOp(int nOp, int32_t a, int32_t b);

// The ")" that closes the "(" at nOpen, or npos.
size_t MatchExprParen(const std::string& strText, size_t nOpen);
// The argument list of a call whose "(" is at nOpen, split at "," outside
// nested parentheses: the texts of the arguments (an empty slot is
// skipped, a blank one is an argument) and the closing ")"; 0 when the
// text ends first.
int SplitExprArgs(const std::string& strText, size_t nOpen, std::vector<std::string>& vArg, size_t& nClose);

// One word of a flat text, its object prefixes taken off: the last
// prefix's object (kObjMy without one).
struct cExprWord {
  std::string strText;
  int nObject = 0;
};
// The words of a flat text, split at blanks: 1, or 0 with the words before
// the first word whose prefix is no object, and that prefix in strBad.
int SplitExprWords(const std::string& strText, std::vector<cExprWord>& vWord, std::string& strBad);

// One item of a flat statement.
struct cExprItem {
  enum : int { kNumber = 0, kVariable = 1, kMember = 2, kSystem = 3, kOperator = 4 };
  int nKind = kNumber;
  int32_t nValue = 0;
  int32_t nMin = 0;  // the range an assignment is clamped into
  int32_t nMax = 0;
  int nIndex = 0;          // variable number, member or system value
  int nScope = 0;          // variables: 0 common ("C"), 1 stage ("S")
  int nObject = 0;         // members: eExprObject
  int nOp = 0;             // operators: index in "=+-*/%"
  void* pOwner = nullptr;  // the host's: the character of a member
};

// What a statement reads and changes. The Read functions fill the item's
// value and range (and pOwner); 0 stops the statement silently (an empty
// target slot, a missing character).
class cExprHost {
 public:
  virtual ~cExprHost() = default;
  virtual int ReadVariable(cExprItem& item) = 0;
  virtual int ReadMember(cExprItem& item) = 0;
  virtual int ReadSystem(cExprItem& item) = 0;
  // Stores a value already inside the item's range, with its after-effects:
  // the value stored (a range that an earlier assignment of the statement
  // has narrowed since the item was read may cut it further).
  virtual int32_t Store(const cExprItem& item, int32_t nValue) = 0;
  // A whole number between a and b, both included, in either order.
  virtual int32_t Rand(int32_t a, int32_t b) = 0;
  // An error the author must see (the statement stops after it).
  virtual void Error(const std::string& strText) = 0;
};

// Limits of one statement: longer texts and deeper nesting stop it with
// "式が複雑すぎます！".
const size_t kExprMaxText = 4096;
const int kExprMaxDepth = 64;

class cExprEval {
 public:
  // bOld751: the reduction of version 7.51 (the right operand stays behind
  // each result).
  cExprEval(cExprHost& host, int bOld751) : m_Host(host), m_bOld751(bOld751) {}

  // Runs one statement: its value; IsError() tells whether it stopped.
  int32_t Run(const std::string& strText);
  int IsError() const { return m_bError; }

  // Rewrites every parenthesised part and call into its value, then
  // evaluates the flat text.
  int32_t ExecExpr(std::string strText, int nDepth);
  // Tokenises and reduces a flat text.
  int32_t EvalExpr(const std::string& strText);

 private:
  // Reads the arguments of rand from just after its "(": 0 on error.
  int CallRand(const std::string& strName, const std::string& strText, size_t nOpen, size_t& nClose,
               int32_t& nValue, int nDepth);
  // Turns one finished token into an item: 0 when the statement stops.
  int MakeItem(const std::string& strToken, int nObject, cExprItem& item);
  // Applies an operator to two values: 0 when the statement stops.
  int Combine(const cExprItem& left, const cExprItem& op, const cExprItem& right, const std::string& strFlat,
              int32_t& nResult);
  void Fail(const std::string& strText);

  cExprHost& m_Host;
  int m_bOld751;
  int m_bError = 0;
};

// Decimal digits after an optional sign at the start of the text, read in 64
// bits and limited to the i32 range; 0 without digits.
int32_t ParseExprInt(const std::string& strText, size_t nFrom = 0);
