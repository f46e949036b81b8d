// The record byte format, versions, arrays and the process-wide switches.
#include "data_model/serial.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "base/report.h"
#include "data_model/serial_file.h"
#include "tests/data_model/sample_records.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// Checks the stored bytes of records and arrays against strings built by hand, then how loading
// treats older, newer and missing files, and how Clear, Copy and IsEqual walk the registered
// members. Most tests write a file, load it into a record with other values and compare. The
// program version, the version last read, the newer-file flag and the carriage return switch are
// statics shared by the whole process. SetUp and TearDown therefore put version 896 back around
// each test of the fixture; the two tests at the end do without it and restore the version
// themselves.
class SerialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    // Drops boxes an earlier test left, since tests here expect exactly one.
    TakeShownBoxes();
  }
  void TearDown() override { cSerial::SetSerialVersion(896, 0); }
  TempDir dir_;
};

// What saves killed during their write left goes; everything else in the
// folder stays, folders of such a name too.
TEST_F(SerialTest, RemoveLeftoversTakesOnlyWhatKilledSavesLeft) {
  namespace fs = std::filesystem;
  // A folder whose name ends like a temporary file's; it must survive the call.
  fs::create_directories("user_data/welm/sub.qvtmp");
  // The first two are leftovers. The last two only contain the suffix without ending in it, so
  // they stay.
  for (const char* pName : {"r.welm_896.qvtmp", "~qvsave.tmp", "r.welm_896", "s.qvtmpx", "t.qvtmp.dat"})
    qvtest::WriteFileBytes(std::string("user_data/welm/") + pName, "x");
  qvtest::WriteFileBytes("here.dat.qvtmp", "x");
  cSerialFile::RemoveLeftovers("user_data\\welm\\");
  std::vector<std::string> vLeft;
  for (const fs::directory_entry& e : fs::directory_iterator("user_data/welm"))
    vLeft.push_back(e.path().filename().string());
  std::sort(vLeft.begin(), vLeft.end());
  EXPECT_EQ(vLeft, (std::vector<std::string>{"r.welm_896", "s.qvtmpx", "sub.qvtmp", "t.qvtmp.dat"}));
  // The first call was for another folder, so this file is untouched until the current folder is
  // named.
  EXPECT_TRUE(fs::exists("here.dat.qvtmp"));
  cSerialFile::RemoveLeftovers("");  // the current folder
  EXPECT_FALSE(fs::exists("here.dat.qvtmp"));
  // A missing folder must simply be put up with; there is no result to check.
  cSerialFile::RemoveLeftovers("no\\such\\folder");
}

TEST_F(SerialTest, RecordBytes) {
  cEmpty empty;
  // A number count and a string count, both 0, four bytes each.
  EXPECT_EQ(RecordBytes(empty), std::string(8, '\0'));

  cSample s;
  s.m_strName = "";
  // Numbers first in their own order, then the strings: A, B, New, then Name.
  EXPECT_EQ(RecordBytes(s), U32(3) + U32(7) + U32(9) + U32(5) + U32(1) + U32(1));
  s.m_strName = "abc";
  EXPECT_EQ(RecordBytes(s), U32(3) + U32(7) + U32(9) + U32(5) + U32(1) + U32(4) + std::string("abc\0", 4));

  cWide w;
  std::string dRate(8, '\0');
  // The double is expected as its eight bytes in memory, so they are copied instead of spelled
  // out.
  std::memcpy(&dRate[0], &w.m_dRate, 8);
  // The count of 4 is of registered members, not of values: a byte, two shorts, three ints and a
  // double make seven values in 25 bytes, with no padding between them.
  EXPECT_EQ(RecordBytes(w), U32(4) + "\x01" + U16(2) + U16(3) + U32(4) + U32(5) + U32(6) + dRate + U32(2) +
                                Str("a") + Str("b"));
}

