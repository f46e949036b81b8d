// The bitmap converter over hand-made files: the standard picture byte for
// byte, the number rules, the other header forms it takes, the damaged and
// foreign files it refuses, and the files it leaves alone when it fails.
#include "editor/shell/bmp_convert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "tests/editor/shell/bmp_convert_fixture.h"
#include "tests/support/bmp_bytes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// The rows of a standard file start after the 14-byte file header, the 40-byte info header and 256
// table entries of 4 bytes: 54 + 1024 = 1078.
const size_t kHeaders = 54, kRows = 1078;

// Overwrites four bytes in place with the little-endian value. The length of the string stays the
// same only if all four bytes from the offset on already exist.
void SetLe(std::string& s, size_t at, uint32_t v) {
  std::string b;
  PutLe(b, v, 4);
  s.replace(at, 4, b);
}

// The old content of the output string is replaced on failure too, so a caller can tell from it
// whether a refused file still produced bytes.
eBmpConvert Convert(const std::string& in, const BmpConverter& conv, std::string& out) {
  std::vector<uint8_t> v;
  const eBmpConvert e = ConvertBmpBytes(Bytes(in), in.size(), conv, v);
  out.assign(v.begin(), v.end());
  return e;
}

// The expected file as the converter writes it for an input that is not
// in the standard form: all 256 colours stated.
std::string ExpectedNormalised() {
  std::string s = ConvertExpected();
  // Offset 46 is the info header's count of colours used.
  SetLe(s, 14 + 32, 256);
  return s;
}

// One row of 256 pixels 0..255 over a table of the given colours (the
// rest black): the numbers they become.
std::vector<int> ConvertRamp(const BmpConverter& conv, const std::vector<BmpColor>& vTable) {
  BmpSpec spec;
  spec.wBits = 8;
  spec.nWidth = 256;
  spec.vTable = vTable;
  spec.vTable.resize(256);
  // Pixel x holds number x, so place n of the result is what number n became. A width of 256 is a
  // multiple of 4, so no filler bytes get mixed into the result.
  spec.pixel = [](int32_t x, int32_t) { return static_cast<uint32_t>(x); };
  std::string out;
  EXPECT_EQ(Convert(MakeBmp(spec), conv, out), eBmpConvert::Done);
  std::vector<int> v;
  for (size_t i = kRows; i < out.size(); ++i) v.push_back(static_cast<uint8_t>(out[i]));
  return v;
}

// The tests use bare file names and count the files in dir_.path(), so they rely on that folder
// being the current one. Each test gets a fixture of its own, so settings changed through fx_ do
// not reach the next test.
class BmpConvertTest : public ::testing::Test {
 protected:
  // Drops boxes left by earlier tests. TearDown then fails on a box that the test itself did not
  // take, so an unexpected message cannot pass unnoticed.
  void SetUp() override { TakeShownBoxes(); }
  void TearDown() override { EXPECT_TRUE(TakeShownBoxes().empty()); }

  ConvertFixture fx_;
  TempDir dir_;
};

TEST_F(BmpConvertTest, TheStandardPictureByteForByteIntoAFileAndInPlace) {
  WriteFileBytes("in.bmp", ConvertInput());
  ASSERT_EQ(ConvertBmpFile("out.bmp", "in.bmp", fx_.converter), 1);
  EXPECT_EQ(ReadFileBytes("out.bmp"), ConvertExpected());
  EXPECT_EQ(ReadFileBytes("in.bmp"), ConvertInput());

  // The same path as output and input: the source has to be read completely before it is replaced.
  // The check above has shown that the input is still the original at this point.
  ASSERT_EQ(ConvertBmpFile("in.bmp", "in.bmp", fx_.converter), 1);
  EXPECT_EQ(ReadFileBytes("in.bmp"), ConvertExpected());
  // Nothing is left beside them.
  int nFiles = 0;
  // The bool adds 1 for each regular file. Only in.bmp and out.bmp may be there, so a working file
  // left behind would make it 3.
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) nFiles += e.is_regular_file();
  EXPECT_EQ(nFiles, 2);
}

