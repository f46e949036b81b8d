// "System.ini" read from hand-made files with a new project's key table.
#include "framework/program/system_ini.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "data_model/system_defaults.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

class SystemIniTest : public ::testing::Test {
 protected:
  // Reads text as "System.ini" over the defaults.
  int Read(const std::string& text) {
    WriteFileBytes("System.ini", text);
    IniDefaults(ini_, keys_);
    return ReadIniFile("System.ini", ini_, keys_);
  }

  TempDir dir_;
  std::vector<cSysOption> keys_ = DefaultIniOptions();
  SYSTEMINI ini_;
};

TEST_F(SystemIniTest, DefaultsComeFromTheKeyTable) {
  IniDefaults(ini_, keys_);
  EXPECT_EQ(ini_.Direct3D, 2);
  EXPECT_EQ(ini_.WindowMode, 0);
  EXPECT_EQ(ini_.Bpp, 0);
  EXPECT_EQ(ini_.VSync, 2);
  EXPECT_EQ(ini_.D3D_FontCache, 0);
  EXPECT_EQ(ini_.DD_FontCache, 1);
  EXPECT_EQ(ini_.DD_VideoStretch, 0);
  EXPECT_EQ(ini_.ShowFps, 1);
  EXPECT_STREQ(ini_.FreeStage, "");
  EXPECT_EQ(ini_.English, 0);
  EXPECT_EQ(ini_.Midi_DirectMusic, 1);

  // The project names its keys and defaults; entry 8 gives a text.
  keys_[0].SetNumber("D3D", 7);
  keys_[8].SetString("Stage", "data\\lumd\\open.lumd");
  keys_[10].SetNumber("Midi", 5);
  IniDefaults(ini_, keys_);
  EXPECT_EQ(ini_.Direct3D, 7);
  EXPECT_STREQ(ini_.FreeStage, "data\\lumd\\open.lumd");
  EXPECT_EQ(ini_.Midi_DirectMusic, 5);
  ASSERT_EQ(Read("D3D=1\nDirect3D=0\nStage=ab\nMidi=0\nExit\n"), 1);
  EXPECT_EQ(ini_.Direct3D, 1);  // the old name means nothing now
  EXPECT_STREQ(ini_.FreeStage, "ab");
  EXPECT_EQ(ini_.Midi_DirectMusic, 0);

  // A short table leaves the rest zero.
  keys_.resize(3);
  IniDefaults(ini_, keys_);
  EXPECT_EQ(ini_.Direct3D, 7);
  EXPECT_EQ(ini_.VSync, 0);
  EXPECT_STREQ(ini_.FreeStage, "");
  ASSERT_EQ(Read("VSync=1\nExit\n"), 1);
  EXPECT_EQ(ini_.VSync, 0);
}

TEST_F(SystemIniTest, EveryKey) {
  ASSERT_EQ(Read("Direct3D=0\nWindowMode=1\nBpp=16\nVSync=1\nD3D_FontCache=3\nDD_FontCache=4\n"
                 "DD_VideoStretch=1\nShowFps=2\nFreeStage=data\\lumd\\1-1.lumd\nEnglish=1\n"
                 "Midi_DirectMusic=0\nExit\n"),
            1);
  EXPECT_EQ(ini_.Direct3D, 0);
  EXPECT_EQ(ini_.WindowMode, 1);
  EXPECT_EQ(ini_.Bpp, 16);
  EXPECT_EQ(ini_.VSync, 1);
  EXPECT_EQ(ini_.D3D_FontCache, 3);
  EXPECT_EQ(ini_.DD_FontCache, 4);
  EXPECT_EQ(ini_.DD_VideoStretch, 1);
  EXPECT_EQ(ini_.ShowFps, 2);
  EXPECT_STREQ(ini_.FreeStage, "data\\lumd\\1-1.lumd");
  EXPECT_EQ(ini_.English, 1);
  EXPECT_EQ(ini_.Midi_DirectMusic, 0);
}

TEST_F(SystemIniTest, SpacesTabsAndSlashes) {
  ASSERT_EQ(Read("Direct3D = 1\n"             // a space before the value leaves it empty
                 " Window Mode\t=1\n"         // spaces and tabs inside a key are skipped
                 "Bpp=16 the colour depth\n"  // a space ends the value; the rest has no "="
                 "VSync=1\t// on\n"
                 "ShowFps=0/comment\n"
                 "FreeStage=my stage.lumd\n"
                 "Exit\n"),
            1);
  EXPECT_EQ(ini_.Direct3D, 0);
  EXPECT_EQ(ini_.WindowMode, 1);
  EXPECT_EQ(ini_.Bpp, 16);
  EXPECT_EQ(ini_.VSync, 1);
  EXPECT_EQ(ini_.ShowFps, 0);
  EXPECT_STREQ(ini_.FreeStage, "my");

  // What follows a value's end on its line is read as the next line.
  ASSERT_EQ(Read("Bpp=8 WindowMode=2\nExit\n"), 1);
  EXPECT_EQ(ini_.Bpp, 8);
  EXPECT_EQ(ini_.WindowMode, 2);
}

