// The summaries of the shot, summon, flow, message and presentation
// commands.
#include <algorithm>

#include "data_model/arrange_param.h"
#include "data_model/cmd_param_labels.h"
#include "data_model/database.h"
#include "data_model/ed_flow.h"
#include "data_model/ed_shot.h"
#include "editor/flow_editors/cmd_summary.h"
#include "editor/flow_editors/cmd_summary_parts.h"

using namespace cmdtext;

namespace {

// The summary of one kind: the time part, the head, then the details.
template <class Time, class Details>
void Format(std::string& out, const cEdCmd& cmd, Time addTime, Details addDetails) {
  // Both callbacks append to the thread's shared scratch string, so they must not call another
  // summary function: that would clear the text halfway. They run before this function returns,
  // which is why callers may capture their locals by reference.
  std::string& s = NewText();
  addTime(s);
  AddHead(s, cmd);
  addDetails(s);
  Finish(out, s, cmd);
}

// Serves the kinds without details and is also the fallback for a command that lacks its shot part
// or condition list.
void TimeOnly(std::string& out, const cEdCmd& cmd, int64_t nTime) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, nTime); }, [](std::string&) {});
}

// Kinds 11 to 15: the time and, with the shot part, its details.
template <class Details>
void FormatShot(std::string& out, const cEdCmd& cmd, Details addDetails) {
  const cEdShot* pShot = cmd.GetShot();
  // Leaving here is what allows the details callback below to dereference pShot.
  if (pShot == nullptr) return TimeOnly(out, cmd, cmd.m_wTime);
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, cmd.m_wTime); },
      [&](std::string& s) { addDetails(s, *pShot); });
}

// A summoned or obtained palette entry: " 「005 name」".
void AddEntry(std::string& s, int nEntryKind, int nSelector, int64_t nEntry) {
  // The number is printed even when no name is found, so a missing entry 5 still reads 「005 」.
  StrFormatAppend(s, " 「%s %s」", Num3(nEntry).c_str(), PaletteName(nEntryKind, nSelector, nEntry));
}

// The frame times of a database record summed in 64 bits, each step held
// at most nCap.
template <class V>
int64_t FrameTotal(const V& v, int64_t nRecord, int64_t nCap) {
  // The sign is tested first because the cast would turn a negative record into a large index. A
  // record outside the table counts as time 0.
  if (nRecord < 0 || static_cast<uint64_t>(nRecord) >= v.size()) return 0;
  int64_t nTotal = 0;
  // The cap is applied after every frame: with a cap of 9999, two frames of 6000 give 9999, not
  // 12000.
  for (const auto& frame : v[static_cast<size_t>(nRecord)].m_vFrame)
    nTotal = std::min<int64_t>(nTotal + frame.m_nTime, nCap);
  return nTotal;
}

// Kinds 30 and 31: the record's first parameter as its time.
template <class V>
void FormatKindEffect(std::string& out, const cEdCmd& cmd, const V& v) {
  const int32_t nRecord = cmd.Param(0), nRun = cmd.Param(1);
  int64_t nTime = 0;
  // A record outside the table leaves the time at 0, and its name comes out empty below.
  if (nRecord >= 0 && static_cast<uint32_t>(nRecord) < v.size())
    nTime = v[static_cast<size_t>(nRecord)].m_nParam[0];
  // Run mode 2 counts the time twice. The sum is held in 64 bits, so doubling 2000000000 does not
  // overflow; AppendCmdTimePair then limits the printed value to 2147483647.
  if (nRun == 2) nTime *= 2;
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTimePair(s, cmd, 0, nTime); },
      [&](std::string& s) {
        // Record 0 means no effect, so the run mode and the loop flag are left out even if they
        // are set.
        if (nRecord == 0) {
          s += " なし";
          return;
        }
        StrFormatAppend(s, " %s", RecordName(v, nRecord));
        if (nRun != 0) StrFormatAppend(s, " %s", Label(g_strEffectRun, nRun));
        if (cmd.Param(2) != 0) s += " ループ実行";
      });
}

