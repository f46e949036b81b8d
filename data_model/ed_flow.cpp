/*
 * Holds the label tables for flows and loads, upgrades, copies and compares flows with their key
 * conditions. A flow reads its own fields, then conditions, key conditions and commands, and
 * brings its trigger, ID and group into the range of the tables. Commands may hold flows of their
 * own, so reading, validating and comparing recurse between this code and cEdCmd. Two static
 * switches shared by all flows decide whether memos and test-only flows survive a read, and must
 * be set before it starts.
 */
#include "data_model/ed_flow.h"

#include <algorithm>

#include "data_model/flag_vector.h"
#include "data_model/keep_assign.h"
#include "data_model/palette_labels.h"

namespace {

// The position of a label is the number stored in m_cTrigger. A label inserted before the end
// renumbers those after it, so old files then need a matching shift in cEdFlow::Upgrade.
const char* const kFlowTrigger[] = {"常時",
                                    "ダメージを受けた時",
                                    "衝撃を受けた時",
                                    "死亡した時",
                                    "キャラに当たった時",
                                    "ブロックキャラに当たった時",
                                    "ブロックキャラに乗っている時",
                                    "ショットに当たった時",
                                    "アイテムに当たった時",
                                    "ブロックに当たった時",
                                    "自分の左右にブロックが当たった時",
                                    "自分の左にブロックが当たった時",
                                    "自分の右にブロックが当たった時",
                                    "自分の上下にブロックが当たった時",
                                    "自分の上にブロックが当たった時",
                                    "自分の下にブロックが当たった時",
                                    "主人公に乗られている時",
                                    "キャラに乗られている時",
                                    "アタックでダメージを与えた時",
                                    "アタックで衝撃を与えた時",
                                    "アタックを当てた時",
                                    "ステージ開始前",
                                    "なし（フローの操作コマンドで実行）",
                                    ""};
const char* const kFlowId[] = {"-", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                               "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ""};
// Matches kFlowId except at 0, which stands for all IDs here and for none there, so a letter has
// the same number in both.
const char* const kFlowIdAll[] = {"全て", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
                                  "N",    "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z", ""};
const char* const kFlowGroup[] = {"-", "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
                                  "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z", ""};
const char* const kKeyJudge[] = {"全てのキーが真なら成立", "1つ以上のキーが真なら成立",
                                 "1つだけキーが真なら成立", ""};
const char* const kKeyState[] = {"--", "押", "離", ""};
// Nineteen names, as many as the key states a cEdKeyCond starts with; the neutral entries come
// first in their groups, at 0 and 10.
const char* const kKeyName[] = {
    "方向キーニュートラル",       "←", "→", "↑", "↓", "←↑", "←↓", "→↑", "→↓", "方向キーのいずれか",
    "アクションキーニュートラル", "Z", "X", "C", "V", "A",  "S",  "D",  "F",  ""};

}  // namespace

const cLabelTable g_strFlowTrigger(kFlowTrigger);
const cLabelTable g_strFlowId(kFlowId);
const cLabelTable g_strFlowIdAll(kFlowIdAll);
const cLabelTable g_strFlowGroup(kFlowGroup);
const cLabelTable g_strKeyJudge(kKeyJudge);
const cLabelTable g_strKeyState(kKeyState);
const cLabelTable g_strKeyName(kKeyName);

// With both switches at 0 a read keeps test flows and memos.
uint32_t cEdFlow::m_bGameReader = 0;
uint32_t cEdFlow::m_bKeepTestFlows = 0;

// Test flows go only when the game reader is on and keeping them is off; the remaining flows keep
// their order. cEdCmd::Read calls this for the flows nested in a command.
void RemoveTestFlows(std::vector<cEdFlow>& vFlow) {
  if (!cEdFlow::m_bGameReader || cEdFlow::m_bKeepTestFlows) return;
  vFlow.erase(std::remove_if(vFlow.begin(), vFlow.end(), [](const cEdFlow& f) { return f.m_bTestOnly != 0; }),
              vFlow.end());
}

// ---- cEdKeyCond

cEdKeyCond::cEdKeyCond() {
  Init();
}

void cEdKeyCond::Init() {
  Clear();
  // Gives each key the state 0, the first label of the key state table.
  m_byKey.assign(kKeyNum, 0);
}

void cEdKeyCond::Regist(uint32_t) {
  ResetRegist();
  RegistByte(&m_bDirFront);
  RegistShort(&m_wTimeMin);
  RegistShort(&m_wTimeMax);
  RegistByte(&m_bTimeOpen);
  RegistByte(&m_byJudge);
}

void cEdKeyCond::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadFlagVector(m_byKey, fp);
  // The game looks up at most the 19 keys, each state in its table.
  if (m_byKey.size() > kKeyNum) m_byKey.resize(kKeyNum);
  // Only longer arrays were cut above, so an array may still hold fewer than 19 states here. A
  // state outside the table becomes 0.
  for (uint8_t& by : m_byKey) FitLabel<uint8_t>(by, g_strKeyState, 0);
}

void cEdKeyCond::Write(cSerialFile* fp) {
  cSerial::Write(fp);
  WriteFlagVector(m_byKey, fp);
}

bool cEdKeyCond::operator==(const cEdKeyCond& other) const {
  return IsEqual(const_cast<cEdKeyCond&>(*this), const_cast<cEdKeyCond&>(other)) != 0 &&
         m_byKey == other.m_byKey;
}

// ---- cEdFlow

