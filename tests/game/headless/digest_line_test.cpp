// The digest line of a frame, as the headless program and a native stage
// harness both write it.
#include "game/headless/digest_line.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>

#include "game/objects/play_digest.h"
#include "tests/game/objects/objects_fixture.h"

namespace qvtest {
namespace {

std::string Hex(uint64_t qw) {
  char sz[20];
  std::snprintf(sz, sizeof(sz), "%016" PRIx64, qw);
  return sz;
}

void AddSeven(cPlayDigest& d) {
  d.AddI32(7);
}

void AddEight(cPlayDigest& d) {
  d.AddI32(8);
}

class DigestLineTest : public ObjectsTest {};

TEST_F(DigestLineTest, WithoutAStage) {
  EXPECT_EQ(DigestLine(0, 0, 0, nullptr), "0 scene 0 0 world -");
  EXPECT_EQ(DigestLine(1234567890123, 4, 1, nullptr), "1234567890123 scene 4 1 world -");
}

// The stage's part is DigestWorld's value: a native run of the same play
// gives the same line as the program under Wine.
TEST_F(DigestLineTest, TheStageAsDigestWorldSeesIt) {
  cFakeStage stage({"..........", ".P....E...", "####..####"});
  cPlayDigest d;
  DigestWorld(stage, d);
  const std::string strLine = DigestLine(12, 4, 4, &stage);
  EXPECT_EQ(strLine, "12 scene 4 4 world " + Hex(d.Value()));
  stage.Hero()->m_dX += 1.0 / 1024;
  EXPECT_NE(DigestLine(12, 4, 4, &stage), strLine);
}

TEST_F(DigestLineTest, NamedPartsInNameOrder) {
  cPlayDigest seven, eight;
  seven.AddI32(7);
  eight.AddI32(8);
  SetDigestPart("music", AddSeven);
  SetDigestPart("menu", AddEight);
  EXPECT_EQ(DigestLine(3, 0, 0, nullptr),
            "3 scene 0 0 world - menu " + Hex(eight.Value()) + " music " + Hex(seven.Value()));
  SetDigestPart("menu", AddSeven);
  SetDigestPart("music", nullptr);
  EXPECT_EQ(DigestLine(3, 0, 0, nullptr), "3 scene 0 0 world - menu " + Hex(seven.Value()));
  SetDigestPart("menu", nullptr);
  EXPECT_EQ(DigestLine(3, 0, 0, nullptr), "3 scene 0 0 world -");
}

}  // namespace
}  // namespace qvtest
