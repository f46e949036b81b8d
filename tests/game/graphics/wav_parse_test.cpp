// The WAV reader over hand-made files: the chunk walk, the format checks and
// the cuts of sizes that run past the end of the file.
#include "game/graphics/wav_parse.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "tests/data_model/record_bytes.h"

namespace {

using qvtest::U16;
using qvtest::U32;

// A chunk as its header says, padded to an even size.
std::string Chunk(const std::string& id, const std::string& body) {
  return id + U32(static_cast<uint32_t>(body.size())) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}
// A chunk header whose size differs from the body that follows.
std::string ChunkSized(const std::string& id, uint32_t nSize, const std::string& body) {
  return id + U32(nSize) + body;
}
std::string Riff(const std::string& inner) {
  return "RIFF" + U32(static_cast<uint32_t>(4 + inner.size())) + "WAVE" + inner;
}
// A format block: tag, channels, rate, bits, with the block align they
// make; nSize 16 or more bytes (18 and up with cbSize = 22).
std::string Fmt(uint16_t tag, uint16_t ch, uint32_t rate, uint16_t bits, size_t nSize = 16) {
  const uint16_t align = static_cast<uint16_t>(ch * bits / 8);
  std::string s = U16(tag) + U16(ch) + U32(rate) + U32(rate * align) + U16(align) + U16(bits);
  if (nSize >= 18) s += U16(22);
  s.resize(nSize, '\0');
  return Chunk("fmt ", s);
}
const std::string kPcm8 = Fmt(1, 1, 22050, 8);
const std::string kData4 = Chunk("data", "\x80\x81\x82\x83");

eWavResult Parse(const std::string& bytes, WAVDATA& wav) {
  return ParseWav(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), wav);
}

struct Case {
  const char* pName;
  std::string bytes;
  eWavResult result;
  size_t nData;  // bytes of sound taken
};

TEST(WavParse, ChunkWalkAndFormatChecks) {
  std::string fmt14 = Fmt(1, 1, 22050, 8, 16);
  fmt14 = Chunk("fmt ", fmt14.substr(8, 14));
  const Case cases[] = {
      {"fmt of 16 bytes", Riff(kPcm8 + kData4), kWavOk, 4},
      {"fmt of 18 bytes", Riff(Fmt(1, 1, 22050, 8, 18) + kData4), kWavOk, 4},
      {"fmt of 14 bytes", Riff(fmt14 + kData4), kWavBadFormat, 0},
      {"fmt of 19 bytes", Riff(Fmt(1, 1, 22050, 8, 19) + kData4), kWavBadFormat, 0},
      {"fmt of 40 bytes", Riff(Fmt(0xFFFE, 1, 22050, 8, 40) + kData4), kWavBadFormat, 0},
      {"float format", Riff(Fmt(3, 1, 22050, 32) + kData4), kWavNotPcm, 0},
      {"not RIFF", "RIFX" + Riff(kPcm8 + kData4).substr(4), kWavNotWave, 0},
      {"not WAVE", "RIFF" + U32(20) + "AVI " + kPcm8, kWavNotWave, 0},
      {"too short for a header", "RIFF", kWavNotWave, 0},
      {"no fmt", Riff(kData4), kWavNoFormat, 0},
      {"no data", Riff(kPcm8), kWavNoData, 0},
      {"data before fmt", Riff(kData4 + kPcm8), kWavNoData, 0},
      {"data of size 0", Riff(kPcm8 + Chunk("data", "")), kWavNoData, 0},
      {"data beyond the file", Riff(kPcm8 + ChunkSized("data", 1000, "abcdef")), kWavOk, 6},
      {"odd chunk with its pad byte", Riff(Chunk("junk", "abc") + kPcm8 + kData4), kWavOk, 4},
      {"LIST before fmt", Riff(Chunk("LIST", "INFOISFT") + kPcm8 + kData4), kWavOk, 4},
      {"fmt cut by the file's end", "RIFF" + U32(100) + "WAVE" + kPcm8.substr(0, 18), kWavBadFormat, 0},
      {"chunk size past the end", Riff(ChunkSized("LIST", 0xFFFFFFF0u, "xx")), kWavNoFormat, 0},
      {"three channels", Riff(Fmt(1, 3, 22050, 8) + kData4), kWavBadFormat, 0},
      {"12 bits", Riff(Fmt(1, 1, 22050, 12) + kData4), kWavBadFormat, 0},
      {"rate 0", Riff(Fmt(1, 1, 0, 8) + kData4), kWavBadFormat, 0},
      {"rate above 192000", Riff(Fmt(1, 1, 192001, 8) + kData4), kWavBadFormat, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pName);
    WAVDATA wav;
    EXPECT_EQ(Parse(c.bytes, wav), c.result);
    EXPECT_EQ(wav.vData.size(), c.nData);
  }
}

