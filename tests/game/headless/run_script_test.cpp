// The run script: every statement read, the errors named by line, the
// input words played as the replay stream plays them, and the switch found
// on the command line.
#include "game/headless/run_script.h"

#include <gtest/gtest.h>

namespace {

// As the driver plays them: both words 0 once the input has run out.
std::vector<std::pair<uint16_t, uint16_t>> PlayAll(cReplayInput& input, int nExtra) {
  std::vector<std::pair<uint16_t, uint16_t>> v;
  // The length is read before playing. Both streams must be equally long, as one Play call takes a
  // step from each.
  const int64_t nSteps = input.m_Dir.Steps();
  EXPECT_EQ(nSteps, input.m_Button.Steps());
  const int64_t n = nSteps + nExtra;
  for (int64_t i = 0; i < n; ++i) {
    // Cleared at every step, so a word left over from the step before can't pass for one that Play
    // gave.
    uint16_t wDir = 0, wButton = 0;
    // Play returns 0 for a step it still had and something else past the end; the nExtra steps
    // check that second answer.
    const bool bMore = input.Play(wDir, wButton) == 0;
    EXPECT_EQ(bMore, i < nSteps) << i;
    v.push_back({wDir, wButton});
  }
  return v;
}

TEST(RunScriptTest, ReadsEveryStatement) {
  cRunScript s;
  std::string strError;
  // Statements end at a line break, with or without a carriage return, or at a semicolon, and a #
  // starts a comment that runs to the end of its line.
  ASSERT_TRUE(
      ParseRunScript("# a whole run\r\n"
                     "project  Z:\\tmp\\my game \n"
                     "stage data\\lumd\\a.lumd\n"
                     "seed 0xFFFFFFFF\n"
                     "input 1 0 3; input 1 0 2   # merged into one run\n"
                     "input 0 0x81\n"
                     "key 113 10 2\nkey 27 40\n"
                     "dump 9 2 009\n"
                     "stop frame 60; stop scene 4; stop game-over\n"
                     "results out dir\n"
                     "type  A b  \n",
                     s, strError))
      << strError;
  // Spaces around the argument are dropped while the one inside it stays, so a path with spaces
  // needs no quotes.
  EXPECT_EQ(s.strProject, "Z:\\tmp\\my game");
  EXPECT_EQ(s.strStage, "data\\lumd\\a.lumd");
  EXPECT_EQ(s.dwSeed, 0xFFFFFFFFu);
  EXPECT_EQ(s.strResults, "out dir");
  EXPECT_EQ(s.strTyped, "A b");
  // The frames come out sorted and without duplicates: "9 2 009" gives 2 and 9, the leading zeros
  // changing neither the value nor the base.
  EXPECT_EQ(s.vDumps, (std::vector<int64_t>{2, 9}));
  EXPECT_TRUE(s.DumpsFrame(9));
  EXPECT_FALSE(s.DumpsFrame(3));
  // Several stop statements add up instead of replacing each other, so the frame, the scene and
  // the event are all set.
  EXPECT_EQ(s.nStopFrame, 60);
  EXPECT_EQ(s.nStopScene, 4);
  EXPECT_FALSE(s.bStopEvent[kRunEventTitle]);
  EXPECT_FALSE(s.bStopEvent[kRunEventStageEnd]);
  EXPECT_TRUE(s.bStopEvent[kRunEventGameOver]);
  // A key is held from its frame for its count: 10 and 2 cover frames 10 and 11 but not 12.
  // Without a count it is held for one frame, here 40 alone.
  EXPECT_FALSE(s.KeyHeld(113, 9));
  EXPECT_TRUE(s.KeyHeld(113, 10));
  EXPECT_TRUE(s.KeyHeld(113, 11));
  EXPECT_FALSE(s.KeyHeld(113, 12));
  EXPECT_TRUE(s.KeyHeld(27, 40));
  EXPECT_FALSE(s.KeyHeld(27, 41));
  // The input statements give 3 + 2 + 1 steps, since a missing step count means 1.
  ASSERT_EQ(s.input.m_Dir.Steps(), 6);
  using W = std::pair<uint16_t, uint16_t>;
  EXPECT_EQ(PlayAll(s.input, 2),
            (std::vector<W>{{1, 0}, {1, 0}, {1, 0}, {1, 0}, {1, 0}, {0, 0x81}, {0, 0}, {0, 0}}));
  // The first PlayAll ran the input past its end, so it must go back to the first step before it
  // can be played again.
  s.input.Rewind();
  EXPECT_EQ(PlayAll(s.input, 0).front(), W(1, 0));

  cRunScript title;
  ASSERT_TRUE(ParseRunScript("stage title\nstop title", title, strError));
  // The word "title" is not kept as a stage name: the stage stays empty, and -1 says that no start
  // scene was asked for.
  EXPECT_TRUE(title.strStage.empty());
  EXPECT_TRUE(title.bStopEvent[kRunEventTitle]);
  EXPECT_EQ(title.nStartScene, -1);

  cRunScript save;
  ASSERT_TRUE(ParseRunScript("scene 2\nstop scene 1", save, strError));
  EXPECT_EQ(save.nStartScene, 2);
}

// The two words change at different steps: each stream has runs of its own.
TEST(RunScriptTest, WordsRunApart) {
  // The direction stream holds 4 for three steps and 8 for two, the button stream 1 for two and 2
  // for three. Both add up to five steps, although they change at steps 3 and 2.
  cReplayInput input;
  input.Record(4, 1, 2);
  input.Record(4, 2, 1);
  input.Record(8, 2, 2);
  input.Record(9, 9, 0);  // no steps: nothing
  using W = std::pair<uint16_t, uint16_t>;
  EXPECT_EQ(PlayAll(input, 1), (std::vector<W>{{4, 1}, {4, 1}, {4, 2}, {8, 2}, {8, 2}, {0, 0}}));
}

TEST(RunScriptTest, RefusesBadScripts) {
  // Numbers just past a limit are refused, not wrapped: 4294967296 for a seed, 65536 for a word,
  // 2147483648 for a step count. A bad statement is reported by its line, even where the script
  // also lacks a valid stop; the missing stop belongs to no line and is reported without one.
  const struct {
    const char* pText;
    const char* pError;
  } kCases[] = {
      {"stop frame 1\njump 3", "line 2: unknown statement \"jump\""},
      {"seed -1\nstop frame 1", "line 1: \"seed\" needs one number up to 4294967295"},
      {"seed 4294967296; stop frame 1", "line 1: \"seed\" needs one number up to 4294967295"},
      {"seed 12x\nstop frame 1", "line 1: \"seed\" needs one number up to 4294967295"},
      {"stop frame 1\ninput 1",
       "line 2: \"input\" needs a direction and a button word (0 to 65535) and a step count from 1"},
      {"stop frame 1\ninput 65536 0",
       "line 2: \"input\" needs a direction and a button word (0 to 65535) and a step count from 1"},
      {"stop frame 1\ninput 1 0 0",
       "line 2: \"input\" needs a direction and a button word (0 to 65535) and a step count from 1"},
      {"stop frame 1\ninput 1 0 2147483648",
       "line 2: \"input\" needs a direction and a button word (0 to 65535) and a step count from 1"},
      {"stop frame 1\nkey 256 0",
       "line 2: \"key\" needs a virtual key (1 to 255), a frame and a frame count from 1"},
      {"stop frame 1\nkey 65",
       "line 2: \"key\" needs a virtual key (1 to 255), a frame and a frame count from 1"},
      {"stop frame 1\ndump", "line 2: \"dump\" needs frame numbers"},
      {"stop frame 1\nscene 6", "line 2: \"scene\" needs one scene type from 0 to 5"},
      {"scene\nstop frame 1", "line 1: \"scene\" needs one scene type from 0 to 5"},
      {"stop frame 1\ndump 1 -2", "line 2: bad frame \"-2\""},
      {"stop scene 6",
       "line 1: \"stop\" needs \"frame <n>\", \"scene <0-5>\", \"title\", \"stage-end\" or \"game-over\""},
      {"stop",
       "line 1: \"stop\" needs \"frame <n>\", \"scene <0-5>\", \"title\", \"stage-end\" or \"game-over\""},
      {"stop frame 1\nproject", "line 2: \"project\" needs a folder or file"},
      {"stop frame 1\ntype  ", "line 2: \"type\" needs a text"},
      {"seed 1\n# no stop", "the script has no \"stop\""},
      {"", "the script has no \"stop\""},
  };
  for (const auto& c : kCases) {
    cRunScript s;
    std::string strError;
    EXPECT_FALSE(ParseRunScript(c.pText, s, strError)) << c.pText;
    EXPECT_EQ(strError, c.pError) << c.pText;
  }
}

TEST(RunScriptTest, FindsTheSwitchOnTheCommandLine) {
  // The switch counts only as the first word, after optional spaces, and only as a whole word, so
  // "--run-scripts" is not taken for it. Quotes around the script are removed, and an unclosed one
  // runs to the end of the line. The tail starts at the next argument, without the spaces before
  // it.
  const struct {
    const char* pLine;
    bool bFound;
    const char* pScript;
    const char* pTail;
  } kCases[] = {
      {"--run-script @run.txt", true, "@run.txt", ""},
      {"  --run-script \"seed 1; stop frame 2\"  data\\lumd\\a.lumd", true, "seed 1; stop frame 2",
       "data\\lumd\\a.lumd"},
      {"--run-script \"unclosed", true, "unclosed", ""},
      {"--run-script", true, "", ""},
      {"--run-scripts @x", false, "", ""},
      {"data\\lumd\\a.lumd --run-script @x", false, "", ""},
      {"", false, "", ""},
  };
  for (const auto& c : kCases) {
    std::string strScript, strTail;
    // A switch without a script is still found, with an empty script, so the result alone doesn't
    // tell that there is something to run.
    EXPECT_EQ(SplitRunScriptArg(c.pLine, strScript, strTail), c.bFound) << c.pLine;
    // Where the switch is not found, the two output strings are left unchecked, so callers should
    // go by the result first.
    if (!c.bFound) continue;
    EXPECT_EQ(strScript, c.pScript) << c.pLine;
    EXPECT_EQ(strTail, c.pTail) << c.pLine;
  }
}

}  // namespace
