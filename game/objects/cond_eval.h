// The game's evaluator of condition lists: a block is present, a character
// or an item takes part in the play, a flow may start, only while its list
// holds. The stage play scene implements the condition services of
// IStageServices with these; the objects reach them through those services.
//
// A condition of kind 1 to 3 compares a variable with its value (the common
// variables of the live progress record, the stage variables, or the
// subject character's variables; a number outside its vector is reported
// and reads element 0); kinds 4 to 7 are the status and distance tests of
// the characters; any other kind never holds.
#pragma once

#include <cstdint>
#include <vector>

class cCharaBase;
class cCond;
class cEdBlock;
class cEdItem;
class cFlowRun;
class cStageWorld;

// What conditions read besides themselves and their subject.
struct cCondContext {
  std::vector<int32_t>& vCommonVar;
  std::vector<int32_t>& vStageVar;
  cCharaBase* pHero;  // player 0; null while there is none
};

// The running stage's: the live progress record's common variables, the
// stage variables and the stage's hero.
cCondContext StageCondContext(cStageWorld& world);

// One condition for a subject (null: none; only kinds 4 to 6 may do
// without one).
int EvalCond(const cCondContext& ctx, const cCond& cond, cCharaBase* pSubject);
// A list by its mode: 0 all must hold (an empty list holds), 1 one must (an
// empty list fails), any other mode fails without evaluating anything.
int EvalCondList(const cCondContext& ctx, const std::vector<cCond>& vCond, int nMode, cCharaBase* pSubject);

// The owners' rule: an empty list holds; with bOnce a list that has held
// once (byFired) holds again; otherwise the list, and every success marks
// the owner fired. The hero is the subject.
int CheckCondOnce(const cCondContext& ctx, const std::vector<cCond>& vCond, int nMode, int bOnce,
                  uint8_t& byFired);
// A block's appearance: its record's conditions with the cell's fired flag.
int CheckCondOnce(const cCondContext& ctx, const cEdBlock& block, uint8_t& byFired);
// Whether a character takes part: its palette entry copy's conditions,
// with itself as subject and its appearance-fired flag.
int CheckObjCond(const cCondContext& ctx, cCharaBase& chara);
// Whether an item takes part: its entry copy's conditions and its fired
// flag, with the hero as subject.
int CheckEntryCond(const cCondContext& ctx, const cEdItem& entry, uint8_t& byFired);
// Whether a flow may start for a character: its flow's conditions with the
// run's conditions-met flag.
int CheckFlowCond(const cCondContext& ctx, cFlowRun& run, cCharaBase& chara);

// --- The status tests of condition kinds 4 to 6 (status_cond.cpp).
// pSubject may be null for conditions of blocks and items without a
// hero. ---
int EvalStatusCond(const cCond& cond, cCharaBase* pSubject);
int EvalStatus2Cond(cCharaBase* pSubject, const cCond& cond);
int EvalStatus3Cond(cCharaBase* pSubject, const cCond& cond);
// Kind 7 is cCharaBase::EvalDistanceCond.
