// Under Wine: a slot written with the real file functions and stamped by
// GetLocalTime, and the list read back from real files.
#include <gtest/gtest.h>
#include <windows.h>

#include <tuple>

#include "game/records/save_slot.h"
#include "tests/game/records/records_fixture.h"

namespace {

using SaveSlotWinTest = qvtest::RecordsTest;

// Both overloads return the same tuple type, year first and milliseconds last, so times from the
// two structs compare chronologically.
auto Stamp(const cSysTime& t) {
  return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}
auto Stamp(const SYSTEMTIME& t) {
  return std::make_tuple(t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
}

TEST_F(SaveSlotWinTest, SlotFileWithTheLocalTime) {
  SYSTEMTIME before, after;
  // Reading the clock on both sides of the save brackets the stamp; equality is allowed because
  // all three may fall in the same millisecond.
  GetLocalTime(&before);
  ASSERT_EQ(SaveSlot(0), 1);
  GetLocalTime(&after);
  const cSysTime& t = g_SaveData.m_SaveTime;
  EXPECT_LE(Stamp(before), Stamp(t));
  EXPECT_LE(Stamp(t), Stamp(after));
  EXPECT_LE(t.wDayOfWeek, 6);

  WIN32_FILE_ATTRIBUTE_DATA fad;
  // File numbers are one above slot numbers: slot 0 is Story01.dat, slot 10 Story11.dat.
  ASSERT_TRUE(GetFileAttributesExA("user_data\\story\\Story01.dat", GetFileExInfoStandard, &fad));
  EXPECT_EQ(fad.nFileSizeLow, 4 + qvtest::Written(g_SaveData).size());
  // Blanked so that the checks below can pass only on what ReadSlotList fills in.
  g_vSlotList[0] = cSlotEntry();
  ReadSlotList(g_vSlotList);
  EXPECT_EQ(g_vSlotList[0].m_bUsed, 1);
  EXPECT_EQ(Stamp(g_vSlotList[0].m_SaveTime), Stamp(t));
}

TEST_F(SaveSlotWinTest, ListOfThreeGoodFilesAndOneCutShort) {
  for (int nSlot : {0, 4, 10, 20}) ASSERT_EQ(SaveSlot(nSlot), 1);
  // Slot 10 loses its last byte.
  HANDLE h =
      CreateFileA("user_data\\story\\Story11.dat", GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  // SetEndOfFile cuts at the file pointer, so it must first stand one byte before the end.
  ASSERT_NE(SetFilePointer(h, -1, nullptr, FILE_END), INVALID_SET_FILE_POINTER);
  ASSERT_TRUE(SetEndOfFile(h));
  // The handle was opened with share mode 0, so until it is closed the list could not open this
  // file.
  CloseHandle(h);
  g_vSlotList.assign(cSaveData::kSlotCount, cSlotEntry());
  ReadSlotList(g_vSlotList);
  int nUsed = 0;
  for (const cSlotEntry& e : g_vSlotList) nUsed += e.m_bUsed;
  // With the three used slots checked below, this total rules out a used flag anywhere else.
  EXPECT_EQ(nUsed, 3);
  EXPECT_EQ(g_vSlotList[0].m_bUsed, 1);
  EXPECT_EQ(g_vSlotList[4].m_bUsed, 1);
  EXPECT_EQ(g_vSlotList[10].m_bUsed, 0);
  EXPECT_EQ(g_vSlotList[20].m_bUsed, 1);
}

}  // namespace