TEST_F(SerialTest, SaveWritesTheHeaderThenTheRecord) {
  cSample s;
  s.m_strName = "表示ソ";
  ASSERT_EQ(s.Save("a.dat"), 1);
  EXPECT_EQ(ReadFileBytes("a.dat"), U32(896) + U32(3) + U32(7) + U32(9) + U32(5) + U32(1) + Str("表示ソ"));
  cSample t;
  // Set to something else first, so that the equality below can only come from the load.
  t.m_strName = "other";
  ASSERT_EQ(t.Load("a.dat"), 1);
  EXPECT_EQ(cSerial::IsEqual(s, t), 1);
}

TEST_F(SerialTest, StringsAreWrittenUpToTheirFirstZeroAndLongOnesWhole) {
  cSample s;
  s.m_strName = std::string("ab\0cd", 5);
  // The first 20 bytes are the number count, three numbers and the string count.
  EXPECT_EQ(RecordBytes(s).substr(20), Str("ab"));

  // The multi-byte character at the far end would show a text cut short or split on the way.
  s.m_strName = std::string(6000, 'z') + "表";
  ASSERT_EQ(s.Save("long.dat"), 1);
  cSample t;
  ASSERT_EQ(t.Load("long.dat"), 1);
  EXPECT_EQ(t.m_strName, s.m_strName);
}