cEdFlow::cEdFlow() {
  Init();
}

// Looking one level down is enough, since other can lie inside this flow only through a command
// that has flows. The temporary has to reach the move assignment: this operator would meet the
// same test again.
cEdFlow& cEdFlow::operator=(const cEdFlow& other) {
  if (&other == this) return *this;
  // other may live inside a flow of one of this flow's commands: then it is
  // copied whole before anything of this flow goes.
  if (std::any_of(m_vCmd.begin(), m_vCmd.end(), [](const cEdCmd& cmd) { return !cmd.m_vFlow.empty(); }))
    return *this = cEdFlow(other);
  m_strMemo = other.m_strMemo;
  m_byId = other.m_byId;
  m_byGroup = other.m_byGroup;
  m_bTestOnly = other.m_bTestOnly;
  m_byCondMode = other.m_byCondMode;
  m_bCondOnce = other.m_bCondOnce;
  m_cTrigger = other.m_cTrigger;
  m_bTargetInvolved = other.m_bTargetInvolved;
  m_byTargetNo = other.m_byTargetNo;
  m_byKeyEase = other.m_byKeyEase;
  m_bKeyRepeat = other.m_bKeyRepeat;
  // The flow has its own fields by now; these three reuse the elements already held, so copying
  // between similar flows saves allocations.
  AssignKeeping(m_vCond, other.m_vCond);
  AssignKeeping(m_vKeyCond, other.m_vKeyCond);
  AssignKeeping(m_vCmd, other.m_vCmd);
  return *this;
}

void cEdFlow::Init() {
  Clear();
  // Set after Clear, so that the default survives it.
  m_byKeyEase = 3;
}

// Fields that came later are registered only for versions that have them: version 700 has the memo
// but neither target field. Registering one for an older file would misread the fields after it.
void cEdFlow::Regist(uint32_t v) {
  ResetRegist();
  if (v >= 676) RegistStr(&m_strMemo);
  RegistByte(&m_byId);
  RegistByte(&m_byGroup);
  RegistByte(&m_bTestOnly);
  RegistByte(&m_byCondMode);
  RegistByte(&m_bCondOnce);
  RegistByte(&m_cTrigger);
  if (v >= 762) RegistByte(&m_bTargetInvolved);
  if (v >= 767) RegistByte(&m_byTargetNo);
  RegistByte(&m_byKeyEase);
  RegistByte(&m_bKeyRepeat);
}

// A failed read returns early and leaves the flow without fitting, upgrade or validation, so
// callers have to check the file's state.
void cEdFlow::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  if (fp->IsBad()) return;
  ReadVector(m_vCond, fp);
  ReadVector(m_vKeyCond, fp);
  ReadVector(m_vCmd, fp);
  if (fp->IsBad()) return;
  // The trigger is brought to the nearest one of the table before its
  // upgrade (so that the shifts cannot wrap it) and after it; an ID or a
  // group beyond the alphabet becomes none.
  FitTrigger();
  Upgrade(m_dwReadVersion);
  FitTrigger();
  FitLabel<uint8_t>(m_byId, g_strFlowId, 0);
  FitLabel<uint8_t>(m_byGroup, g_strFlowGroup, 0);
  if (m_bGameReader) m_strMemo.clear();
  Validate();
}

void cEdFlow::Write(cSerialFile* fp) {
  // Normalises the commands in memory before they are stored. The three lists follow in the order
  // in which Read expects them.
  Validate();
  cSerial::Write(fp);
  WriteVector(m_vCond, fp);
  WriteVector(m_vKeyCond, fp);
  WriteVector(m_vCmd, fp);
}

void cEdFlow::Upgrade(uint32_t v) {
  auto shift = [this](int nFrom, int nStep) {
    // Makes room for triggers inserted at nFrom. In a file of version 100, trigger 15 becomes 16,
    // then 18, then 21, so the order of the shifts matters.
    if (m_cTrigger >= nFrom) m_cTrigger = static_cast<int8_t>(m_cTrigger + nStep);
  };
  if (v <= 131) shift(11, 1);
  // Trigger 0 lies below all the shifts, so this test gives the same answer before and after them.
  if (v < 163 && m_cTrigger != 0) m_byGroup = 0;
  if (v < 164) shift(5, 2);
  if (v < 762) shift(18, 3);
}

// Clamps to the ends of the table: a negative trigger becomes 0, one past the end the last label.
void cEdFlow::FitTrigger() {
  const int nLast = g_strFlowTrigger.Count() - 1;
  if (m_cTrigger < 0) m_cTrigger = 0;
  if (m_cTrigger > nLast) m_cTrigger = static_cast<int8_t>(nLast);
}

void cEdFlow::Validate() {
  for (cEdCmd& cmd : m_vCmd) cmd.Validate();
}

// Takes the palette sizes from the caller, as Read has no access to them; it therefore has to be
// called once both palettes are known.
void cEdFlow::ValidateSub(const cPltSizes& common, const cPltSizes& stage) {
  for (cEdCmd& cmd : m_vCmd) cmd.ValidateSub(common, stage);
}

// Order counts in all three lists: the same commands in another sequence make a different flow.
bool cEdFlow::operator==(const cEdFlow& other) const {
  return IsEqual(const_cast<cEdFlow&>(*this), const_cast<cEdFlow&>(other)) != 0 && m_vCond == other.m_vCond &&
         m_vKeyCond == other.m_vKeyCond && m_vCmd == other.m_vCmd;
}
