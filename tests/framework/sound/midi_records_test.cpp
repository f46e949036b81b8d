// Filling stream buffers with the records of an image: record layout, full
// buffers, the time of events without records, long messages.
#include "framework/sound/midi_records.h"

#include <gtest/gtest.h>

#include "framework/sound/smf.h"
#include "tests/framework/sound/smf_bytes.h"
#include "tests/support/fake_midi_out.h"
#include "tests/support/hex_fixture.h"

namespace {

using namespace qvtest;

std::vector<uint8_t> StreamImage(const std::string& strFile) {
  std::vector<uint8_t> vImage;
  EXPECT_TRUE(cSmf::CheckBytes(strFile.data(), strFile.size(), nullptr, &vImage));
  return vImage;
}

// One fill into a buffer of dwSize bytes; the records written go to
// *pRecords.
sStreamFill Fill(const std::vector<uint8_t>& vImage, size_t nPos, uint32_t dwSize, uint32_t& dwPending,
                 std::vector<sMidiRecord>* pRecords = nullptr) {
  std::vector<uint8_t> vBuffer(dwSize, 0xEE);
  sStreamFill fill = FillStreamBuffer(vImage, nPos, vBuffer.data(), dwSize, dwPending);
  for (uint32_t i = fill.dwWritten; i < dwSize; ++i) EXPECT_EQ(vBuffer[i], 0) << "the rest is cleared";
  if (pRecords) *pRecords = DecodeRecords(vBuffer.data(), fill.dwWritten);
  return fill;
}

sMidiRecord Short(uint32_t dwDelta, uint32_t dwWord) {
  sMidiRecord r;
  r.dwDelta = dwDelta;
  r.dwWord = dwWord;
  return r;
}

TEST(StreamRecords, HandMadeFileGivesItsRecords) {
  const std::vector<uint8_t> vImage = StreamImage(HexFixture("midi/format0.mid.hex"));
  std::vector<uint8_t> vBuffer(24000);
  uint32_t dwPending = 0;
  const sStreamFill fill = FillStreamBuffer(vImage, cSmf::kImageHeaderSize, vBuffer.data(), 24000, dwPending);
  EXPECT_TRUE(fill.bEnd);
  EXPECT_EQ(fill.nConsumed, vImage.size() - cSmf::kImageHeaderSize);
  EXPECT_TRUE(fill.vSkipped.empty());
  EXPECT_EQ(std::string(vBuffer.begin(), vBuffer.begin() + fill.dwWritten),
            HexFixture("midi/format0.records.hex"));
}

TEST(StreamRecords, AFullBufferFlagsItsLastRecordAndTheRestWaits) {
  const std::vector<uint8_t> vImage = StreamImage(SmfFile({Notes(5) + TrackEnd(2)}));
  uint32_t dwPending = 0;
  std::vector<sMidiRecord> v;
  sStreamFill fill = Fill(vImage, 22, 36, dwPending, &v);
  EXPECT_EQ(v, (std::vector<sMidiRecord>{Short(1, 0x00640090), Short(1, 0x00000080),
                                         Short(1, midirec::kCallback | 0x00640190)}));
  EXPECT_FALSE(fill.bEnd);
  EXPECT_EQ(fill.nConsumed, 12u);
  fill = Fill(vImage, 22 + 12, 36, dwPending, &v);  // fits exactly
  EXPECT_EQ(
      v, (std::vector<sMidiRecord>{Short(1, 0x00000180), Short(1, 0x00640290), Short(2, midirec::kEndWord)}));
  EXPECT_TRUE(fill.bEnd);
  EXPECT_EQ(22 + 12 + fill.nConsumed, vImage.size());

  // An end that does not fit waits for the next fill.
  const std::vector<uint8_t> vShort = StreamImage(SmfFile({Notes(2) + TrackEnd(3)}));
  fill = Fill(vShort, 22, 24, dwPending, &v);
  EXPECT_EQ(v, (std::vector<sMidiRecord>{Short(1, 0x00640090), Short(1, midirec::kCallback | 0x00000080)}));
  EXPECT_FALSE(fill.bEnd);
  fill = Fill(vShort, 22 + fill.nConsumed, 24, dwPending, &v);
  EXPECT_EQ(v, (std::vector<sMidiRecord>{Short(3, midirec::kEndWord)}));
  EXPECT_TRUE(fill.bEnd);
}

TEST(StreamRecords, EventsWithoutRecordsLendTheirTimeToTheNextRecord) {
  // A marker, an empty text and a tempo of two bytes (no tempo) between two
  // notes, in a buffer that holds one record: the second note lands in the
  // next buffer with the time of all three.
  const std::vector<uint8_t> vImage =
      StreamImage(SmfFile({Bytes({1, 0x90, 60,   100,  5, 0xFF, 0x06, 1, 'A',  7,  0xFF, 0x01,
                              0, 11,   0xFF, 0x51, 2, 1,    2,    3, 0x80, 60, 0}) +
                       TrackEnd()}));
  uint32_t dwPending = 0;
  std::vector<sMidiRecord> v;
  sStreamFill fill = Fill(vImage, 22, 12, dwPending, &v);
  EXPECT_EQ(v, (std::vector<sMidiRecord>{Short(1, midirec::kCallback | 0x00643C90)}));
  EXPECT_EQ(dwPending, 23u);
  EXPECT_EQ(fill.nConsumed, 4u + 5u + 4u + 6u);
  fill = Fill(vImage, 22 + fill.nConsumed, 12, dwPending, &v);
  EXPECT_EQ(v, (std::vector<sMidiRecord>{Short(26, midirec::kCallback | 0x00003C80)}));
  EXPECT_EQ(dwPending, 0u);
}

TEST(StreamRecords, LongMessagesArePaddedMovedOnOrSkipped) {
  uint8_t abyLength[4];
  const int nLength = cSmf::WriteVarLen(abyLength, 24000);
  const std::string strHuge = Bytes({9, 0xF0}) + std::string(reinterpret_cast<char*>(abyLength), nLength) +
                              std::string(23999, '\x11') + Bytes({0xF7});
  const std::vector<uint8_t> vImage =
      StreamImage(SmfFile({Bytes({0, 0xF7, 2, 0x7E, 0x7F}) + Bytes({1, 0xF0, 8, 1, 2, 3, 4, 5, 6, 7, 0xF7}) +
                       strHuge + Bytes({1, 0xC0, 5}) + TrackEnd()}));
  uint32_t dwPending = 0;
  std::vector<sMidiRecord> v;
  // 12 + 4 for the first; the second needs 12 + 12 and goes to the next fill.
  sStreamFill fill = Fill(vImage, 22, 30, dwPending, &v);
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].dwWord, midirec::kCallback | midirec::kLong | 3);
  EXPECT_EQ(v[0].bytes, Bytes({0xF7, 0x7E, 0x7F, 0}));
  // The message of 24001 bytes fits no buffer: its time goes on.
  fill = Fill(vImage, 22 + fill.nConsumed, 24000, dwPending, &v);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].dwDelta, 1u);
  EXPECT_EQ(v[0].dwWord, midirec::kLong | 9);
  EXPECT_EQ(v[0].bytes, Bytes({0xF0, 1, 2, 3, 4, 5, 6, 7, 0xF7, 0, 0, 0}));
  EXPECT_EQ(v[1], Short(10, 0x05C0));
  EXPECT_EQ(v[2], Short(0, midirec::kEndWord));
  EXPECT_EQ(fill.vSkipped, std::vector<uint32_t>{24001});
  EXPECT_TRUE(fill.bEnd);
}

TEST(StreamRecords, ABrokenImageStopsTheFillInsideIt) {
  // Not an image the reader makes: the fill stops where it breaks off.
  std::vector<uint8_t> vImage = StreamImage(SmfFile({Notes(2) + TrackEnd()}));
  vImage.resize(vImage.size() - 2);  // the end cut
  uint32_t dwPending = 0;
  std::vector<sMidiRecord> v;
  const sStreamFill fill = Fill(vImage, 22, 24000, dwPending, &v);
  EXPECT_EQ(v.size(), 2u);
  EXPECT_EQ(v.back().dwWord & midirec::kCallback, midirec::kCallback);
  EXPECT_FALSE(fill.bEnd);
}

}  // namespace
