// What the command summaries share: the text being built with its time
// part and head, and the checked look-ups of names by number.
#pragma once

#include <cstdint>
#include <string>

#include "base/str_append.h"
#include "data_model/ed_cmd.h"
#include "data_model/label_table.h"

namespace cmdtext {

// A value brought into the 32-bit range.
int32_t Clamp32(int64_t n);

// The text a summary is built in, empty: one text serves summary after
// summary, so that building one takes no memory once the first were built.
std::string& NewText();
// " ◆ name ◆": the kind's name and the mark after the time part.
void AddHead(std::string& s, const cEdCmd& cmd);
// Finishes a summary: s copied into out (whose room a list's row keeps from
// one rebuild to the next), or the empty text when the command's set or
// kind lies outside the tables.
void Finish(std::string& out, std::string& s, const cEdCmd& cmd);

// N(v): v with at least three digits, zero-padded.
std::string Num3(int64_t v);
// The name of entry n of the common (selector 0) or stage (1) palette of
// blocks (kind 0), characters (1) or items (2); empty outside.
const char* PaletteName(int nEntryKind, int nSelector, int64_t n);
// The name of common (scope 0) or stage (1) variable n; empty outside.
const char* VarName(int nScope, int64_t n);
// The name of record n of a database list; empty outside.
template <class V>
const char* RecordName(const V& v, int64_t n) {
  return n >= 0 && static_cast<uint64_t>(n) < v.size() ? v[static_cast<size_t>(n)].m_strName.c_str() : "";
}
// A label by a stored value of any width.
inline const char* Label(const cLabelTable& t, int64_t n) {
  return n >= 0 && n < t.Size() ? t.At(static_cast<int>(n)) : "";
}

// The movement time MT: derived from speed and distance with speed mode
// 2, else the command's time.
void AddMoveTime(std::string& s, const cEdCmd& cmd, const cEdMove& move);
// The speed and distance SD.
void AddSpeedDist(std::string& s, const cEdCmd& cmd, const cEdMove& move);
// The direction (and angle) of a movement's direction mode 0.
void AddDirection(std::string& s, int nDir, int nAngle);

}  // namespace cmdtext
