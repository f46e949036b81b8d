// The summaries of the wait, movement, direction, jump and warp commands.
#include "data_model/cmd_param_labels.h"
#include "data_model/ed_move.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/flow_editors/cmd_summary_parts.h"

using namespace cmdtext;

namespace {

// A time and the head alone: the summary of a kind without details, and
// of a movement command that lacks its movement part.
void TimeAndHeadOnly(std::string& out, const cEdCmd& cmd, int64_t nTime) {
  std::string& s = NewText();
  AppendCmdTime(s, cmd, nTime);
  AddHead(s, cmd);
  Finish(out, s, cmd);
}

// The target of a straight or warp movement by its two switches.
void AddTarget(std::string& s, const cEdMove& move) {
  // A dash stands for an axis that is switched off, whatever coordinate is stored for it: X 100
  // with only X switched on gives "(100,-)".
  if (move.m_bTargetX && move.m_bTargetY) {
    StrFormatAppend(s, "(%d,%d)", move.m_sTargetX, move.m_sTargetY);
  } else if (move.m_bTargetX) {
    StrFormatAppend(s, "(%d,-)", move.m_sTargetX);
  } else if (move.m_bTargetY) {
    StrFormatAppend(s, "(-,%d)", move.m_sTargetY);
  } else {
    s += "(-,-)";
  }
}

// Kinds 3, 5, 6: the movement time, what comes between, the speed and
// distance.
template <class Fn>
void FormatMove(std::string& out, const cEdCmd& cmd, Fn addMiddle) {
  const cEdMove* pMove = cmd.GetMove();
  // Every later step needs the movement part, so a command without one shows its stored time and
  // no details.
  if (pMove == nullptr) return TimeAndHeadOnly(out, cmd, cmd.m_wTime);
  std::string& s = NewText();
  AddMoveTime(s, cmd, *pMove);
  AddHead(s, cmd);
  // The callback runs after the head and before speed and distance, so what it appends lands
  // between them, with its own leading blank.
  addMiddle(s, *pMove);
  AddSpeedDist(s, cmd, *pMove);
  Finish(out, s, cmd);
}

}  // namespace

void FormatCmdWait(std::string& out, const cEdCmd& cmd) {
  TimeAndHeadOnly(out, cmd, cmd.m_wTime);
}

void FormatCmdMoveLine(std::string& out, const cEdCmd& cmd) {
  FormatMove(out, cmd, [](std::string& s, const cEdMove& move) {
    // Set type 0 moves in a direction, 1 towards a target; another type shows only speed and
    // distance.
    if (move.m_bySetType == 0) {
      AddDirection(s, move.m_byDir, move.m_sAngle);
    } else if (move.m_bySetType == 1) {
      s += " 目標";
      AddTarget(s, move);
    }
  });
}

void FormatCmdMoveTurn(std::string& out, const cEdCmd& cmd) {
  // Nothing comes between, so the speed and distance follow the head directly.
  FormatMove(out, cmd, [](std::string&, const cEdMove&) {});
}

void FormatCmdMoveCircle(std::string& out, const cEdCmd& cmd) {
  const cEdMove* pMove = cmd.GetMove();
  if (pMove == nullptr) return TimeAndHeadOnly(out, cmd, cmd.m_wTime);
  const cEdMove& move = *pMove;
  std::string& s = NewText();
  // FormatMove does not fit a circle: m_sDist holds the end angle here and m_sAngle the start
  // angle, so AddMoveTime would take an angle for a distance. In mode 1 the time is derived from
  // the speed and marked with "?"; otherwise the stored time is shown.
  if (move.m_bySpeedMode == 1) {
    AppendCmdTimeText(s, cmd, "%0.1lf?", CalcCircleTime(move.m_sDist, move.m_sAngle, move.m_sSpeed));
  } else {
    AppendCmdTime(s, cmd, cmd.m_wTime);
  }
  AddHead(s, cmd);
  // Mode 0 repeats the time as a setting and mode 1 shows the speed; another mode shows the angles
  // alone.
  if (move.m_bySpeedMode == 0) StrFormatAppend(s, " 時%d", cmd.m_wTime);
  if (move.m_bySpeedMode == 1) StrFormatAppend(s, " 速%d", move.m_sSpeed);
  StrFormatAppend(s, " 角%d～%d", move.m_sAngle, move.m_sDist);
  Finish(out, s, cmd);
}

