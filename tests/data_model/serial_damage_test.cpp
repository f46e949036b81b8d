// Damaged files never change the record they are loaded into, and a save
// that fails never destroys the file it was to replace.
#include <gtest/gtest.h>

#include <filesystem>

#include "base/report.h"
#include "data_model/serial.h"
#include "tests/data_model/sample_records.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;
namespace fs = std::filesystem;

// Feeds cut, inflated and over-nested bytes to Load and LoadVector, and makes Save and SaveVector
// fail, checking that the old record or file survives. The holder tests compare the record's bytes
// from before a load with those after it, so a change to any written member shows. The version is
// process-wide and the report is a file in the test's folder, so SetUp settles both before a test
// body runs.
class SerialDamageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
  }
  // Loads bytes as a holder file into a full holder; expects a refusal that
  // leaves the holder as it was and names the file in the report.
  void ExpectRefused(const std::string& body, const char* what) {
    SCOPED_TRACE(what);
    // The version header is put in front here, so a body starts at the record's number count.
    WriteFileBytes("bad.dat", U32(896) + body);
    ReportCreate("report.txt");
    cHolder h = FullHolder();
    const std::string before = RecordBytes(h);
    EXPECT_EQ(h.Load("bad.dat"), 0);
    EXPECT_EQ(RecordBytes(h), before);
    EXPECT_NE(ReadFileBytes("report.txt").find("bad.dat"), std::string::npos);
  }
  TempDir dir_;
};

// A minimal holder body with the given appended parts.
std::string HolderBody(const std::string& items, const std::string& nums, const std::string& flags,
                       const std::string& opt, const std::string& child) {
  // One number (3) and one string, then the five appended parts in the order the holder reads
  // them. An empty argument leaves its part out altogether, so the body ends early; a part that is
  // present but empty is U32(0).
  return U32(1) + U32(3) + U32(1) + Str("t") + items + nums + flags + opt + child;
}

TEST_F(SerialDamageTest, EveryCutOfAGoodFileIsRefused) {
  cHolder good = FullHolder();
  ASSERT_EQ(good.Save("good.dat"), 1);
  const std::string bytes = ReadFileBytes("good.dat");
  for (size_t n = 0; n < bytes.size(); ++n) {
    WriteFileBytes("cut.dat", bytes.substr(0, n));
    cHolder h;
    // Values unlike those in the file, so that even a partly applied load would show in the bytes.
    h.m_nId = -5;
    h.m_vNum = {9};
    const std::string before = RecordBytes(h);
    EXPECT_EQ(h.Load("cut.dat"), 0) << n;
    EXPECT_EQ(RecordBytes(h), before) << n;
  }
  // The uncut file loads, so the refusals above come from the cuts alone.
  cHolder h;
  EXPECT_EQ(h.Load("good.dat"), 1);
}

TEST_F(SerialDamageTest, CountsAndLengthsBeyondTheFileAreRefused) {
  const std::string none = U32(0);
  // The holder registers one number and one string; this body announces two numbers, the next one
  // two strings.
  ExpectRefused(U32(2) + U32(3) + U32(4) + U32(0) + none + none + none + none + none,
                "more numbers than registered");
  ExpectRefused(U32(1) + U32(3) + U32(2) + Str("t") + Str("u") + none + none + none + none + none,
                "more strings than registered");
  ExpectRefused(U32(1) + U32(3) + U32(1) + U32(0x7FFFFFFF) + "abc", "huge string length");
  ExpectRefused(U32(1) + U32(3) + U32(1) + U32(5) + "abc", "string one byte longer than the file");
  ExpectRefused(HolderBody(U32(0x10000000), none, none, none, none), "huge record count");
  // The array announces one record, whose own count promises three numbers; the file ends after
  // the first, 7.
  ExpectRefused(HolderBody(U32(1) + U32(3) + U32(7), "", "", "", ""), "a record cut short in an array");
  // At four bytes a number this count needs 0x1FFFFFFFC bytes, more than 32 bits can hold.
  ExpectRefused(HolderBody(none, U32(0x7FFFFFFF), none, none, none), "huge number count");
  ExpectRefused(HolderBody(none, none, U32(5) + "abcd", none, none), "flag count one beyond the file");
  ExpectRefused(HolderBody(none, none, none, U32(1), none), "optional record announced, not there");
  ExpectRefused(HolderBody(none, none, none, none, U32(1) + U32(7)), "child cut short");
}

TEST_F(SerialDamageTest, NestingIsBoundedSoADamagedFileCannotExhaustTheStack) {
  // A holder whose child has a child ... nDepth times.
  auto chain = [](int nDepth) {
    // The child part is left out, so that the loop can append either a flag of 1 with the next
    // level or, at the end, a flag of 0.
    const std::string level = HolderBody(U32(0), U32(0), U32(0), U32(0), "");
    std::string body = level;
    for (int i = 0; i < nDepth; ++i) body += U32(1) + level;
    return body + U32(0);
  };
  // With the outermost holder this makes kMaxDepth holders in all, which must still load.
  WriteFileBytes("deep.dat", U32(896) + chain(cSerialFile::kMaxDepth - 1));
  cHolder h;
  EXPECT_EQ(h.Load("deep.dat"), 1);
  ExpectRefused(chain(cSerialFile::kMaxDepth + 1), "nested too deeply");
  // Each level takes 38 bytes, so this file is about 3.8 MB and complete in itself: only its depth
  // is wrong.
  ExpectRefused(chain(100000), "nested far too deeply");
}