TEST_F(SerialTest, StoredStringsKeepAtMostTheirLengthLessOne) {
  // The stored length counts the terminating zero: without it, the last
  // byte is not part of the text.
  const struct {
    const char* name;
    std::string stored;
    std::string expected;
  } cases[] = {
      {"no zero", U32(4) + "abcd", "abc"},
      {"zero inside", U32(5) + std::string("ab\0cd", 5), "ab"},
      {"zero at its end", U32(4) + std::string("abc\0", 4), "abc"},
      {"one byte, not zero", U32(2) + "xy", "x"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A complete record of three numbers and one string, so that only the stored string varies
    // between the cases.
    WriteFileBytes("s.dat", U32(896) + U32(3) + U32(1) + U32(2) + U32(3) + U32(1) + c.stored);
    cSample s;
    ASSERT_EQ(s.Load("s.dat"), 1);
    EXPECT_EQ(s.m_strName, c.expected);
  }
}

TEST_F(SerialTest, OlderFileIsReadWithItsOwnMemberListAndLeavesRegisteredForTheCurrent) {
  // Version 895: no New; version 889 also stored a short that later versions dropped.
  WriteFileBytes("895.dat", U32(895) + U32(2) + U32(11) + U32(12) + U32(1) + Str("hi"));
  // The dropped short lies between A and B, so it has to be read for B to come out as 22.
  WriteFileBytes("889.dat", U32(889) + U32(3) + U32(21) + U16(0xBEEF) + U32(22) + U32(1) + Str("old"));
  struct Case {
    const char* path;
    int a, b;
    const char* name;
  } cases[] = {{"895.dat", 11, 12, "hi"}, {"889.dat", 21, 22, "old"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    cSample s;
    s.m_nNew = 55;
    ASSERT_EQ(s.Load(c.path), 1);
    EXPECT_EQ(s.m_nA, c.a);
    EXPECT_EQ(s.m_nB, c.b);
    EXPECT_EQ(s.m_strName, c.name);
    EXPECT_EQ(s.m_nNew, 55);  // not in the file: keeps what it had
    // Reading an older file registers that version's members; the record must end up registered
    // for 896 again, or the save below would write the old layout.
    EXPECT_EQ(s.m_dwLastRegist, 896u);
    EXPECT_EQ(cSerial::IsOldVersionFile(c.path, 896), 1);
    // Saved again, it has the current layout.
    ASSERT_EQ(s.Save("again.dat"), 1);
    // The layout grows from the file's members to three numbers, with New written as the 55 it
    // kept.
    EXPECT_EQ(ReadFileBytes("again.dat"),
              U32(896) + U32(3) + U32(c.a) + U32(c.b) + U32(55) + U32(1) + Str(c.name));
  }
  // The dropped short has no member to go to and is read into this global; the 889 file was the
  // last one loaded.
  EXPECT_EQ(g_wSerialDummy, 0xBEEF);
}

TEST_F(SerialTest, CurrentFileIsReadWithOneRegistration) {
  cSample s;
  ASSERT_EQ(s.Save("cur.dat"), 1);
  cSample t;
  // OpenRead has already consumed the version header, so Read can start at the record. The
  // unique_ptr holds the file in case an assertion leaves early, and release() hands it to Close.
  std::unique_ptr<cSerialFile> fp(cSerial::OpenRead("cur.dat"));
  ASSERT_NE(fp, nullptr);
  // Counted from here, so that registrations made before the read do not matter.
  t.m_nRegistCount = 0;
  t.Read(fp.get());
  EXPECT_EQ(t.m_nRegistCount, 1);
  EXPECT_EQ(cSerial::Close(fp.release()), 1);
  EXPECT_EQ(cSerial::IsOldVersionFile("cur.dat", 896), 0);
}

TEST_F(SerialTest, NewerFileIsRefusedAndTheMessageSaysSo) {
  // After the version come two counts of 0, a valid empty record, so only the version can be the
  // reason for the refusal.
  WriteFileBytes("new.dat", U32(897) + std::string(8, '\0'));
  cSample s;
  s.m_nA = 100;
  EXPECT_EQ(s.Load("new.dat"), 0);
  EXPECT_EQ(s.m_nA, 100);
  EXPECT_EQ(cSerial::m_bNewerFile, 1u);
  EXPECT_EQ(cSerial::m_dwReadVersion, 897u);
  EXPECT_EQ(cSerial::IsOldVersionFile("new.dat", 896), 0);

  const std::string newer =
      "new.dat "
      "の読み込みに失敗しました！\n実行ファイル(.exe)より上位のバージョンのファイルは使用できません。";
  // The text is chosen by the newer-file flag that the last load left, so the message belongs
  // right after the load that failed.
  cSerial::LoadErrMsg("new.dat");
  std::vector<ShownBox> boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, newer);
  EXPECT_EQ(boxes[0].caption, "エラー");

  // A missing file clears the flag, so the message turns to the other text.
  EXPECT_EQ(s.Load("missing%s.dat"), 0);
  EXPECT_EQ(cSerial::m_bNewerFile, 0u);
  const std::string missing =
      "missing%s.dat "
      "の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」フォルダへ"
      "同名のファイルをコピーして下さい。";
  cSerial::LoadErrMsg("missing%s.dat");
  boxes = TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].text, missing);
  // Both went to the report, the path's "%s" as it stands.
  std::string report = ReadFileBytes("report.txt");
  EXPECT_NE(report.find("new.dat の読み込み"), std::string::npos);
  EXPECT_NE(report.find("missing%s.dat の読み込み"), std::string::npos);

  // An accepted file clears it as well.
  EXPECT_EQ(s.Load("new.dat"), 0);
  EXPECT_EQ(cSerial::m_bNewerFile, 1u);
  ASSERT_EQ(s.Save("ok.dat"), 1);
  EXPECT_EQ(s.Load("ok.dat"), 1);
  EXPECT_EQ(cSerial::m_bNewerFile, 0u);
}

TEST_F(SerialTest, SetSerialVersionClearsTheNewerFlagAndSetsTheHeader) {
  WriteFileBytes("new.dat", U32(897) + U32(0) + U32(0));
  cSample s;
  // Refused under 896, which raises the flag that the next call has to clear.
  EXPECT_EQ(s.Load("new.dat"), 0);
  // The second argument is the carriage return switch, read back below as m_bDelCR.
  cSerial::SetSerialVersion(900, 1);
  EXPECT_EQ(cSerial::m_bNewerFile, 0u);
  EXPECT_EQ(cSerial::m_bDelCR, 1u);
  ASSERT_EQ(s.Save("v900.dat"), 1);
  EXPECT_EQ(ReadFileBytes("v900.dat").substr(0, 4), U32(900));
  EXPECT_EQ(s.Load("new.dat"), 1);  // 897 is older than 900
}

