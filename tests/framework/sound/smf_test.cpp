// The standard MIDI file reader: variable-length numbers, the single-track
// image of hand-made files, and the refusal of damaged ones.
#include "framework/sound/smf.h"

#include <gtest/gtest.h>

#include "base/report.h"
#include "tests/framework/sound/smf_bytes.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Passes byte strings to the reader and compares what comes back byte for byte. Accepted files go
// through ImageOf, which returns the single-track file the reader builds from them; refused ones
// go through ReasonOf, which returns the full reason text. Several image tests compare from offset
// 22, just past the 14 bytes of the MThd chunk and the 8 bytes of tag and length that open the
// MTrk chunk. The fixture at the end repeats the check on files in a temporary folder, where a
// refusal must also reach the report.
std::string ImageOf(const std::string& strFile) {
  std::string strReason;
  std::vector<uint8_t> vImage;
  EXPECT_TRUE(cSmf::CheckBytes(strFile.data(), strFile.size(), &strReason, &vImage)) << strReason;
  return std::string(vImage.begin(), vImage.end());
}

std::string ReasonOf(const std::string& strFile) {
  std::string strReason;
  // Starts non-empty, so the emptiness check below proves that a refusal clears the caller's
  // vector.
  std::vector<uint8_t> vImage{1};
  EXPECT_FALSE(cSmf::CheckBytes(strFile.data(), strFile.size(), &strReason, &vImage));
  EXPECT_TRUE(vImage.empty());
  return strReason;
}

TEST(SmfVarLen, ShortestFormsReadBack) {
  // The values sit at the steps in length: a byte carries seven bits, so 0x7F takes one byte and
  // 0x80 takes two. For 0x2000 the upper group is 0x40 and gets the continuation bit 0x80, which
  // gives C0 00.
  const struct {
    uint32_t dwValue;
    std::string bytes;
  } kCases[] = {
      {0, Bytes({0x00})},
      {0x7F, Bytes({0x7F})},
      {0x80, Bytes({0x81, 0x00})},
      {0x2000, Bytes({0xC0, 0x00})},
      {0x3FFF, Bytes({0xFF, 0x7F})},
      {0x4000, Bytes({0x81, 0x80, 0x00})},
      {0x1FFFFF, Bytes({0xFF, 0xFF, 0x7F})},
      {0x200000, Bytes({0x81, 0x80, 0x80, 0x00})},
      {0x0FFFFFFF, Bytes({0xFF, 0xFF, 0xFF, 0x7F})},
  };
  for (const auto& c : kCases) {
    uint8_t aby[4] = {};
    const int n = cSmf::WriteVarLen(aby, c.dwValue);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(aby), static_cast<size_t>(n)), c.bytes) << c.dwValue;
    // Preset to a value the table does not hold, so a read that left it untouched would fail for 0
    // as well.
    uint32_t dw = 1;
    const uint8_t* p = reinterpret_cast<const uint8_t*>(c.bytes.data());
    EXPECT_EQ(cSmf::ReadVarLen(p, p + c.bytes.size(), dw), n);
    EXPECT_EQ(dw, c.dwValue);
  }
}

TEST(SmfVarLen, RefusesWhatItCannotHold) {
  uint8_t aby[4] = {0xAA, 0xAA, 0xAA, 0xAA};
  // One more than 0x0FFFFFFF needs 29 bits, while four bytes carry 28.
  EXPECT_EQ(cSmf::WriteVarLen(aby, 0x10000000), 0);
  EXPECT_EQ(aby[0], 0xAA);  // nothing written

  uint32_t dw = 7;
  // The fifth byte would end the number, so the refusal comes from the limit of four bytes and not
  // from running out of input. The result is then 0, not the 7 from before.
  const uint8_t abyLong[] = {0xFF, 0xFF, 0xFF, 0xFF, 0x00};
  EXPECT_EQ(cSmf::ReadVarLen(abyLong, abyLong + 5, dw), 0);  // four continued bytes
  EXPECT_EQ(dw, 0u);
  const uint8_t abyCut[] = {0x81, 0x80};
  EXPECT_EQ(cSmf::ReadVarLen(abyCut, abyCut + 2, dw), 0);  // runs past the end
  // An empty range counts as cut short too.
  EXPECT_EQ(cSmf::ReadVarLen(abyCut, abyCut, dw), 0);
  const uint8_t abyPadded[] = {0x80, 0x80, 0x05};
  EXPECT_EQ(cSmf::ReadVarLen(abyPadded, abyPadded + 3, dw), 3);  // a longer form than needed reads
  EXPECT_EQ(dw, 5u);
}

TEST(SmfImage, HandMadeFilesGiveTheirImages) {
  for (const char* pName : {"format0", "format1"}) {
    const std::string strImage = ImageOf(HexFixture(std::string("midi/") + pName + ".mid.hex"));
    EXPECT_EQ(strImage, HexFixture(std::string("midi/") + pName + ".image.hex")) << pName;
    // The image is a file the reader takes as it stands.
    EXPECT_EQ(ImageOf(strImage), strImage) << pName;
  }
}