// Kinds 19 and 32: the erase form, or the time by the display mode.
void AddShownTime(std::string& s, const cEdCmd& cmd, bool bErase, int32_t nMode, int32_t nTime) {
  // Erasing takes precedence over the display mode. The fixed texts carry their own "P-" or none,
  // whatever the command's parallel flag says; only mode 2 goes through AppendCmdTimePair and
  // heeds it, so a time of 50 reads "0(50)" or "P-0(50)". An unknown mode leaves the time part
  // empty.
  if (bErase) {
    s += "P-0";
  } else if (nMode == 0) {
    s += "?";
  } else if (nMode == 1) {
    s += "P-0(∞)";
  } else if (nMode == 2) {
    AppendCmdTimePair(s, cmd, 0, nTime);
  }
}

}  // namespace

void FormatCmdShot(std::string& out, const cEdCmd& cmd) {
  FormatShot(out, cmd, [](std::string& s, const cEdShot& shot) {
    // The number in brackets is the clone count, printed even when it is 0.
    StrFormatAppend(s, " %s 数%d(%d)", Label(g_strShotForm, shot.m_byForm), shot.m_byNum, shot.m_byClone);
    AddDirection(s, shot.m_byDir, shot.m_sAngle);
    StrFormatAppend(s, " 速%d 威%d %s", shot.m_sSpeed, shot.m_nPower, Label(g_strShotMove, shot.m_byMove));
  });
}

void FormatCmdSword(std::string& out, const cEdCmd& cmd) {
  FormatShot(out, cmd, [](std::string& s, const cEdShot& shot) {
    // For this kind the shot's movement field holds the record number of the sword type, not a
    // movement label as in FormatCmdShot.
    StrFormatAppend(s, " %s 威%d", RecordName(g_Database.m_vSwordType, shot.m_byMove), shot.m_nPower);
  });
}

void FormatCmdSummonBlock(std::string& out, const cEdCmd& cmd) {
  FormatShot(out, cmd, [](std::string& s, const cEdShot& shot) {
    // Types 0 and 2 name a block from the palette, type 1 erases blocks and names none; another
    // type adds no details.
    if (shot.m_bySummonType == 0 || shot.m_bySummonType == 2) AddEntry(s, 0, shot.m_byPalette, shot.m_wEntry);
    if (shot.m_bySummonType == 1) s += " ブロックを消す";
  });
}

void FormatCmdSummonChara(std::string& out, const cEdCmd& cmd) {
  // The 1 selects the character arrays in PaletteName. Blocks use 0 and items 2, and these numbers
  // must match the cases of PaletteEntryName.
  FormatShot(out, cmd,
             [](std::string& s, const cEdShot& shot) { AddEntry(s, 1, shot.m_byPalette, shot.m_wEntry); });
}

void FormatCmdSummonItem(std::string& out, const cEdCmd& cmd) {
  FormatShot(out, cmd,
             [](std::string& s, const cEdShot& shot) { AddEntry(s, 2, shot.m_byPalette, shot.m_wEntry); });
}

void FormatCmdFlowOp(std::string& out, const cEdCmd& cmd) {
  const cCondList* pConds = cmd.GetCondList();
  // Without a condition list the stored time is shown; with one the time part is 0.
  if (pConds == nullptr) return TimeOnly(out, cmd, cmd.m_wTime);
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) {
        // The sentence reads subject, target, operation, while the parameters are stored the other
        // way round: 3, 1, 0.
        StrFormatAppend(s, " %s の %s を %s", Label(g_strFlowOpSubject, cmd.Param(3)),
                        Label(g_strFlowOpTarget, cmd.Param(1)), Label(g_strFlowOp, cmd.Param(0)));
        // The flow ID has a meaning only for target 2, so parameter 2 is not shown for other
        // targets.
        if (cmd.Param(1) == 2) StrFormatAppend(s, " (ID:%s)", Label(g_strFlowId, cmd.Param(2)));
        // The mark depends on the list's use switch, not on whether the list holds conditions.
        if (pConds->m_bUse) s += "  ★条件あり★";
      });
}

void FormatCmdStageClear(std::string& out, const cEdCmd& cmd) {
  TimeOnly(out, cmd, 0);
}

void FormatCmdGameWait(std::string& out, const cEdCmd& cmd) {
  // The waiting time of this kind lives in parameter 0, not in m_wTime.
  TimeOnly(out, cmd, cmd.Param(0));
}