TEST_F(SerialTest, EmptyNameOpensTheFileNamedErr) {
  cSample s;
  s.m_nA = 31;
  ASSERT_EQ(s.Save("err"), 1);
  cSample t;
  // Needs the file "err" to exist; the 31 shows that it was the one read. A null path is treated
  // the same way.
  EXPECT_EQ(t.Load(""), 1);
  EXPECT_EQ(t.m_nA, 31);
  EXPECT_EQ(t.Load(nullptr), 1);
}

TEST_F(SerialTest, IsOldVersionFileWritesTheVersionToTheErrorLog) {
  ErrLogSet(1, "errlog.txt");
  WriteFileBytes("895.dat", U32(895) + U32(0) + U32(0));
  EXPECT_EQ(cSerial::IsOldVersionFile("895.dat", 896), 1);
  // A file of the very version asked about is not old, and neither is a missing one.
  EXPECT_EQ(cSerial::IsOldVersionFile("895.dat", 895), 0);
  EXPECT_EQ(cSerial::IsOldVersionFile("missing.dat", 896), 0);
  // Logging is turned off again before the log is read, so later tests do not write to it.
  ErrLogSet(0, "errlog.txt");
  EXPECT_NE(ReadFileBytes("errlog.txt").find("cSerial::m_dwReadVersion = 895"), std::string::npos);
}

TEST_F(SerialTest, ReadVectorEmptiesOnACountOfZeroWhileLoadVectorKeeps) {
  cHolder h;
  h.m_vItem.resize(2);
  h.m_vNum = {1, 2};
  h.m_vFlag = {3};
  cHolder empty;
  std::string zero = RecordBytes(empty);
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(zero.data(), zero.size()));
  // Bytes from memory carry no version header, so the version Read goes by has to be set by hand.
  cSerial::m_dwReadVersion = 896;
  h.Read(fp.get());
  EXPECT_FALSE(fp->IsBad());
  EXPECT_TRUE(h.m_vItem.empty());                     // an array of records inside a record
  EXPECT_EQ(h.m_vNum, (std::vector<int32_t>{1, 2}));  // arrays of plain numbers stay
  EXPECT_EQ(h.m_vFlag, (std::vector<uint8_t>{3}));

  std::vector<cSample> v(3);
  v[2].m_nA = 99;
  // 0xFFFFFFFF is -1 as a signed count and is taken like 0: the load succeeds and the array stays
  // as it was.
  for (const std::string& body : {U32(0), U32(0xFFFFFFFF)}) {
    WriteFileBytes("v.dat", U32(896) + body);
    EXPECT_EQ(LoadVector(v, "v.dat"), 1);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_EQ(v[2].m_nA, 99);
  }
}

TEST_F(SerialTest, LoadVectorResizesAndKeepsWhatTheFileDoesNotHold) {
  std::vector<cSample> v(3);
  for (cSample& e : v) e.m_nNew = 50;
  // Two records of version 895 (no New).
  std::string rec895 = U32(2) + U32(1) + U32(2) + U32(1) + Str("n");
  WriteFileBytes("v.dat", U32(895) + U32(2) + rec895 + rec895);
  ASSERT_EQ(LoadVector(v, "v.dat"), 1);
  ASSERT_EQ(v.size(), 2u);
  // Shrinking from three to two keeps the first elements as they are, and the file has no New to
  // overwrite their 50.
  EXPECT_EQ(v[0].m_nNew, 50);
  EXPECT_EQ(v[1].m_nA, 1);
  EXPECT_EQ(v[1].m_strName, "n");

  std::vector<cSample> w(1);
  WriteFileBytes("w.dat", U32(895) + U32(2) + rec895 + rec895);
  ASSERT_EQ(LoadVector(w, "w.dat"), 1);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1].m_nNew, 5);  // appended: a fresh record's default

  ASSERT_EQ(SaveVector(v, "saved.dat"), 1);
  // An array file is the version, the record count and the records one after another, each with
  // its own counts.
  EXPECT_EQ(ReadFileBytes("saved.dat"), U32(896) + U32(2) + RecordBytes(v[0]) + RecordBytes(v[1]));
}