TEST_F(BmpConvertTest, TransparentAndLineNumbers) {
  const std::vector<BmpColor> grey = GreyRamp();
  struct Case {
    const char* name;
    int bTrans, nTrans, bLine, nLineIn, nLineOut;
    int nPixel, nBecomes;
  };
  // The transparent rule is applied before the line rule, so number 5 becomes 0 when both name it.
  // A line number of 300 is brought down to 255. With both rules off, 0 goes through the colour
  // search like other numbers: black is nearest to entry 0, which is replaced by 52.
  const Case cases[] = {
      {"transparent 5", 1, 5, 0, 5, 12, 5, 0},
      {"transparent wins over an equal line number", 1, 5, 1, 5, 12, 5, 0},
      {"line 5 to 12", 0, 5, 1, 5, 12, 5, 12},
      {"line out of range kept in", 0, 5, 1, 5, 300, 5, 255},
      {"without transparency 0 is a colour", 0, 0, 0, 1, 15, 0, 52},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BmpConvertSettings& s = fx_.converter.settings;
    // Sets all five settings anew, so neither the fixture's values nor those of the previous case
    // remain.
    s = BmpConvertSettings{c.bTrans, c.nTrans, c.bLine, c.nLineIn, c.nLineOut};
    const std::vector<int> v = ConvertRamp(fx_.converter, grey);
    ASSERT_EQ(v.size(), 256u);
    EXPECT_EQ(v[c.nPixel], c.nBecomes);
    // Only the transparent number becomes 0.
    EXPECT_EQ(std::count(v.begin(), v.end(), 0), c.bTrans ? 1 : 0);
  }
}

TEST_F(BmpConvertTest, NearestEntriesAvoidTheReservedNumbers) {
  // With transparency and line replacement off, each pixel takes the way through the nearest
  // colour.
  fx_.converter.settings = BmpConvertSettings{0, 0, 0, 0, 0};
  struct Case {
    BmpColor colour;  // blue, green, red
    int nBecomes;
  };
  auto grey = [](uint8_t n) { return BmpColor{n, n, n, 0}; };
  // On the grey ramp the nearest entry of grey n is n itself. Entry 0 then becomes 52 and 255
  // becomes 31, while the rows from 1 to 15 and from 208 to 254 become 16; 16, 100 and 207 stay.
  // For a colour the nearest grey is the mean of its parts: 50, 60 and 70 give 60, and 0, 0 and 40
  // give 13, which moves on to 16.
  const Case cases[] = {
      {grey(0), 52},
      {grey(255), 31},
      {grey(12), 16},
      {grey(230), 16},
      {grey(1), 16},
      {grey(15), 16},
      {grey(16), 16},
      {grey(207), 207},
      {grey(208), 16},
      {grey(254), 16},
      {grey(100), 100},
      {BmpColor{50, 60, 70, 0}, 60},
      {BmpColor{0, 0, 40, 0}, 16},  // nearest 13
  };
  std::vector<BmpColor> table;
  // The colour of case i becomes table entry i, and the ramp has number i at pixel i, so v[i]
  // below belongs to case i.
  for (const Case& c : cases) table.push_back(c.colour);
  const std::vector<int> v = ConvertRamp(fx_.converter, table);
  ASSERT_EQ(v.size(), 256u);
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(v[i], cases[i].nBecomes) << "entry " << i;

  // Ties go to the lower number.
  std::vector<BmpColor> pal(256, BmpColor{255, 255, 255, 0});
  // The two equal entries tie for black as well, not just for an exact match: both are 3 * 81 =
  // 243 away, and white is much farther.
  pal[20] = pal[30] = BmpColor{9, 9, 9, 0};
  EXPECT_EQ(NearestBySquares(pal.data(), BmpColor{9, 9, 9, 0}), 20);
  EXPECT_EQ(NearestBySquares(pal.data(), BmpColor{0, 0, 0, 0}), 20);
}