TEST_F(SerialDamageTest, DamagedArrayFileLeavesTheArrayAsItWas) {
  std::vector<cSample> v(2);
  v[0].m_strName = "keep";
  ASSERT_EQ(SaveVector(v, "v.dat"), 1);
  const std::string bytes = ReadFileBytes("v.dat");
  // In turn: the last byte missing, a huge count with no records behind it, and a count of 3 over
  // the bytes of two records. substr(8) drops the old version and count.
  const std::string bodies[] = {bytes.substr(0, bytes.size() - 1), U32(896) + U32(0x40000000),
                                U32(896) + U32(3) + bytes.substr(8)};
  for (const std::string& b : bodies) {
    WriteFileBytes("bad.dat", b);
    std::vector<cSample> w(1);
    w[0].m_nA = 123;
    EXPECT_EQ(LoadVector(w, "bad.dat"), 0);
    ASSERT_EQ(w.size(), 1u);
    EXPECT_EQ(w[0].m_nA, 123);
  }
}

// A record whose writing fails halfway, as a full disk would.
struct cFailingWrite : public cSample {
  SERIAL_RECORD(cFailingWrite)
  void Write(cSerialFile* fp) override {
    cSample::Write(fp);
    // The base record's bytes are already written here, and one more write follows: the failure
    // must outlast it for Save to return 0.
    fp->SetBad("the disk is full");
    fp->WriteU32(1);
  }
};

std::vector<std::string> FolderNames(const fs::path& folder) {
  std::vector<std::string> v;
  for (const auto& e : fs::directory_iterator(folder)) v.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before they are compared.
  std::sort(v.begin(), v.end());
  return v;
}

TEST_F(SerialDamageTest, FailedSaveLeavesTheOldFileAndNoTemporaryFile) {
  cSample s;
  ASSERT_EQ(s.Save("keep.dat"), 1);
  const std::string old = ReadFileBytes("keep.dat");

  cFailingWrite f;
  // Differs from the default in keep.dat, so a file replaced by mistake would not match the old
  // bytes.
  f.m_nA = 1000;
  EXPECT_EQ(f.Save("keep.dat"), 0);
  EXPECT_EQ(ReadFileBytes("keep.dat"), old);
  EXPECT_NE(ReadFileBytes("report.txt").find("keep.dat"), std::string::npos);
  std::vector<cFailingWrite> vf(1);
  EXPECT_EQ(SaveVector(vf, "keep.dat"), 0);
  EXPECT_EQ(ReadFileBytes("keep.dat"), old);

  // The target cannot be replaced: a folder stands in its place.
  WriteFileBytes("folder.dat/inside.txt", "x");
  EXPECT_EQ(s.Save("folder.dat"), 0);
  EXPECT_EQ(ReadFileBytes("folder.dat/inside.txt"), "x");

  // No folder to write into.
  EXPECT_EQ(s.Save("missing\\x.dat"), 0);
  // One check for all the failed saves above: no temporary file is left, and no folder "missing"
  // was made.
  EXPECT_EQ(FolderNames("."), (std::vector<std::string>{"folder.dat", "keep.dat", "report.txt"}));
}

TEST_F(SerialDamageTest, PathsAtTheLimit) {
  // 256 bytes: fits, though its name with the temporary suffix would not.
  const std::string folder = std::string(100, 'a') + "\\" + std::string(100, 'b');
  // The same folder as above, with the host's separators; Save does not make missing folders.
  fs::create_directories(std::string(100, 'a') + "/" + std::string(100, 'b'));
  const std::string path = folder + "\\" + std::string(50, 'c') + ".dat";
  ASSERT_EQ(path.size(), 256u);
  cSample s;
  s.m_nA = 256;
  ASSERT_EQ(s.Save(path.c_str()), 1);
  cSample t;
  ASSERT_EQ(t.Load(path.c_str()), 1);
  EXPECT_EQ(t.m_nA, 256);
  EXPECT_EQ(FolderNames(std::string(100, 'a') + "/" + std::string(100, 'b')),
            std::vector<std::string>{std::string(50, 'c') + ".dat"});

  // 260 bytes and more are refused outright.
  const std::string tooLong = std::string(255, 'd') + ".dat" + "x";
  EXPECT_EQ(s.Save(tooLong.c_str()), 0);
  EXPECT_EQ(t.Load(tooLong.c_str()), 0);
  EXPECT_EQ(cSerial::m_bNewerFile, 0u);
}

}  // namespace