TEST_F(SerialTest, AppendedDataRoundTripsWithItsBytes) {
  cHolder h = FullHolder();
  std::string bytes = RecordBytes(h);
  // The plain number arrays and the optional parts as stored.
  std::string numbers =
      U32(3) + U32(0xFFFFFFFF) + U32(2) + U32(300000) + U32(3) + std::string("\x01\x00\x01", 3);
  // The optional record follows behind a flag of 1, and the next 1 announces the child.
  EXPECT_NE(bytes.find(numbers + U32(1) + RecordBytes(*h.m_spOpt) + U32(1)), std::string::npos);
  ASSERT_EQ(h.Save("h.dat"), 1);
  cHolder t;
  ASSERT_EQ(t.Load("h.dat"), 1);
  EXPECT_EQ(RecordBytes(t), bytes);
  ASSERT_NE(t.m_spChild, nullptr);
  EXPECT_EQ(t.m_spChild->m_vNum, std::vector<int32_t>{5});

  // An absent optional part is a flag of 0, and reading it drops what was held.
  cHolder none;
  EXPECT_EQ(RecordBytes(none),
            U32(1) + U32(1) + U32(1) + Str("t") + U32(0) + U32(0) + U32(0) + U32(0) + U32(0));
  ASSERT_EQ(none.Save("none.dat"), 1);
  ASSERT_EQ(t.Load("none.dat"), 1);
  EXPECT_EQ(t.m_spOpt, nullptr);
  EXPECT_EQ(t.m_spChild, nullptr);
}

TEST_F(SerialTest, CarriageReturnsAreStrippedOnlyInTheGame) {
  std::vector<cSample> v(2);
  v[0].m_strName = "a\r\nb\r";
  v[1].m_strName = "\r\r";
  // Saved with the switch off, so the files do hold the carriage returns and the stripping is seen
  // to happen on loading.
  ASSERT_EQ(v[0].Save("cr.dat"), 1);
  ASSERT_EQ(SaveVector(v, "crv.dat"), 1);

  cSample editor;
  ASSERT_EQ(editor.Load("cr.dat"), 1);
  EXPECT_EQ(editor.m_strName, "a\r\nb\r");

  cSerial::SetSerialVersion(896, 1);
  cSample game;
  ASSERT_EQ(game.Load("cr.dat"), 1);
  EXPECT_EQ(game.m_strName, "a\nb");
  std::vector<cSample> w;
  // Arrays go through the same stripping; a text of nothing but carriage returns becomes empty.
  ASSERT_EQ(LoadVector(w, "crv.dat"), 1);
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].m_strName, "a\nb");
  EXPECT_EQ(w[1].m_strName, "");
}