TEST(SmfImage, DataWithoutAnyStatusIsNoEventButKeepsItsTime) {
  // The first delta is followed by 3C 40 with no earlier status to run on. Both bytes are dropped
  // and their delta is added to the next one: 0x10 + 0x10 = 0x20.
  const std::string strFile = SmfFile({Bytes({0x10, 0x3C, 0x40, 0x10, 0x90, 0x3C, 0x40}) + TrackEnd()});
  EXPECT_EQ(ImageOf(strFile).substr(22), Bytes({0x20, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00}));
}

TEST(SmfImage, AnEndOfTrackInALongerFormEndsTheTrack) {
  // FF 2F 80 00: length 0 in two bytes. What follows in the chunk is no event.
  const std::string strFile = SmfFile({Notes(1) + Bytes({2, 0xFF, 0x2F, 0x80, 0x00, 0x90, 1, 1})});
  // The delta of 2 before the end is kept, and the end itself is written in its short form.
  EXPECT_EQ(ImageOf(strFile).substr(22), Bytes({1, 0x90, 0, 100, 2, 0xFF, 0x2F, 0x00}));
}

TEST(SmfImage, TimesBeyondThirtyTwoBitsKeepTheirOrder) {
  // The first track's notes come every 0x0FFFFFFF ticks; the second track
  // reaches 17 such steps and 5 ticks, past 2^32, through empty texts.
  const std::string strStep = Bytes({0xFF, 0xFF, 0xFF, 0x7F});
  std::string strFirst, strSecond, strExpected;
  for (int i = 0; i < 20; ++i) strFirst += strStep + Bytes({0x90, i, 1});
  // One delta holds at most 0x0FFFFFFF, so the texts carry the time onward. 17 steps and 5 ticks
  // make 4563402740; cut to 32 bits that is 0x0FFFFFF4, which would sort the last note before the
  // first events at 0x0FFFFFFF.
  for (int i = 0; i < 17; ++i) strSecond += strStep + Bytes({0xFF, 0x01, 0x00});
  strSecond += Bytes({0x05, 0x91, 0x40, 0x40});
  // At equal times the first track's event goes first and the second track's follows with delta 0.
  for (int i = 0; i < 17; ++i) strExpected += strStep + Bytes({0x90, i, 1, 0x00, 0xFF, 0x01, 0x00});
  // The inserted note uses up 5 ticks of the step to note 17: 0x0FFFFFFF - 5 = 0x0FFFFFFA, written
  // FF FF FF 7A.
  strExpected += Bytes({0x05, 0x91, 0x40, 0x40, 0xFF, 0xFF, 0xFF, 0x7A, 0x90, 17, 1});
  for (int i = 18; i < 20; ++i) strExpected += strStep + Bytes({0x90, i, 1});
  // The two ends of track become one, after the last event of either track.
  strExpected += Bytes({0x00, 0xFF, 0x2F, 0x00});
  EXPECT_EQ(ImageOf(SmfFile({strFirst + TrackEnd(), strSecond + TrackEnd()})).substr(22), strExpected);
}

struct sDamage {
  const char* pName;
  std::string file;
  std::string reason;
};

TEST(SmfCheck, DamagedFilesAreRefusedWithTheirReason) {
  const std::string strHead = "MThd" + Be32(6);
  // The cases cut and patch this file by offset: header length at 4, format, track count and
  // division from 8, MTrk at 14, its length at 18, events from 22.
  const std::string strGood = SmfFile({Notes(2) + TrackEnd()});
  // A message length that leads out of the chunk or file counts as a missing end of track, while a
  // quantity that runs past four bytes makes the track broken. Tracks are numbered from 1 in the
  // reasons.
  const sDamage kCases[] = {
      {"empty", "", "Init 標準MIDIでない(4)"},
      {"not MThd", "RIFF" + strGood.substr(4), "Init 標準MIDIでない(4)"},
      {"header length 7", "MThd" + Be32(7) + strGood.substr(8), "Init 標準MIDIでない(6)"},
      {"header cut", strGood.substr(0, 12), "Init ファイルが途中で切れている"},
      {"format 2", SmfFile({TrackEnd()}, 2), "Init 対応フォーマットが2でない"},
      {"format 3", SmfFile({TrackEnd()}, 3), "Init 対応フォーマットが0または1でない"},
      {"no MTrk at 14", strGood.substr(0, 14) + "MTrx" + strGood.substr(18), "Init 標準MIDIでない(4)"},
      {"chunk length cut", strGood.substr(0, 20), "Init ファイルが途中で切れている"},
      {"no tracks", strHead + Bytes({0, 0, 0, 0, 0, 96}) + "MTrk" + Be32(0), "Init トラックがない"},
      {"a track missing", strHead + Bytes({0, 1, 0, 2, 0, 96}) + "MTrk" + Be32(4) + TrackEnd(),
       "Init トラック2がない"},
      {"no end of track", SmfFile({Notes(3)}), "Init トラック1の終わりがない"},
      {"end past the chunk", SmfFile({Notes(1) + TrackEnd()}).substr(0, 18) + Be32(4) + Notes(1) + TrackEnd(),
       "Init トラック1の終わりがない"},
      {"message past the chunk", SmfFile({Bytes({0, 0xF0, 0x7F, 1, 2}) + TrackEnd()}),
       "Init トラック1の終わりがない"},
      {"meta past the file", SmfFile({Bytes({0, 0xFF, 0x01, 0x8F, 0xFF, 0xFF, 0x7F})}),
       "Init トラック1の終わりがない"},
      {"quantity of five bytes", SmfFile({Bytes({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 1, 1}) + TrackEnd()}),
       "Init トラック1が壊れている"},
      {"second track broken", SmfFile({TrackEnd(), Bytes({0, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF})}),
       "Init トラック2が壊れている"},
      {"too large", strGood + std::string(cSmf::kMaxFileSize, '\0'), "Init ファイルが大きすぎる"},
  };
  for (const sDamage& c : kCases) EXPECT_EQ(ReasonOf(c.file), c.reason) << c.pName;
}

