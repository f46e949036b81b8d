// The soak finds a planted difference: a play of stage B recorded with the
// soak's own recorder, its replay played back by the soak program in a
// fresh process, first as saved (no mismatch), then with one input byte
// flipped in the file: the button word of a one-frame press gains Z, the
// hero shoots in that frame, and the soak reports the mismatch at it.
#include <gtest/gtest.h>

#include <filesystem>

#include "data_model/ed_stage.h"
#include "game/headless/run_script.h"
#include "game/records/replay_file.h"
#include "game/records/replay_input.h"
#include "game/records/save_data.h"
#include "tests/support/milestone_stages.h"
#include "tests/support/temp_dir.h"
#include "tools/soak/soak_play.h"
#include "tools/soak/soak_project.h"
#include "tools/soak/soak_replay.h"

namespace qvtest {
namespace {

void Put32(std::string& v, uint32_t n) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
}

TEST(SoakPlant, AFlippedInputByteGivesAMismatchAtItsFrame) {
  TempDir dir;
  soak::cSoakProject project;
  std::string strFailed;
  ASSERT_TRUE(soak::WriteSoakProject((dir.path() / "work").string(), project, strFailed)) << strFailed;
  // X (no flow of B's hero) for one frame after the play has begun.
  cRunScript script;
  std::string strError;
  ASSERT_TRUE(ParseRunScript("input 0 0 150\ninput 0 2 1\ninput 0 0 300\nstop frame 1", script, strError));
  soak::cPlaySpec spec;
  spec.strStage = kMilestoneStageB;
  spec.nFrames = 400;
  spec.strReplayBase = "plant";
  spec.pInput = &script.input;
  const soak::cPlayResult r = soak::RecordPlay(spec);
  ASSERT_EQ(r.strFault, "");
  ASSERT_EQ(r.vAttempt.size(), 1u);
  const soak::cAttempt& attempt = r.vAttempt[0];

  const soak::cCheck same = soak::CheckAttempt(QV_SOAK_EXE, attempt, 0, 1);
  EXPECT_TRUE(same.bOk) << same.strWhat;
  EXPECT_EQ(same.nLoops, 1);

  // The record as the file holds it, found by its bytes.
  cEdStage doc, run;
  cReplayInput rec;
  cSaveData progress;
  ASSERT_EQ(ReplayLoad(attempt.strReplay.c_str(), doc, run, rec, progress), 1);
  ASSERT_EQ(rec.m_Button.vValue.size(), 3u);
  ASSERT_EQ(rec.m_Button.vValue[1], 2);
  std::string pattern;
  Put32(pattern, 1);
  Put32(pattern, static_cast<uint32_t>(rec.m_nSeed));
  Put32(pattern, 0);
  Put32(pattern, static_cast<uint32_t>(rec.m_Dir.vValue.size()));
  for (int16_t s : rec.m_Dir.vValue) {
    pattern.push_back(static_cast<char>(s & 0xff));
    pattern.push_back(static_cast<char>((s >> 8) & 0xff));
  }
  Put32(pattern, 3);
  std::string bytes = ReadFileBytes(attempt.strReplay);
  const size_t nAt = bytes.find(pattern);
  ASSERT_NE(nAt, std::string::npos);
  ASSERT_EQ(bytes.find(pattern, nAt + 1), std::string::npos);
  // Button value 1: the second i16 after the pattern.
  const size_t nByte = nAt + pattern.size() + 2;
  ASSERT_EQ(bytes[nByte], 2);
  bytes[nByte] ^= 1;
  WriteFileBytes(attempt.strReplay, bytes);
  const int32_t nFrame = rec.m_Button.vRun[0] + 1;
  const soak::cCheck planted = soak::CheckAttempt(QV_SOAK_EXE, attempt, 0, 1);
  EXPECT_FALSE(planted.bOk);
  EXPECT_NE(planted.strWhat.find("first differing play frame " + std::to_string(nFrame) + "\n"),
            std::string::npos)
      << planted.strWhat;
  // Kept for the rerun, with the recorded frames beside it.
  EXPECT_TRUE(std::filesystem::exists(attempt.strReplay));
  EXPECT_TRUE(std::filesystem::exists(attempt.strReplay + ".recorded"));
}

}  // namespace
}  // namespace qvtest