void FormatCmdMessage(std::string& out, const cEdCmd& cmd) {
  // Parameter 15 switches to the erase form; otherwise parameters 6 and 7 give the display mode
  // and its time.
  const bool bErase = cmd.Param(15) != 0;
  Format(
      out, cmd, [&](std::string& s) { AddShownTime(s, cmd, bErase, cmd.Param(6), cmd.Param(7)); },
      [&](std::string& s) {
        if (bErase) {
          s += " メッセージの消去";
        } else {
          // The user's text is passed as an argument and not as the format, so a percent sign in
          // it is printed as it stands.
          StrFormatAppend(s, " %s", cmd.m_strText.c_str());
        }
      });
}

void FormatCmdTarget(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) {
        StrFormatAppend(s, " %s を %s にする", Label(g_strTargetNo, cmd.Param(0)),
                        Label(g_strTargetSet, cmd.Param(1)));
      });
}

void FormatCmdVanish(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) {
        const int32_t nObj = cmd.Param(0);
        // Only objects 0 and 1 are narrowed by range and force number; for another object these
        // parameters are ignored.
        if (nObj == 0 || nObj == 1) {
          StrFormatAppend(s, " %s %s 対象勢力%d", Label(g_strVanishObj, nObj),
                          Label(g_strVanishRange, cmd.Param(2)), cmd.Param(1));
        } else {
          StrFormatAppend(s, " %s", Label(g_strVanishObj, nObj));
        }
      });
}

void FormatCmdGetItem(std::string& out, const cEdCmd& cmd) {
  // Parameter 0 selects the common or the stage palette and parameter 1 the item in it. The stored
  // time is shown here, unlike in the neighbouring kinds that show 0.
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, cmd.m_wTime); },
      [&](std::string& s) { AddEntry(s, 2, cmd.Param(0), cmd.Param(1)); });
}

void FormatCmdGraphic(std::string& out, const cEdCmd& cmd) {
  TimeOnly(out, cmd, 0);
}

void FormatCmdAnimeSet(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) { StrFormatAppend(s, " %s", RecordName(g_Database.m_vAnimeSet, cmd.Param(0))); });
}

void FormatCmdAnime(std::string& out, const cEdCmd& cmd) {
  const int32_t nAnime = cmd.Param(0);
  const bool bEnd = cmd.Param(1) != 0;
  const char* pName = RecordName(g_Database.m_vAnime, nAnime);
  Format(
      out, cmd,
      [&](std::string& s) {
        // Ending an animation takes no time, so its frames are not summed and the text is a fixed
        // "P-0".
        if (bEnd) {
          s += "P-0";
        } else {
          // The total stops at 9999, whereas FormatCmdEffect passes a cap that never takes effect.
          AppendCmdTimePair(s, cmd, 0, FrameTotal(g_Database.m_vAnime, nAnime, 9999));
        }
      },
      [&](std::string& s) { StrFormatAppend(s, bEnd ? " %s を 終了" : " %s", pName); });
}

void FormatCmdEffect(std::string& out, const cEdCmd& cmd) {
  const int32_t nEffect = cmd.Param(0);
  Format(
      out, cmd,
      [&](std::string& s) {
        // Effect 0 is the erase form and not a record, so neither its frames nor its name are
        // looked up.
        if (nEffect == 0) {
          s += "P-0";
        } else {
          // INT64_MAX leaves the sum uncapped here; only the 32-bit limit of AppendCmdTimePair
          // applies when it is printed.
          AppendCmdTimePair(s, cmd, 0, FrameTotal(g_Database.m_vEffect, nEffect, INT64_MAX));
        }
      },
      [&](std::string& s) {
        if (nEffect == 0) {
          s += " エフェクトの消去";
        } else {
          StrFormatAppend(s, " %s", RecordName(g_Database.m_vEffect, nEffect));
        }
      });
}

void FormatCmdCharaEffect(std::string& out, const cEdCmd& cmd) {
  FormatKindEffect(out, cmd, g_Database.m_vCharaEffect);
}

void FormatCmdScrEffect(std::string& out, const cEdCmd& cmd) {
  FormatKindEffect(out, cmd, g_Database.m_vScrEffect);
}

