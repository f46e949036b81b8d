// The Ogg player's decoder gives the PCM that stb_vorbis gives on its own,
// from the start again after a rewind, and refuses what is not a stream
// it can play, within a memory budget from the file's size.
#include "framework/sound/vox/vox_decoder.h"

#include <gtest/gtest.h>

#include <functional>

#include "framework/sound/vox/vorbis_headers.h"
#include "tests/framework/sound/vox/vox_fixture.h"
#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Every frame the decoder gives, read in pieces of nPiece frames.
std::vector<int16_t> ReadAll(cVoxDecoder& d, size_t nPiece) {
  std::vector<int16_t> v;
  std::vector<int16_t> buf(nPiece * 2);
  for (;;) {
    const size_t n = d.Read(buf.data(), nPiece);
    if (n == 0) break;
    EXPECT_LE(n, nPiece);
    v.insert(v.end(), buf.begin(), buf.begin() + static_cast<ptrdiff_t>(n) * d.Channels());
  }
  return v;
}

TEST(VoxDecoderTest, DecodesAsStbVorbisDoesAndAgainAfterARewind) {
  struct Case {
    const char* pName;
    int nChannels;
    int nRate;
  };
  for (const Case& c : {Case{"mono.ogg", 1, 22050}, Case{"stereo.ogg", 2, 44100}}) {
    SCOPED_TRACE(c.pName);
    const sPcm pcm = DecodeDirectly(VoxMusic(c.pName));
    ASSERT_EQ(pcm.nChannels, c.nChannels);
    ASSERT_GT(pcm.vSamples.size(), 1000u);
    cVoxDecoder d;
    ASSERT_TRUE(d.OpenFile(VoxMusic(c.pName).c_str()));
    EXPECT_EQ(d.Channels(), c.nChannels);
    EXPECT_EQ(d.Rate(), c.nRate);
    EXPECT_EQ(ReadAll(d, 4096), pcm.vSamples);
    EXPECT_EQ(ReadAll(d, 4096), std::vector<int16_t>());  // stays at the end
    ASSERT_TRUE(d.Rewind());
    EXPECT_EQ(ReadAll(d, 333), pcm.vSamples);
  }
}

// Streams with more channels play as two.
TEST(VoxDecoderTest, MixesMoreChannelsDownToTwo) {
  const sPcm pcm = DecodeDirectly(VoxMusic("three.ogg"));
  ASSERT_EQ(pcm.nChannels, 3);
  cVoxDecoder d;
  ASSERT_TRUE(d.OpenFile(VoxMusic("three.ogg").c_str()));
  EXPECT_EQ(d.Channels(), 2);
  EXPECT_EQ(d.Rate(), 32000);
  EXPECT_EQ(ReadAll(d, 4096).size(), pcm.vSamples.size() / 3 * 2);
}

TEST(VoxDecoderTest, RefusesWhatIsNoOggVorbisStream) {
  TempDir dir;
  const std::string ogg = ReadFileBytes(VoxMusic("mono.ogg"));
  WriteFileBytes(dir.path() / "empty.ogg", "");
  WriteFileBytes(dir.path() / "head.ogg", ogg.substr(0, 60));
  WriteFileBytes(dir.path() / "text.ogg", "OggS but not really a stream at all");
  std::string damaged = ogg;
  for (size_t i = 30; i < 120 && i < damaged.size(); ++i) damaged[i] = static_cast<char>(0xA5);
  WriteFileBytes(dir.path() / "damaged.ogg", damaged);
  for (const char* pName : {"missing.ogg", "empty.ogg", "head.ogg", "text.ogg", "damaged.ogg"}) {
    cVoxDecoder d;
    EXPECT_FALSE(d.OpenFile(pName)) << pName;
    EXPECT_FALSE(d.IsOpen()) << pName;
    int16_t buf[16];
    EXPECT_EQ(d.Read(buf, 8), 0u) << pName;
    EXPECT_FALSE(d.Rewind()) << pName;
  }
  cVoxDecoder d;
  EXPECT_FALSE(d.OpenFile(nullptr));
  EXPECT_FALSE(d.OpenFile(""));
  // A refused file closes the one that was open.
  ASSERT_TRUE(d.OpenFile(VoxMusic("mono.ogg").c_str()));
  EXPECT_FALSE(d.OpenFile("text.ogg"));
  EXPECT_FALSE(d.IsOpen());
}