TEST_F(SerialTest, ClearCopyAndIsEqualWalkEveryRegisteredElement) {
  cWide a, b;
  EXPECT_EQ(cSerial::IsEqual(a, b), 1);
  b.m_nVal[1] = 50;  // the second element of a member registered with a count of 3
  EXPECT_EQ(cSerial::IsEqual(a, b), 0);
  // Each difference is undone before the next is made, so each comparison rests on a single
  // member.
  b.m_nVal[1] = 5;
  b.m_strB = "c";
  EXPECT_EQ(cSerial::IsEqual(a, b), 0);
  b.m_strB = "b";
  b.m_dRate = 0.25;
  EXPECT_EQ(cSerial::IsEqual(a, b), 0);

  // Doubles compare as numbers, not as bytes.
  a.m_dRate = 0.0;
  // 0.0 and -0.0 differ in their sign bit yet compare equal, while NaN is unequal even to itself.
  b.m_dRate = -0.0;
  EXPECT_EQ(cSerial::IsEqual(a, b), 1);
  a.m_dRate = b.m_dRate = std::nan("");
  EXPECT_EQ(cSerial::IsEqual(a, b), 0);

  cWide c;
  c.m_sPos[1] = -8;
  c.m_strA = "copied";
  a.Copy(c);
  EXPECT_EQ(a.m_sPos[1], -8);
  EXPECT_EQ(a.m_strA, "copied");
  // This also shows that the NaN in a was overwritten, since a record holding one equals nothing.
  EXPECT_EQ(cSerial::IsEqual(a, c), 1);

  a.Clear();
  EXPECT_EQ(a.m_byFlag, 0);
  EXPECT_EQ(a.m_sPos[0], 0);
  EXPECT_EQ(a.m_nVal[2], 0);
  EXPECT_EQ(a.m_dRate, 0.0);
  EXPECT_EQ(a.m_strA, "");
  EXPECT_EQ(a.m_strB, "");
}

TEST_F(SerialTest, LoadLatestVersionTakesTheNewestNumberedFile) {
  cSample s;
  s.m_nA = 12;
  ASSERT_EQ(s.Save("stage.lumd_012"), 1);
  s.m_nA = 101;
  ASSERT_EQ(s.Save("stage.lumd_101"), 1);
  cSample t;
  // The asterisks stand for the three digits in the name. Both files carry the header 896, so that
  // cannot decide between them; the value 101 tells which was read.
  EXPECT_EQ(cSerial::LoadLatestVersion(t, "stage.lumd_***", "lumd"), 1);
  EXPECT_EQ(t.m_nA, 101);
  EXPECT_EQ(cSerial::LoadLatestVersion(t, "other.lumd_***", "lumd"), 0);
}

}  // namespace

namespace {

// Global records are cleared before start-up has set the program's version.
TEST(SerialBeforeStartUp, ClearWalksThisReleasesMembers) {
  const uint32_t dwSaved = cSerial::m_dwVersion;
  // Zero stands for a version not yet set.
  cSerial::m_dwVersion = 0;
  cSample s;
  // New is missing from the lists of older versions, so a Clear that went by version 0 would leave
  // this 3 in place.
  s.m_nNew = 3;
  s.Clear();
  // Put back before the check, because the version is shared with the tests that follow.
  cSerial::m_dwVersion = dwSaved;
  EXPECT_EQ(s.m_nNew, 0);
}

// What is saved before start-up has set the version carries this release's
// header, and reads back.
TEST(SerialBeforeStartUp, SaveWritesThisReleasesHeader) {
  TempDir dir;
  const uint32_t dwSaved = cSerial::m_dwVersion;
  cSerial::m_dwVersion = 0;
  cSample s;
  s.m_strName = "early";
  // The results are kept and checked only once the version is restored, so no check runs while it
  // is 0.
  const int nSaved = s.Save("early.dat");
  cSample t;
  const int nLoaded = t.Load("early.dat");
  cSerial::m_dwVersion = dwSaved;
  EXPECT_EQ(nSaved, 1);
  // The header is 896 although the version was 0, and the count of 3 shows the current member list
  // with New in it.
  EXPECT_EQ(ReadFileBytes("early.dat").substr(0, 8), U32(896) + U32(3));
  EXPECT_EQ(nLoaded, 1);
  EXPECT_EQ(t.m_strName, "early");
}

}  // namespace
