// The member lists a record class keeps: one list serves every record of the
// class, and a class it could not serve right registers on every walk.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "data_model/serial.h"
#include "tests/data_model/sample_records.h"

namespace {

using namespace qvtest;

// A member that lives outside the record, in memory of its own.
struct cOutside : public cSerial {
  SERIAL_RECORD(cOutside)
  std::unique_ptr<int32_t> m_pValue{new int32_t(0)};
  cOutside() = default;
  cOutside(const cOutside& other) : cSerial(other), m_pValue(new int32_t(*other.m_pValue)) {}
  cOutside& operator=(const cOutside& other) {
    *m_pValue = *other.m_pValue;
    return *this;
  }
  void Regist(uint32_t) override {
    ResetRegist();
    RegistInt(m_pValue.get());
  }
};

// A record class derived from another without lists of its own.
struct cWideMore : public cWide {
  int32_t m_nMore = 77;
  void Regist(uint32_t dwVersion) override {
    cWide::Regist(dwVersion);
    RegistInt(&m_nMore);
  }
};

std::string ReadBack(cSerial& r, const std::string& bytes) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(bytes.data(), bytes.size()));
  cSerial::m_dwReadVersion = cSerial::kVersion;
  r.Read(fp.get());
  return fp->IsBad() ? "bad" : "";
}

class SerialMembersTest : public ::testing::Test {
 protected:
  void SetUp() override { cSerial::SetSerialVersion(896, 0); }
};

TEST_F(SerialMembersTest, EveryRecordOfAClassWalksItsOwnMembers) {
  cWide a, b;
  b.m_byFlag = 9;
  b.m_nVal[2] = -4;
  b.m_strB = "bee";
  const std::string strA = RecordBytes(a);
  const std::string strB = RecordBytes(b);
  EXPECT_NE(strA, strB);
  EXPECT_EQ(cSerial::IsEqual(a, b), 0);

  cWide c;
  EXPECT_EQ(ReadBack(c, strB), "");
  EXPECT_EQ(RecordBytes(c), strB);
  EXPECT_EQ(RecordBytes(a), strA);
  c.Clear();
  EXPECT_EQ(c.m_byFlag, 0);
  EXPECT_EQ(c.m_nVal[2], 0);
  EXPECT_EQ(c.m_strB, "");
  EXPECT_EQ(b.m_nVal[2], -4);
  c.Copy(b);
  EXPECT_EQ(cSerial::IsEqual(b, c), 1);
}

TEST_F(SerialMembersTest, AMemberOutsideTheRecordIsFoundAgainOnEveryWalk) {
  cOutside a, b;
  *a.m_pValue = 1;
  *b.m_pValue = 2;
  EXPECT_EQ(RecordBytes(a), U32(1) + U32(1) + U32(0));
  EXPECT_EQ(RecordBytes(b), U32(1) + U32(2) + U32(0));
  cOutside c;
  EXPECT_EQ(ReadBack(c, U32(1) + U32(5) + U32(0)), "");
  EXPECT_EQ(*c.m_pValue, 5);
  EXPECT_EQ(*a.m_pValue, 1);
  EXPECT_EQ(*b.m_pValue, 2);
}

TEST_F(SerialMembersTest, ADerivedClassWithoutListsOfItsOwnIsWalkedWithItsOwnMembers) {
  cWide base;
  cWideMore more;
  const std::string strBase = RecordBytes(base);
  const std::string strMore = RecordBytes(more);
  ASSERT_EQ(strMore.size(), strBase.size() + 4);
  EXPECT_EQ(strMore.substr(0, 4), U32(5));
  EXPECT_EQ(strBase.substr(0, 4), U32(4));
  EXPECT_EQ(RecordBytes(base), strBase);  // the base class's list is still its own

  cWideMore again;
  again.m_nMore = 0;
  EXPECT_EQ(ReadBack(again, strMore), "");
  EXPECT_EQ(again.m_nMore, 77);
}

}  // namespace
