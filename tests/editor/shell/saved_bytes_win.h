// What the stage editor's tests read back: a record's file bytes, their
// comparison without printing them, and the boxes shown as
// "caption: text".
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "data_model/serial.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

// What a record writes, through a scratch file.
inline std::string SavedBytes(cSerial& record) {
  const char kScratch[] = "scratch.bin";
  EXPECT_TRUE(record.Save(kScratch));
  std::string bytes = ReadFileBytes(kScratch);
  DeleteFileA(kScratch);
  return bytes;
}

// Files compared without printing their bytes.
inline ::testing::AssertionResult Same(const std::string& a, const std::string& b) {
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "different bytes: " << a.size() << " and " << b.size();
}

inline std::vector<std::string> BoxTexts() {
  std::vector<std::string> v;
  for (const ShownBox& box : TakeShownBoxes()) v.push_back(box.caption + ": " + box.text);
  return v;
}

}  // namespace qvtest