TEST(WavParse, FormatBlockAsPlayed) {
  WAVDATA wav;
  // The 18-byte block's size field is dropped for PCM.
  ASSERT_EQ(Parse(Riff(Fmt(1, 1, 22050, 8, 18) + kData4), wav), kWavOk);
  EXPECT_EQ(wav.Format.wFormatTag, 1);
  EXPECT_EQ(wav.Format.nChannels, 1);
  EXPECT_EQ(wav.Format.nSamplesPerSec, 22050u);
  EXPECT_EQ(wav.Format.nBlockAlign, 1);
  EXPECT_EQ(wav.Format.wBitsPerSample, 8);
  EXPECT_EQ(wav.Format.cbSize, 0);
  EXPECT_EQ(wav.vData, (std::vector<uint8_t>{0x80, 0x81, 0x82, 0x83}));

  // 16-bit stereo: four bytes a block; a cut data chunk keeps whole blocks.
  ASSERT_EQ(Parse(Riff(Fmt(1, 2, 44100, 16) + ChunkSized("data", 64, "0123456789")), wav), kWavOk);
  EXPECT_EQ(wav.Format.nBlockAlign, 4);
  EXPECT_EQ(wav.Format.nAvgBytesPerSec, 176400u);
  EXPECT_EQ(wav.vData.size(), 8u);
  // Less than one block left: nothing to play.
  EXPECT_EQ(Parse(Riff(Fmt(1, 2, 44100, 16) + ChunkSized("data", 64, "012")), wav), kWavNoData);
  EXPECT_TRUE(wav.vData.empty());

  // A block align that does not match channels and bits is refused.
  std::string fmt = Fmt(1, 2, 44100, 16);
  fmt[8 + 12] = 2;
  EXPECT_EQ(Parse(Riff(fmt + kData4), wav), kWavBadFormat);

  // The RIFF chunk's own size bounds the walk: a data chunk after it is not
  // part of the sound.
  const std::string inner = kPcm8;
  EXPECT_EQ(Parse("RIFF" + U32(4 + inner.size()) + "WAVE" + inner + kData4, wav), kWavNoData);
}

TEST(WavParse, ReportTexts) {
  EXPECT_STREQ(WavErrorText(kWavNotWave), "%s の読み込みに失敗しました…\n不正なファイルです。");
  EXPECT_STREQ(WavErrorText(kWavBadFormat),
               "%s の読み込みに失敗しました…\n対応していない形式か、不正なwavファイルです。\n"
               "本ソフトではPCM形式のみ再生できます。");
  EXPECT_STREQ(
      WavErrorText(kWavNotPcm),
      "%s の読み込みに失敗しました…\nPCM形式以外の形式です。\n本ソフトではPCM形式のみ再生できます。");
  EXPECT_EQ(WavErrorText(kWavNoFormat), nullptr);
  EXPECT_EQ(WavErrorText(kWavNoData), nullptr);
  EXPECT_EQ(WavErrorText(kWavOk), nullptr);
}

}  // namespace