// The comment header is checked before the decoder reads it, and the
// decoder's memory is given back when it refuses a damaged setup header
// (the sanitizers' leak check sees it).
TEST(VoxDecoderTest, RefusesDamagedHeadersAndKeepsNoMemoryOfThem) {
  const std::string ogg = ReadFileBytes(VoxMusic("mono.ogg"));
  // The identification page is 58 bytes; the comment packet starts after
  // the second page's header and lacing values.
  const size_t nPage2 = 58;
  ASSERT_EQ(ogg.compare(nPage2, 4, "OggS"), 0);
  const size_t nComments = nPage2 + 27 + static_cast<uint8_t>(ogg[nPage2 + 26]);
  ASSERT_EQ(ogg.compare(nComments, 7, "\x03vorbis"), 0);
  const auto put32 = [](std::string& s, size_t n, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[n + i] = static_cast<char>(v >> (8 * i));
  };
  const uint32_t nVendor = static_cast<uint8_t>(ogg[nComments + 7]) | static_cast<uint8_t>(ogg[nComments + 8])
                                                                          << 8;
  struct Case {
    const char* pWhat;
    std::function<void(std::string&)> damage;
  };
  const Case cases[] = {
      {"vendor past the packet", [&](std::string& s) { put32(s, nComments + 7, 0xFFFFFFF0u); }},
      {"too many comments", [&](std::string& s) { put32(s, nComments + 11 + nVendor, 0x40000000u); }},
      {"first page continued", [&](std::string& s) { s[5] = 0x03; }},
      {"second page cut", [&](std::string& s) { s.resize(nComments + 4); }},
      {"setup header damaged",
       [&](std::string& s) {
         for (size_t i = s.size() / 2; i < s.size() / 2 + 400 && i < s.size(); ++i)
           s[i] = static_cast<char>(0xFF);
       }},
  };
  for (const Case& c : cases) {
    std::string bad = ogg;
    c.damage(bad);
    cVoxDecoder d;
    EXPECT_FALSE(d.Open(std::vector<uint8_t>(bad.begin(), bad.end()))) << c.pWhat;
  }
}

// A stream cut short plays what it has, then ends (the packet at the cut
// may come out otherwise).
TEST(VoxDecoderTest, AStreamCutShortEnds) {
  const std::string ogg = ReadFileBytes(VoxMusic("stereo.ogg"));
  const sPcm pcm = DecodeDirectly(VoxMusic("stereo.ogg"));
  cVoxDecoder d;
  ASSERT_TRUE(d.Open(std::vector<uint8_t>(ogg.begin(), ogg.end() - 800)));
  const std::vector<int16_t> v = ReadAll(d, 4096);
  EXPECT_LT(v.size(), pcm.vSamples.size());
  EXPECT_GT(v.size(), 1000u);
  EXPECT_TRUE(std::equal(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), pcm.vSamples.begin()));
}

// A setup header of a few bytes can declare codebooks of millions of
// entries; building them would take seconds and gigabytes each. The
// headers before it pass the check: the memory budget refuses it at the
// first codebook that would go past it.
TEST(VoxDecoderTest, CodebooksNoFileOfThatSizeNeedsAreRefusedWithinTheBudget) {
  const std::string ogg = HexFixture("vox/codebooks_too_large.ogg.hex");
  ASSERT_EQ(ogg.size(), 209u);
  const std::vector<uint8_t> vBytes(ogg.begin(), ogg.end());
  ASSERT_TRUE(VorbisHeadersWhole(vBytes.data(), vBytes.size()));
  cVoxDecoder d;
  EXPECT_FALSE(d.Open(vBytes));
  EXPECT_FALSE(d.IsOpen());
  EXPECT_GT(d.PeakMemory(), 0u);
  EXPECT_LE(d.PeakMemory(), cVorbisArena::kBudgetPerByte * ogg.size() + cVorbisArena::kBudgetFloor);
  // Music as the encoder makes it stays far below its budget.
  for (const char* pName : {"mono.ogg", "stereo.ogg", "three.ogg"}) {
    ASSERT_TRUE(d.OpenFile(VoxMusic(pName).c_str())) << pName;
    EXPECT_LT(d.PeakMemory(), 4u << 20) << pName;
  }
}

}  // namespace
