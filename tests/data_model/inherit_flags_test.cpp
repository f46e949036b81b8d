// An entry's inherit flags behave as a byte array would, whether they fit
// inside the entry or are kept apart.
#include "data_model/inherit_flags.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_model/flag_vector.h"
#include "data_model/inherit.h"
#include "data_model/serial_file.h"

namespace {

using Flags11 = cInheritFlags<11>;

// Flags 1, 2, 3 ... n, the same as a vector and as the flag array.
std::vector<uint8_t> Counted(size_t n) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>(i + 1);
  return v;
}

TEST(InheritFlagsTest, ResizesAcrossItsOwnRoomAsAnArrayWould) {
  // From and to sizes inside the entry's room (11), at it and beyond it.
  const size_t sizes[] = {0, 3, 11, 12, 40, 300};
  for (size_t nFrom : sizes) {
    for (size_t nTo : sizes) {
      SCOPED_TRACE(std::to_string(nFrom) + " to " + std::to_string(nTo));
      std::vector<uint8_t> expected = Counted(nFrom);
      Flags11 flags = expected;
      expected.resize(nTo, 7);
      flags.resize(nTo, 7);
      EXPECT_EQ(flags, expected);
      EXPECT_EQ(std::vector<uint8_t>(flags), expected);
      // Copied and moved, both keep it; the source of a move is left empty.
      Flags11 copy(flags);
      EXPECT_EQ(copy, flags);
      Flags11 moved(std::move(copy));
      EXPECT_EQ(moved, expected);
      EXPECT_TRUE(copy.empty());
      Flags11 assigned = Counted(5);
      assigned = moved;
      EXPECT_EQ(assigned, expected);
      assigned = Counted(nFrom);
      assigned = std::move(moved);
      EXPECT_EQ(assigned, expected);
      assigned.assign(nFrom, 1);
      EXPECT_EQ(assigned, std::vector<uint8_t>(nFrom, 1));
    }
  }
}

TEST(InheritFlagsTest, ALongerArrayReadFromAFileIsFittedAsAVectorIs) {
  // Stored counts below, at and far beyond the group count; the bytes
  // after the flags stay unread.
  for (uint32_t nStored : {1u, 11u, 500u}) {
    SCOPED_TRACE(nStored);
    const std::vector<uint8_t> stored = Counted(nStored);
    std::string bytes(reinterpret_cast<const char*>(&nStored), 4);
    bytes.append(stored.begin(), stored.end());
    bytes += "tail";
    std::unique_ptr<cSerialFile> fpFlags(cSerialFile::FromMemory(bytes.data(), bytes.size()));
    std::unique_ptr<cSerialFile> fpVector(cSerialFile::FromMemory(bytes.data(), bytes.size()));
    Flags11 flags;
    flags.assign(11, 9);
    std::vector<uint8_t> expected(11, 9);
    ReadFlagVector(flags, fpFlags.get());
    ReadFlagVector(expected, fpVector.get());
    EXPECT_EQ(flags, expected);
    EXPECT_EQ(fpFlags->BytesLeft(), 4u);
    FitInheritFlags(flags, 11);
    FitInheritFlags(expected, 11);
    EXPECT_EQ(flags, expected);
    // Written back, the same bytes as the vector writes.
    std::unique_ptr<cSerialFile> fpOut(cSerialFile::ToMemory());
    std::unique_ptr<cSerialFile> fpOutVector(cSerialFile::ToMemory());
    WriteFlagVector(flags, fpOut.get());
    WriteFlagVector(expected, fpOutVector.get());
    EXPECT_EQ(fpOut->Bytes(), fpOutVector->Bytes());
  }
}

}  // namespace
