// The key configuration file: its byte layout, short and long files,
// damaged values and a missing file.
#include "game/objects/key_config.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/hex_fixture.h"
#include "tests/support/temp_dir.h"

namespace qvtest {
namespace {

// Puts the whole configuration into one string, so that a single comparison covers each byte of
// the layout. The size is given to the string because the bytes contain zeros, which would end a
// plain C string early.
std::string Bytes(const cKeyConfig& cfg) {
  uint8_t bytes[cKeyConfig::kFileSize];
  KeyConfigToBytes(cfg, bytes);
  return std::string(reinterpret_cast<const char*>(bytes), sizeof(bytes));
}

// The length goes in beside the pointer, since the tests pass from 0 to 128 bytes and the reader
// has to know where its input ends.
cKeyConfig FromBytes(const std::string& bytes) {
  cKeyConfig cfg;
  KeyConfigFromBytes(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), cfg);
  return cfg;
}

TEST(KeyConfigTest, DefaultsHaveTheFileLayout) {
  cKeyConfig cfg;
  KeyConfigDefault(cfg);
  const std::string fixture = HexFixture("user_data/KeyConfig_default.dat.hex");
  ASSERT_EQ(fixture.size(), 108u);
  EXPECT_EQ(Bytes(cfg), fixture);

  const std::string pad = HexFixture("user_data/KeyConfig_pad.dat.hex");
  const cKeyConfig read = FromBytes(pad);
  EXPECT_EQ(read.m_Entry[7].dwDevice, 0u);
  EXPECT_EQ(read.m_Entry[7].wCode, 256);
  EXPECT_EQ(read.m_Entry[9].wCode, 346);
  EXPECT_EQ(read.m_nCount, 10u);
  EXPECT_EQ(read.m_nJoysticks, 2u);
  EXPECT_EQ(read.m_bInUse, 1u);
  EXPECT_EQ(Bytes(read), pad);
}

TEST(KeyConfigTest, AShortFileKeepsTheDefaultsAfterItsEnd) {
  cKeyConfig def;
  KeyConfigDefault(def);
  const std::string pad = HexFixture("user_data/KeyConfig_pad.dat.hex");
  // 50 bytes end inside entry 6's device field.
  std::string expected = Bytes(def);
  // Entries take 8 bytes, so entry 6 starts at 48 and the cut leaves two bytes of its device
  // field. The expected field joins those two to two default bytes: the file is laid over the
  // defaults byte by byte, not field by field.
  expected.replace(0, 50, pad.substr(0, 50));
  EXPECT_EQ(Bytes(FromBytes(pad.substr(0, 50))), expected);
  EXPECT_EQ(Bytes(FromBytes("")), Bytes(def));
  // Bytes past 108 are ignored.
  EXPECT_EQ(Bytes(FromBytes(pad + std::string(20, '\x07'))), pad);
}

TEST(KeyConfigTest, DamagedValuesAreHeldToUsableOnes) {
  const std::string def = HexFixture("user_data/KeyConfig_default.dat.hex");
  // Each call changes one byte in a fresh copy of the default file, so no case affects the next.
  // The count is at offset 96, the joysticks at 100 and the in-use flag at 104, low byte first.
  auto With = [&](size_t nOffset, uint8_t byValue) {
    std::string bytes = def;
    bytes[nOffset] = static_cast<char>(byValue);
    return FromBytes(bytes);
  };
  EXPECT_EQ(With(96, 200).m_nCount, 12u);
  // A count below 4 is not raised to 4 but becomes 12, as one above 12 does.
  EXPECT_EQ(With(96, 3).m_nCount, 12u);
  EXPECT_EQ(With(96, 4).m_nCount, 4u);
  EXPECT_EQ(With(99, 1).m_nCount, 12u);  // 0x0100000C
  // Too many joysticks give 1, not the limit of 8, while 0 is kept.
  EXPECT_EQ(With(100, 9).m_nJoysticks, 1u);
  EXPECT_EQ(With(100, 8).m_nJoysticks, 8u);
  EXPECT_EQ(With(100, 0).m_nJoysticks, 0u);
  EXPECT_EQ(With(104, 2).m_bInUse, 1u);
  EXPECT_EQ(With(104, 1).m_bInUse, 1u);
  // Devices and codes stay as the file has them.
  const cKeyConfig odd = With(0, 200);
  EXPECT_EQ(odd.m_Entry[0].dwDevice, 200u);
}

TEST(KeyConfigTest, LoadFromAFile) {
  TempDir dir;
  cKeyConfig cfg;
  // A mark that no load would give, to show that a missing file leaves the caller's configuration
  // untouched.
  cfg.m_nCount = 77;
  EXPECT_EQ(LoadKeyConfig("user_data\\KeyConfig.dat", cfg), 0);
  EXPECT_EQ(cfg.m_nCount, 77u);

  std::filesystem::create_directory("user_data");
  const std::string pad = HexFixture("user_data/KeyConfig_pad.dat.hex");
  // The cut falls just before the in-use flag, which is 1 in the pad file, so the 0 below can't
  // have come from there.
  WriteFileBytes("user_data/KeyConfig.dat", pad.substr(0, 104));
  EXPECT_EQ(LoadKeyConfig("user_data\\KeyConfig.dat", cfg), 1);
  EXPECT_EQ(cfg.m_nCount, 10u);
  EXPECT_EQ(cfg.m_nJoysticks, 2u);
  EXPECT_EQ(cfg.m_bInUse, 0u);  // past the file's end
}

}  // namespace
}  // namespace qvtest