TEST(SmfCheck, ChunkLengthsAreHonoured) {
  // Bytes after the end of a track belong to its chunk, and a last chunk
  // that claims more than the file holds is read up to the file's end.
  const std::string strPadded = Notes(1) + TrackEnd() + Bytes({0x90, 0x90, 0x90});
  // The three extra bytes count in the first chunk's length, so the second chunk is found only by
  // following that length. Both notes fall on tick 1, hence the second one's delta of 0.
  const std::string strFile = SmfFile({strPadded, Notes(1) + TrackEnd()});
  EXPECT_EQ(ImageOf(strFile).substr(22), Bytes({1, 0x90, 0, 100, 0, 0x90, 0, 100, 0, 0xFF, 0x2F, 0x00}));
  std::string strLong = SmfFile({Notes(1) + TrackEnd()});
  // Offset 18 is the chunk's length field; the events really take 8 bytes.
  strLong.replace(18, 4, Be32(1000));
  EXPECT_EQ(ImageOf(strLong).substr(22), Bytes({1, 0x90, 0, 100, 0, 0xFF, 0x2F, 0x00}));
}

class SmfFileTest : public ::testing::Test {
 protected:
  // The report is created by a relative name and read back through dir_, so the temporary folder
  // must already be the current one. Members are built before SetUp runs.
  void SetUp() override { ASSERT_EQ(ReportCreate("report.txt"), 1); }
  std::string ReportLines() { return ReadTextFile(dir_.path() / "report.txt"); }
  TempDir dir_;
};

TEST_F(SmfFileTest, LoadKeepsTheImageOfAnAcceptedFile) {
  WriteFileBytes(dir_.path() / "bgm" / "Title.mid", HexFixture("midi/format1.mid.hex"));
  cSmf smf("bgm\\Title.mid");
  EXPECT_EQ(smf.FileName(), "bgm\\Title.mid");
  ASSERT_TRUE(smf.HasImage());
  EXPECT_EQ(std::string(smf.Image().begin(), smf.Image().end()), HexFixture("midi/format1.image.hex"));
  // The image's end is its last byte, with nothing behind it.
  EXPECT_EQ(cSmf::ImageEnd(smf.Image()), smf.Image().size());
  EXPECT_EQ(cSmf::ImageTimeDivision(smf.Image()), 480);
  EXPECT_TRUE(cSmf::CheckFile("bgm\\Title.mid"));
  EXPECT_EQ(ReportLines(), "");
}

TEST_F(SmfFileTest, MissingAndRefusedFilesLeaveNoImageAndAReportLine) {
  WriteFileBytes(dir_.path() / "bad.mid", SmfFile({TrackEnd()}, 2));
  cSmf missing("none.mid");
  cSmf refused("bad.mid");
  // A null name acts as an empty one, which leaves two spaces in its report line.
  cSmf unnamed(nullptr);
  EXPECT_FALSE(missing.HasImage());
  EXPECT_FALSE(refused.HasImage());
  EXPECT_FALSE(unnamed.HasImage());
  // A line is the word Midi, the file's name and the reason text, in the order the objects were
  // made.
  EXPECT_EQ(ReportLines(),
            "Midi none.mid Create ファイルが開けません\n"
            "Midi bad.mid Init 対応フォーマットが2でない\n"
            "Midi  Create ファイルが開けません\n");
  std::string strReason;
  EXPECT_FALSE(cSmf::CheckFile("none.mid", &strReason));
  EXPECT_EQ(strReason, "Create ファイルが開けません");
}

}  // namespace