void FormatCmdPicture(std::string& out, const cEdCmd& cmd) {
  const int32_t nPicture = cmd.Param(0);
  // Picture 0 erases, which overrides the display mode in parameter 8 and the time in parameter 9.
  Format(
      out, cmd, [&](std::string& s) { AddShownTime(s, cmd, nPicture == 0, cmd.Param(8), cmd.Param(9)); },
      [&](std::string& s) {
        if (nPicture == 0) {
          s += " ピクチャーの消去";
        } else {
          StrFormatAppend(s, " %s", RecordName(g_Database.m_vPicture, nPicture));
        }
      });
}

void FormatCmdScreenColor(std::string& out, const cEdCmd& cmd) {
  const bool bFlash = cmd.Param(6) != 0;
  // A flash lasts its time multiplied by the repeat count: 5 and 3 print as "0(15)". The cast
  // comes before the multiplication, so 70000 times 70000 does not overflow 32 bits.
  const int64_t nTime = bFlash ? static_cast<int64_t>(cmd.Param(5)) * cmd.Param(7) : cmd.Param(5);
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTimePair(s, cmd, 0, nTime); },
      [&](std::string& s) {
        // Restoring the screen needs no colour, so the components and the flash count are left
        // out; the time part still follows the flash setting.
        if (cmd.Param(4) != 0) {
          s += " 元に戻す";
          return;
        }
        StrFormatAppend(s, " R%d G%d B%d %d%%", cmd.Param(0), cmd.Param(1), cmd.Param(2), cmd.Param(3));
        if (bFlash) StrFormatAppend(s, " 瞬間表示 × %d", cmd.Param(7));
      });
}

void FormatCmdBack(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) {
        StrFormatAppend(s, " %d番 を %s", cmd.Param(0), Label(g_strBackShow, cmd.Param(1)));
      });
}

void FormatCmdSound(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) { StrFormatAppend(s, " %s", RecordName(g_Database.m_vSound, cmd.Param(0))); });
}

void FormatCmdBgm(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) { StrFormatAppend(s, " %s", RecordName(g_Database.m_vBgm, cmd.Param(0))); });
}

void FormatCmdCode(std::string& out, const cEdCmd& cmd) {
  // The code text also goes in as an argument, so percent signs in it do no harm.
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) { StrFormatAppend(s, " %s", cmd.m_strText.c_str()); });
}

void FormatCmdArrange(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) {
        const int32_t nKind = cmd.Param(0), nSlot = cmd.Param(1), nVar = cmd.Param(4);
        const std::vector<cArrangeParam>& vParam = ArrangeParamList(nKind);
        // The return must stay ahead of the line that indexes g_CmdKindChara with nKind: that
        // access relies on ArrangeParamList giving an empty list for a kind outside the table.
        if (vParam.empty()) {
          s += " ※不正です。設定を見直して下さい。";
          return;
        }
        // A slot outside the list leaves its name empty but keeps the rest of the sentence.
        const char* pSlot = nSlot >= 0 && static_cast<size_t>(nSlot) < vParam.size()
                                ? vParam[static_cast<size_t>(nSlot)].m_strName
                                : "";
        StrFormatAppend(s, " 次の 「%s」 の %s %s", g_CmdKindChara[nKind].m_strName, pSlot,
                        Label(g_strCalc, cmd.Param(2)));
        // Sources 0 and 1 double as the scope for VarName, global and stage; 2 is a variable of
        // the character, named by CharaVarLabel. Another source prints no operand.
        switch (cmd.Param(3)) {
          case 0:
          case 1:
            StrFormatAppend(s, " 「%s %s」", Num3(nVar).c_str(), VarName(cmd.Param(3), nVar));
            break;
          case 2:
            StrFormatAppend(s, " 「%s %s」", Num3(nVar).c_str(), CharaVarLabel(nVar));
            break;
        }
      });
}

void FormatCmdLoop(std::string& out, const cEdCmd& cmd) {
  Format(
      out, cmd, [&](std::string& s) { AppendCmdTime(s, cmd, 0); },
      [&](std::string& s) {
        // The arguments are swapped against the parameter order: parameter 0 = 3 and parameter 1 =
        // 2 announce that the next 2 commands are repeated 3 times.
        StrFormatAppend(s, " 後続 %d 個のコマンドを %d 回繰り返す", cmd.Param(1), cmd.Param(0));
      });
}
