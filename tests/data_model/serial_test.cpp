// The record byte format, versions, and what damaged files do to a record.
#include "data_model/serial.h"

#include <gtest/gtest.h>

#include "framework/report.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using qvtest::ReadFileBytes;
using qvtest::TempDir;
using qvtest::WriteFileBytes;

std::string U32(uint32_t v) {
  std::string s(4, '\0');
  for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
  return s;
}

// Registers an int, a string and an int; a second int only from version 896.
struct cSample : public cSerial {
  SERIAL_RECORD(cSample)
  int32_t m_nA = 7;
  std::string m_strName = "x";
  int32_t m_nB = 9;
  int32_t m_nNew = 5;
  cSample() { Regist(cSerial::kVersion); }
  void Regist(uint32_t dwVersion) override {
    ResetRegist();
    RegistInt(&m_nA);
    RegistStr(&m_strName);
    RegistInt(&m_nB);
    if (dwVersion >= 896) RegistInt(&m_nNew);
  }
};

struct cEmpty : public cSerial {
  SERIAL_RECORD(cEmpty)
};

struct cHolder : public cSerial {
  SERIAL_RECORD(cHolder)
  std::vector<cSample> m_vItem;
  void Read(cSerialFile* fp) override {
    cSerial::Read(fp);
    ReadVector(m_vItem, fp);
  }
  void Write(cSerialFile* fp) override {
    cSerial::Write(fp);
    WriteVector(m_vItem, fp);
  }
};

class SerialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  TempDir dir_;
};

std::string WriteToMemory(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

TEST_F(SerialTest, RecordBytes) {
  cEmpty empty;
  EXPECT_EQ(WriteToMemory(empty), std::string(8, '\0'));

  cSample s;
  s.m_strName = "";
  EXPECT_EQ(WriteToMemory(s), U32(3) + U32(7) + U32(9) + U32(5) + U32(1) + U32(1));
  s.m_strName = "abc";
  EXPECT_EQ(WriteToMemory(s), U32(3) + U32(7) + U32(9) + U32(5) + U32(1) + U32(4) + std::string("abc\0", 4));
}

TEST_F(SerialTest, SaveThenLoadRoundTrip) {
  cSample s;
  s.m_nA = -3;
  s.m_strName = "表示ソ";
  ASSERT_EQ(s.Save("a.dat"), 1);
  EXPECT_EQ(ReadFileBytes("a.dat").substr(0, 4), U32(896));
  cSample t;
  ASSERT_EQ(t.Load("a.dat"), 1);
  EXPECT_EQ(cSerial::IsEqual(s, t), 1);
}

TEST_F(SerialTest, OlderFileKeepsDefaultsOfMissingMembers) {
  WriteFileBytes("old.dat", U32(895) + U32(2) + U32(11) + U32(12) + U32(1) + U32(3) + "hi" + std::string(1, '\0'));
  cSample s;
  ASSERT_EQ(s.Load("old.dat"), 1);
  EXPECT_EQ(s.m_nA, 11);
  EXPECT_EQ(s.m_nB, 12);
  EXPECT_EQ(s.m_strName, "hi");
  EXPECT_EQ(s.m_nNew, 5);
  EXPECT_EQ(cSerial::IsOldVersionFile("old.dat", 896), 1);
}

TEST_F(SerialTest, NewerFileIsRefused) {
  WriteFileBytes("new.dat", U32(897) + std::string(8, '\0'));
  cSample s;
  EXPECT_EQ(s.Load("new.dat"), 0);
  EXPECT_EQ(cSerial::m_bNewerFile, 1u);
  EXPECT_EQ(cSerial::IsOldVersionFile("new.dat", 896), 0);
  cSerial::LoadErrMsg("new.dat");
  auto boxes = qvtest::TakeShownBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].text.find("上位のバージョン"), std::string::npos);
  EXPECT_EQ(s.Load("missing.dat"), 0);
  EXPECT_EQ(cSerial::m_bNewerFile, 0u);
}

TEST_F(SerialTest, DamagedFilesLeaveTheRecordAsItWas) {
  const std::string good = U32(896) + U32(3) + U32(1) + U32(2) + U32(3) + U32(1) + U32(4) + std::string("abc\0", 4);
  const std::string cases[] = {
      good.substr(0, good.size() - 1),                               // cut short by one byte
      U32(896) + U32(4) + std::string(16, '\0') + U32(0),           // more numbers than registered
      U32(896) + U32(0) + U32(2) + U32(1) + U32(1),                 // more strings than registered
      U32(896) + U32(3) + std::string(12, '\0') + U32(1) + U32(0x7FFFFFFF) + "ab",  // huge string length
      U32(896),                                                     // nothing after the header
  };
  for (const std::string& bytes : cases) {
    WriteFileBytes("bad.dat", bytes);
    cSample s;
    s.m_strName = "keep";
    EXPECT_EQ(s.Load("bad.dat"), 0);
    EXPECT_EQ(s.m_nA, 7);
    EXPECT_EQ(s.m_nB, 9);
    EXPECT_EQ(s.m_strName, "keep");
  }
  EXPECT_NE(ReadFileBytes("report.txt").find("bad.dat"), std::string::npos);
}

TEST_F(SerialTest, ReadVectorEmptiesOnZeroLoadVectorKeeps) {
  cHolder h;
  h.m_vItem.resize(2);
  std::string bytes = WriteToMemory(h);
  cHolder empty;
  std::string zero = WriteToMemory(empty);
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(zero.data(), zero.size()));
  cSerial::m_dwReadVersion = 896;
  h.Read(fp.get());
  EXPECT_TRUE(h.m_vItem.empty());

  std::vector<cSample> v(3);
  std::vector<cSample> none;
  ASSERT_EQ(SaveVector(none, "v.dat"), 1);
  EXPECT_EQ(LoadVector(v, "v.dat"), 1);
  EXPECT_EQ(v.size(), 3u);
}

TEST_F(SerialTest, CarriageReturnsStrippedOnlyInTheGame) {
  cSample s;
  s.m_strName = "a\r\nb\r";
  ASSERT_EQ(s.Save("cr.dat"), 1);
  cSample editor;
  ASSERT_EQ(editor.Load("cr.dat"), 1);
  EXPECT_EQ(editor.m_strName, "a\r\nb\r");
  cSerial::SetSerialVersion(896, 1);
  cSample game;
  ASSERT_EQ(game.Load("cr.dat"), 1);
  EXPECT_EQ(game.m_strName, "a\nb");
}

}  // namespace

namespace {

// Global records are cleared before start-up has set the program's version.
TEST(SerialBeforeStartUp, ClearWalksThisReleasesMembers) {
  const uint32_t dwSaved = cSerial::m_dwVersion;
  cSerial::m_dwVersion = 0;
  cSample s;
  s.m_nNew = 3;
  s.Clear();
  cSerial::m_dwVersion = dwSaved;
  EXPECT_EQ(s.m_nNew, 0);
}

}  // namespace
