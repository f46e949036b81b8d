// Flag arrays in files and the gap that upgrades open in an array.
#include "data_model/flag_vector.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/data_model/record_bytes.h"

namespace {

using qvtest::U32;

// The flag array helpers are checked on plain vectors: a write gives a count and then one byte per
// flag, a fill sets the elements to one value, and an insert opens a gap without changing the
// size. ReadFrom hands its starting array by value to ReadFlagVector over an in-memory file and
// returns what it became, so a case can show an array replaced as well as one left alone.
std::vector<uint8_t> ReadFrom(const std::string& bytes, std::vector<uint8_t> v) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(bytes.data(), bytes.size()));
  ReadFlagVector(v, fp.get());
  return v;
}

TEST(FlagVectorTest, WriteIsCountThenBytes) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  WriteFlagVector({1, 0, 2}, fp.get());
  EXPECT_EQ(fp->Bytes(), U32(3) + std::string("\x01\x00\x02", 3));
}

TEST(FlagVectorTest, ReadTakesStoredCountButZeroOrLessKeepsTheArray) {
  EXPECT_EQ(ReadFrom(U32(2) + std::string("\x05\x06", 2), {9, 9, 9, 9}), (std::vector<uint8_t>{5, 6}));
  EXPECT_EQ(ReadFrom(U32(0), {9, 8}), (std::vector<uint8_t>{9, 8}));
  // 0xFFFFFFFF is -1 as a signed count, so it falls under the zero-or-less rule and is not taken
  // for a huge size.
  EXPECT_EQ(ReadFrom(U32(0xFFFFFFFF), {9, 8}), (std::vector<uint8_t>{9, 8}));
}

TEST(FlagVectorTest, ReadOfACountPastTheFileMarksItBad) {
  std::string bytes = U32(1000) + "ab";
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(bytes.data(), bytes.size()));
  std::vector<uint8_t> v{7};
  ReadFlagVector(v, fp.get());
  EXPECT_TRUE(fp->IsBad());
  // Two bytes follow where the count asks for 1000, and the array must be neither resized nor
  // partly filled.
  EXPECT_EQ(v, (std::vector<uint8_t>{7}));
}

TEST(FlagVectorTest, FillSetsEveryElement) {
  std::vector<uint8_t> v{0, 1, 2};
  FillVector(v, 4);
  EXPECT_EQ(v, (std::vector<uint8_t>{4, 4, 4}));
}

TEST(FlagVectorTest, InsertAtKeepsTheSizeAndLosesTheLast) {
  std::vector<uint8_t> v(37);
  for (size_t i = 0; i < v.size(); ++i) v[i] = static_cast<uint8_t>(i);
  ASSERT_TRUE(InsertAt(v, 21));
  ASSERT_EQ(v.size(), 37u);
  // Elements below the gap stay and the rest move up one: old 21 lands at 22, old 35 at 36, and
  // old 36 drops off. As with s[0] below, the new place is the caller's to fill.
  EXPECT_EQ(v[20], 20);
  EXPECT_EQ(v[22], 21);
  EXPECT_EQ(v[36], 35);

  std::vector<std::string> s{"a", "b", "c"};
  ASSERT_TRUE(InsertAt(s, 0));
  s[0] = "x";
  EXPECT_EQ(s, (std::vector<std::string>{"x", "a", "b"}));
}

TEST(FlagVectorTest, InsertAtTheEndOrPastItChangesNothing) {
  std::vector<uint8_t> v{1, 2, 3};
  // Index 2 is the last element, so nothing behind it can move and the call still succeeds; index
  // 3 equals the size and is refused.
  EXPECT_TRUE(InsertAt(v, 2));
  EXPECT_EQ(v, (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_FALSE(InsertAt(v, 3));
  EXPECT_FALSE(InsertAt(v, 100));
  EXPECT_EQ(v, (std::vector<uint8_t>{1, 2, 3}));
  std::vector<uint8_t> empty;
  EXPECT_FALSE(InsertAt(empty, 0));
  EXPECT_TRUE(empty.empty());
}

}  // namespace