void FormatCmdMoveCharge(std::string& out, const cEdCmd& cmd) {
  FormatMove(out, cmd, [](std::string& s, const cEdMove& move) {
    StrFormatAppend(s, " %s", Label(g_strTargetNo, move.m_byTarget));
  });
}

void FormatCmdMoveHoming(std::string& out, const cEdCmd& cmd) {
  // Sharing the text is possible because the head takes the kind's name from cmd, so the row still
  // shows this kind's own name.
  FormatCmdMoveCharge(out, cmd);
}

void FormatCmdMoveAvoid(std::string& out, const cEdCmd& cmd) {
  FormatMove(out, cmd, [](std::string& s, const cEdMove& move) {
    if (move.m_bySetType == 0) {
      AddDirection(s, move.m_byDir, move.m_sAngle);
    } else if (move.m_bySetType == 1) {
      // Both coordinates are printed without asking the axis switches, so AddTarget and its dashes
      // are not used here.
      StrFormatAppend(s, " 目標(%d,%d)", move.m_sTargetX, move.m_sTargetY);
    }
  });
}

void FormatCmdMoveCancel(std::string& out, const cEdCmd& cmd) {
  TimeAndHeadOnly(out, cmd, cmd.m_wTime);
}

void FormatCmdDirection(std::string& out, const cEdCmd& cmd) {
  std::string& s = NewText();
  AppendCmdTime(s, cmd, cmd.m_wTime);
  AddHead(s, cmd);
  StrFormatAppend(s, " %s", Label(g_strDirChange, cmd.Param(0)));
  Finish(out, s, cmd);
}

void FormatCmdJump(std::string& out, const cEdCmd& cmd) {
  std::string& s = NewText();
  // The duration of a jump is not computed; the call is used for its "P-" prefix, giving "?" or
  // "P-?".
  AppendCmdTimeText(s, cmd, "?");
  AddHead(s, cmd);
  const int32_t nType = cmd.Param(0);
  // Types 0 and 1 show the single height in parameter 2. Type 2 shows a range that starts at
  // parameter 4 and ends at parameter 2; another type shows no height.
  if (nType == 0 || nType == 1) StrFormatAppend(s, " 高さ%d", cmd.Param(2));
  if (nType == 2) StrFormatAppend(s, " 高さ%d～%d", cmd.Param(4), cmd.Param(2));
  Finish(out, s, cmd);
}

void FormatCmdWarp(std::string& out, const cEdCmd& cmd) {
  const cEdMove* pMove = cmd.GetMove();
  if (pMove == nullptr) return TimeAndHeadOnly(out, cmd, cmd.m_wTime);
  const cEdMove& move = *pMove;
  std::string& s = NewText();
  // A warp shows 0; its stored time appears only in the fallback above.
  AppendCmdTime(s, cmd, 0);
  AddHead(s, cmd);
  StrFormatAppend(s, " %s", Label(g_strWarpSet, move.m_bySetType));
  // Set types 0 to 4 share the form with direction and distance, 5 shows the coordinate type and
  // the target, and a higher one only its label.
  if (move.m_bySetType <= 4) {
    StrFormatAppend(s, " %s 距%d", Label(g_strMoveDir, move.m_byDir), move.m_sDist);
  } else if (move.m_bySetType == 5) {
    // The trailing blank separates the label from the bracket, as AddTarget adds none of its own.
    StrFormatAppend(s, " %s ", Label(g_strWarpCoord, move.m_byTargetType));
    AddTarget(s, move);
  }
  Finish(out, s, cmd);
}