// Forms beyond the standard one: the rows are read where the file says,
// the headers made consistent, the stored row order kept.
TEST_F(BmpConvertTest, OtherFormsConvertTheirRealPixels) {
  const std::string in = ConvertInput();
  const std::string head = in.substr(0, kHeaders), table = in.substr(kHeaders, 1024), rows = in.substr(kRows);
  // Puts a file together from its parts and corrects the file size at offset 2 and the start of
  // the rows at offset 10, which depend on the lengths of the parts. With a 16-byte gap the rows
  // start at 1094, with 16 colours at 54 + 64 = 118.
  auto with = [&](const std::string& h, const std::string& t, const std::string& gap) {
    std::string s = h + t + gap + rows;
    SetLe(s, 2, static_cast<uint32_t>(s.size()));
    SetLe(s, 10, static_cast<uint32_t>(s.size() - rows.size()));
    return s;
  };
  std::string used16 = head;
  SetLe(used16, 14 + 32, 16);
  // The 84 added bytes extend the 40-byte info header to the 124 that its size field then states.
  std::string v5 = head + std::string(84, '\0');
  SetLe(v5, 14, 124);
  // A negative height marks rows stored from the top down. Only this field differs from the
  // standard result, so the rows must be neither flipped nor the sign dropped.
  std::string topDown = ConvertExpected();
  SetLe(topDown, 14 + 8, static_cast<uint32_t>(-2));
  // The absent last byte is only padding, so the file is still accepted and the output gets a 0 in
  // that place.
  std::string noFiller = ConvertExpected();
  noFiller.back() = '\0';

  struct Case {
    const char* name;
    std::string in;
    std::string expected;
  };
  const Case cases[] = {
      {"rows after a gap", with(head, table, std::string(16, '\x77')), ExpectedNormalised()},
      {"16 colours", with(used16, table.substr(0, 64), ""), ExpectedNormalised()},
      {"124-byte header", with(v5, table, ""), ExpectedNormalised()},
      {"rows top-down",
       [&] {
         std::string s = in;
         SetLe(s, 14 + 8, static_cast<uint32_t>(-2));
         return s;
       }(),
       topDown},
      {"last filler missing", in.substr(0, in.size() - 1), noFiller},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out;
    ASSERT_EQ(Convert(c.in, fx_.converter, out), eBmpConvert::Done);
    EXPECT_EQ(out, c.expected);
  }
}

TEST_F(BmpConvertTest, DamagedAndForeignFilesAreRefused) {
  const std::string in = ConvertInput();
  // Changes a single field of a good file, so a refusal can only come from that field.
  auto patched = [&](size_t at, uint32_t v) {
    std::string s = in;
    SetLe(s, at, v);
    return s;
  };
  auto made = [](uint16_t wBits, uint32_t dwInfo) {
    BmpSpec spec;
    spec.nWidth = 2;
    spec.nHeight = 2;
    spec.wBits = wBits;
    spec.dwInfoSize = dwInfo;
    // Only depths up to 8 bits have a colour table, with 2 to the power of the depth entries: 16
    // for 4 bits, 256 for 8.
    if (wBits <= 8) spec.vTable = DistinctTable(1 << wBits);
    return MakeBmp(spec);
  };
  std::string notBm = in;
  notBm[1] = 'A';
  struct Case {
    const char* name;
    std::string bytes;
    eBmpConvert e;
  };
  // An unsuitable depth has its own result, Not8Bit; the other damage gives LoadFailed, as do 8
  // bits under a 12-byte header. A start of rows at 54 + 64 = 118 points into the colour table
  // here, though the same offset is right for a file that states 16 colours.
  std::vector<Case> cases = {
      {"24 bits", made(24, 40), eBmpConvert::Not8Bit},
      {"4 bits", made(4, 40), eBmpConvert::Not8Bit},
      {"32 bits, 124-byte header", made(32, 124), eBmpConvert::Not8Bit},
      {"8 bits, 12-byte header", made(8, 12), eBmpConvert::LoadFailed},
      {"width 0", patched(14 + 4, 0), eBmpConvert::LoadFailed},
      {"height 0", patched(14 + 8, 0), eBmpConvert::LoadFailed},
      {"width 2^31 - 1", patched(14 + 4, INT32_MAX), eBmpConvert::LoadFailed},
      {"height -2^31", patched(14 + 8, 0x80000000u), eBmpConvert::LoadFailed},
      {"rows past the end", patched(10, static_cast<uint32_t>(in.size())), eBmpConvert::LoadFailed},
      {"rows inside the table", patched(10, kHeaders + 64), eBmpConvert::LoadFailed},
      {"run-length", patched(14 + 16, 1), eBmpConvert::LoadFailed},
      {"bit fields", patched(14 + 16, 3), eBmpConvert::LoadFailed},
      {"257 colours", patched(14 + 32, 257), eBmpConvert::LoadFailed},
      {"39-byte header", patched(14, 39), eBmpConvert::LoadFailed},
      {"no BM", notBm, eBmpConvert::LoadFailed},
  };
  // Every cut short of the last row's filler.
  for (size_t n = 0; n + 1 < in.size(); ++n)
    cases.push_back({"cut", in.substr(0, n), eBmpConvert::LoadFailed});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name + std::string(" ") + std::to_string(c.bytes.size()));
    // Filled beforehand so that the empty check below proves the output was really replaced by
    // nothing.
    std::string out = "x";
    EXPECT_EQ(Convert(c.bytes, fx_.converter, out), c.e);
    EXPECT_TRUE(out.empty());
  }
}