TEST_F(SystemIniTest, KeysAreCaseSensitive) {
  ASSERT_EQ(Read("direct3d=0\nWINDOWMODE=1\nExit\n"), 1);
  EXPECT_EQ(ini_.Direct3D, 2);
  EXPECT_EQ(ini_.WindowMode, 0);
}

TEST_F(SystemIniTest, FreeStageLengths) {
  struct Case {
    size_t nLength;
    bool bTaken;
  } cases[] = {{1, false}, {2, true}, {259, true}, {260, false}, {3000, false}};
  for (const Case& c : cases) {
    const std::string strPath(c.nLength, 'p');
    ASSERT_EQ(Read("FreeStage=" + strPath + "\nExit\n"), 1) << c.nLength;
    EXPECT_STREQ(ini_.FreeStage, c.bTaken ? strPath.c_str() : "") << c.nLength;
  }
}

TEST_F(SystemIniTest, CarriageReturnsLeaveNoTrace) {
  ASSERT_EQ(Read("Direct3D=0\r\nBpp=32\r\nFreeStage=data\\lumd\\a\r\nShowFps=2\r\nExit\r\n"), 1);
  EXPECT_EQ(ini_.Direct3D, 0);
  EXPECT_EQ(ini_.Bpp, 32);
  EXPECT_EQ(ini_.ShowFps, 2);
  EXPECT_STREQ(ini_.FreeStage, "data\\lumd\\a");
  // Nothing behind the equals sign names no file.
  ASSERT_EQ(Read("FreeStage=\r\nExit\r\n"), 1);
  EXPECT_STREQ(ini_.FreeStage, "");
  ASSERT_EQ(Read("FreeStage=x\r\nExit\r\n"), 1);
  EXPECT_STREQ(ini_.FreeStage, "");
}

TEST_F(SystemIniTest, TheFileMustEndWithExitOrNul) {
  // No "Exit": what was read is there, but the file counts as failed.
  EXPECT_EQ(Read("Direct3D=0\nBpp=16\n"), 0);
  EXPECT_EQ(Read("Direct3D=0\nExit"), 0);
  EXPECT_EQ(Read("Direct3D=0\nBpp=16"), 0);  // the end inside a value
  EXPECT_EQ(Read(""), 0);
  // "Exit" with a value is just an unknown key.
  EXPECT_EQ(Read("Exit=1\n"), 0);

  // A NUL byte ends the reading at once.
  EXPECT_EQ(Read(std::string("Direct3D=0\n\0Bpp=16\n", 20)), 1);
  EXPECT_EQ(ini_.Direct3D, 0);
  EXPECT_EQ(ini_.Bpp, 0);
  // Inside a value it ends only the value.
  EXPECT_EQ(Read(std::string("Bpp=16\0WindowMode=1\nExit\n", 25)), 1);
  EXPECT_EQ(ini_.Bpp, 16);
  EXPECT_EQ(ini_.WindowMode, 1);

  // Text after "Exit" is never read.
  EXPECT_EQ(Read("Exit\nDirect3D=0\n"), 1);
  EXPECT_EQ(ini_.Direct3D, 2);

  EXPECT_EQ(ReadIniFile("missing.ini", ini_, keys_), 0);
}

TEST_F(SystemIniTest, TenThousandLinesAtMost) {
  std::string text;
  for (int i = 0; i < 9999; ++i) text += "; a line of its own\n";
  EXPECT_EQ(Read(text + "Bpp=16\n" + "Direct3D=0\n"), 1);
  EXPECT_EQ(ini_.Bpp, 16);      // line 10000
  EXPECT_EQ(ini_.Direct3D, 2);  // line 10001 is not read
}

TEST_F(SystemIniTest, LongKeysAndValuesAreCut) {
  const std::string strLong(3000, 'k');
  ASSERT_EQ(Read(strLong + "=" + std::string(3000, '7') + "\n" + "Bpp=" + strLong + "\n" +
                 std::string(2047, 'x') + "Direct3D=1\nExit\n"),
            1);
  EXPECT_EQ(ini_.Bpp, 0);
  EXPECT_EQ(ini_.Direct3D, 2);  // a key cut at 2047 bytes is not "Direct3D"
  ASSERT_EQ(Read("Bpp=" + std::string(3000, '7') + "\nExit\n"), 1);
  EXPECT_EQ(ini_.Bpp, INT32_MAX);
}

TEST_F(SystemIniTest, Numbers) {
  struct Case {
    const char* pText;
    int32_t nValue;
  } cases[] = {
      {"-12abc", -12},
      {"99999999999", INT32_MAX},
      {"-99999999999", INT32_MIN},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"+5", 5},
      {"abc", 0},
      {"", 0},
      {"-", 0},
      {"007", 7},
  };
  for (const Case& c : cases) EXPECT_EQ(IniNumber(c.pText), c.nValue) << c.pText;
  ASSERT_EQ(Read("Bpp=-12abc\nVSync=99999999999\nExit\n"), 1);
  EXPECT_EQ(ini_.Bpp, -12);
  EXPECT_EQ(ini_.VSync, INT32_MAX);
}

}  // namespace