// A failed file gets its box and leaves the output as it was; the next
// file converts.
TEST_F(BmpConvertTest, FailuresLeaveTheOutputAlone) {
  BmpSpec spec;
  spec.nWidth = 2;
  spec.nHeight = 2;
  WriteFileBytes("x24.bmp", MakeBmp(spec));
  // 600 bytes end inside the colour table, which reaches up to 1078.
  WriteFileBytes("cut.bmp", ConvertInput().substr(0, 600));
  WriteFileBytes("in.bmp", ConvertInput());
  WriteFileBytes("out.bmp", "old");
  std::filesystem::create_directory("sub");

  // The copy has its own search function but points to the same palettes as the fixture, so
  // fx_.converter still works for the other cases. A search result of -1 makes the conversion
  // fail, and it is reported as a load failure of the input.
  BmpConverter blind = fx_.converter;
  blind.nearest = [](const BmpColor&) { return -1; };
  struct Case {
    const char* pOut;
    const char* pIn;
    const BmpConverter* pConv;
    std::string box;
  };
  // Load failures name the input in their box, open failures name the output. An output folder
  // that does not exist is not created, and an existing folder cannot serve as the output file.
  const Case cases[] = {
      {"out.bmp", "x24.bmp", &fx_.converter, "x24.bmp は256色ではありません！"},
      {"out.bmp", "cut.bmp", &fx_.converter, "cut.bmp のロードに失敗！"},
      {"out.bmp", "none.bmp", &fx_.converter, "none.bmp のロードに失敗！"},
      {"out.bmp", "in.bmp", &blind, "in.bmp のロードに失敗！"},
      {"no\\out.bmp", "in.bmp", &fx_.converter, "no\\out.bmp のオープンに失敗！"},
      {"sub", "in.bmp", &fx_.converter, "sub のオープンに失敗！"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    EXPECT_EQ(ConvertBmpFile(c.pOut, c.pIn, *c.pConv), 0);
    const std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, c.box);
    EXPECT_EQ(boxes[0].caption, "エラー");
    EXPECT_EQ(ReadFileBytes("out.bmp"), "old");
  }
  EXPECT_TRUE(std::filesystem::is_directory("sub"));
  EXPECT_FALSE(std::filesystem::exists("no"));
  ASSERT_EQ(ConvertBmpFile("out.bmp", "in.bmp", fx_.converter), 1);
  EXPECT_EQ(ReadFileBytes("out.bmp"), ConvertExpected());
  int nFiles = 0;
  for (const auto& e : std::filesystem::directory_iterator(dir_.path())) nFiles += e.is_regular_file();
  // These are x24.bmp, cut.bmp, in.bmp and out.bmp; the folder "sub" is not a regular file and
  // does not count.
  EXPECT_EQ(nFiles, 4);
}

}  // namespace
