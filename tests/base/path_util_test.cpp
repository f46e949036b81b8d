// Paths taken apart, numbered, found and made relative, with double-byte
// names whose second byte is a backslash.
#include "base/path_util.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "base/platform.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// An empty file under a project path; names in code page 932 go to the
// system as they stand.
void MakeFile(const std::string& strPath) {
  std::vector<size_t> vSep = PathSeparators(strPath);
  // Opening a file for writing does not create its folders, so each prefix that ends before a
  // separator is made first: "data\\lumd\\x" needs "data" and "data\\lumd". PathSeparators is used
  // rather than a search for backslashes because the second byte of a double-byte character must
  // not cut a name in two.
  for (size_t i : vSep) PlatformCreateFolder(strPath.substr(0, i).c_str());
  FILE* fp = PlatformOpenFile(strPath.c_str(), "wb");
  // A fatal assertion leaves only this helper; the calling test is marked failed but runs on.
  ASSERT_NE(fp, nullptr) << strPath;
  std::fclose(fp);
}

// "ソ" is 83 5C and "表" is 95 5C: their second byte is a backslash.
const std::string kSo = "ソ";
const std::string kHyo = "表";

// The two functions treat a path ending in a separator alike: "dir\\" has nothing after the
// backslash, so GetFileName leaves it whole and CutFileName keeps it as the folder. Without any
// separator the name is the whole path and the folder is empty. A slash separates as well as a
// backslash.
TEST(PathUtil, FileNameAndFolder) {
  struct Case {
    std::string path, name, folder;
  } cases[] = {
      {"bmp\\chara\\a.bmp", "a.bmp", "bmp\\chara\\"},
      {"a.bmp", "a.bmp", ""},
      {"dir\\", "dir\\", "dir\\"},
      {"a", "a", ""},
      {"", "", ""},
      {"\\x", "x", "\\"},
      {kSo + ".bmp", kSo + ".bmp", ""},
      {kHyo + "\\" + kSo + ".bmp", kSo + ".bmp", kHyo + "\\"},
      {"bmp\\" + kHyo, kHyo, "bmp\\"},
      {kSo + "\\", kSo + "\\", kSo + "\\"},
      {"data/x.dat", "x.dat", "data/"},
  };
  for (const Case& c : cases) {
    std::string name = c.path, folder = c.path;
    GetFileName(name);
    CutFileName(folder);
    EXPECT_EQ(name, c.name) << c.path;
    EXPECT_EQ(folder, c.folder) << c.path;
    // The char buffer overloads must agree with the string ones, so each case runs through both.
    char buf[kMaxPath];
    std::strcpy(buf, c.path.c_str());
    GetFileName(buf);
    EXPECT_EQ(buf, c.name) << c.path;
    std::strcpy(buf, c.path.c_str());
    CutFileName(buf);
    EXPECT_EQ(buf, c.folder) << c.path;
  }
}

// A separator is added only when the folder lacks one, and an empty folder adds none, which keeps
// the result relative.
TEST(PathUtil, JoinPath) {
  struct Case {
    std::string folder, joined;
  } cases[] = {
      {"bmp\\convert", "bmp\\convert\\b.bmp"},
      {"bmp\\convert\\", "bmp\\convert\\b.bmp"},
      {"C:\\", "C:\\b.bmp"},
      {"", "b.bmp"},
      // The folder's last byte is the second byte of "ソ", not a separator.
      {"bmp\\" + kSo, "bmp\\" + kSo + "\\b.bmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(JoinPath(c.folder, "b.bmp"), c.joined) << c.folder;
}

// One flag, has, is the expected return of GetExt, ChangeExt and RemoveExt alike. Where it is 0,
// the changed and removed columns repeat the path, because a name without an extension passes
// through and does not gain one. The last "." counts, so "a.b.c" becomes "a.b.lumd", and "a." has
// an extension that is present but empty.
TEST(PathUtil, Extensions) {
  struct Case {
    std::string path;
    int has;
    std::string ext, changed, removed;  // changed: extension "lumd"
  } cases[] = {
      {"bgm\\Title.ogg", 1, "ogg", "bgm\\Title.lumd", "bgm\\Title"},
      {"bgm\\Title", 0, "", "bgm\\Title", "bgm\\Title"},
      // Only the file name counts: a "." in a folder is no extension.
      {"a.b\\c", 0, "", "a.b\\c", "a.b\\c"},
      {"data\\x.lumd_896", 1, "lumd_896", "data\\x.lumd", "data\\x"},
      {"a.b.c", 1, "c", "a.b.lumd", "a.b"},
      {"a.", 1, "", "a.lumd", "a"},
      {kSo + "." + kHyo, 1, kHyo, kSo + ".lumd", kSo},
      {kHyo + ".d\\" + kSo, 0, "", kHyo + ".d\\" + kSo, kHyo + ".d\\" + kSo},
  };
  for (const Case& c : cases) {
    std::string ext = "unset", changed, removed = c.path;
    EXPECT_EQ(GetExt(ext, c.path), c.has) << c.path;
    // What GetExt leaves in its output after returning 0 is not pinned down here, so it is
    // compared only on success.
    if (c.has) {
      EXPECT_EQ(ext, c.ext) << c.path;
    }
    EXPECT_EQ(ChangeExt(changed, c.path, "lumd"), c.has) << c.path;
    EXPECT_EQ(changed, c.changed) << c.path;
    EXPECT_EQ(RemoveExt(removed), c.has) << c.path;
    EXPECT_EQ(removed, c.removed) << c.path;
    // A null extension makes ChangeExt drop the "." as well, giving the same result as RemoveExt:
    // "a.b.c" becomes "a.b".
    EXPECT_EQ(ChangeExt(changed, c.path, nullptr), c.has) << c.path;
    EXPECT_EQ(changed, c.removed) << c.path;

    char out[kMaxPath] = "unset";
    EXPECT_EQ(GetExt(out, c.path.c_str()), c.has) << c.path;
    if (c.has) {
      EXPECT_EQ(out, c.ext);
    }
    EXPECT_EQ(ChangeExt(out, c.path.c_str(), "lumd"), c.has) << c.path;
    EXPECT_EQ(out, c.changed);
    std::strcpy(out, c.path.c_str());
    EXPECT_EQ(RemoveExt(out), c.has) << c.path;
    EXPECT_EQ(out, c.removed);
  }
  // HasExt compares case exactly, ignores a "." inside a folder name, and does not take a missing
  // extension for an empty one.
  EXPECT_EQ(HasExt("a.bmp", "bmp"), 1);
  EXPECT_EQ(HasExt("a.BMP", "bmp"), 0);
  EXPECT_EQ(HasExt("a.b\\c", "b\\c"), 0);
  EXPECT_EQ(HasExt("a", ""), 0);
}

// The number goes in front of the extension, after a space and in brackets. A name without an
// extension is handed back as it was, with a return of 0.
TEST(PathUtil, NumberedName) {
  std::string out;
  EXPECT_EQ(NumberedName(out, "a.welm_896", 2), 1);
  EXPECT_EQ(out, "a (2).welm_896");
  EXPECT_EQ(NumberedName(out, "user_data\\welm\\" + kSo + ".welm_896", 999), 1);
  EXPECT_EQ(out, "user_data\\welm\\" + kSo + " (999).welm_896");
  EXPECT_EQ(NumberedName(out, "noext", 2), 0);
  EXPECT_EQ(out, "noext");
  char buf[kMaxPath];
  EXPECT_EQ(NumberedName(buf, "r.x", 10), 1);
  EXPECT_STREQ(buf, "r (10).x");
}

// The limit is kMaxPath bytes including the closing zero, so 259 characters pass and 260 do not. A
// refusal returns 0 and, where the text is checked, leaves the path as it was.
TEST(PathUtil, OverLongPathsAreRefused) {
  const std::string tooLong = std::string(255, 'a') + ".bmp";  // 259 bytes and the zero: 260
  ASSERT_EQ(tooLong.size(), kMaxPath - 1);
  std::string ext, out;
  EXPECT_EQ(GetExt(ext, tooLong), 1);  // the longest path still fits
  const std::string over = tooLong + "x";
  EXPECT_EQ(GetExt(ext, over), 0);
  EXPECT_EQ(ChangeExt(out, over, "b"), 0);
  // The name part alone is already too long; GetFileName returns nothing to check, so the
  // unchanged text is the sign of refusal.
  std::string name = "d\\" + over;
  GetFileName(name);
  EXPECT_EQ(name, "d\\" + over);
  // A result that would not fit.
  EXPECT_EQ(ChangeExt(out, tooLong, "lumd_896"), 0);
  // The new extension would make 255 + 1 + 8 = 264 characters. The output then holds the source
  // path, not a cut result.
  EXPECT_EQ(out, tooLong);
  // " (2)" adds four characters to 259, which is over the limit as well.
  EXPECT_EQ(NumberedName(out, tooLong, 2), 0);
  std::string rel = over;
  EXPECT_EQ(PathToRelative(rel), 0);
  EXPECT_EQ(PathToAbsolute(rel), 0);
  EXPECT_EQ(rel, over);
  // A buffer without a zero within the limit is not read past it.
  char unterminated[kMaxPath];
  std::memset(unterminated, 'z', sizeof(unterminated));
  char out2[kMaxPath];
  EXPECT_EQ(GetExt(out2, unterminated), 0);
  EXPECT_EQ(PathToAbsolute(unterminated), 0);
  GetFileName(unterminated);
  // The last byte is still 'z', so GetFileName wrote no closing zero there.
  EXPECT_EQ(unterminated[kMaxPath - 1], 'z');
}

// The highest three-digit version wins. "99" would sort above "101" as text, so its file shows
// that the digit count is checked and not just the order.
TEST(PathUtil, FindLatestVersionFile) {
  TempDir dir;
  MakeFile("data\\lumd\\Default.lumd_012");
  MakeFile("data\\lumd\\Default.lumd_101");
  MakeFile("data\\lumd\\Default.lumd_99");  // not three digits
  std::string out;
  EXPECT_EQ(FindLatestVersionFile(out, "data\\lumd\\Default.lumd_***", "lumd"), 1);
  EXPECT_EQ(out, "data\\lumd\\Default.lumd_101");
  char buf[kMaxPath];
  // The extension in the pattern is replaced by the one passed in, so ".x" finds the same file as
  // ".lumd_***".
  EXPECT_EQ(FindLatestVersionFile(buf, "data\\lumd\\Default.x", "lumd"), 1);
  EXPECT_STREQ(buf, "data\\lumd\\Default.lumd_101");
  EXPECT_EQ(FindLatestVersionFile(out, "data\\lumd\\Other.lumd_***", "lumd"), 0);

  // A folder counts; a path without "." is its own stem.
  std::filesystem::create_directories("plain_000");
  // Without a "." the version follows the stem directly, as in "plain_000", and the extension
  // argument plays no part in the name.
  EXPECT_EQ(FindLatestVersionFile(out, "plain", "lumd"), 1);
  EXPECT_EQ(out, "plain_000");
  MakeFile(kHyo + "\\" + kSo + ".welm_896");
  // Both the folder and the stem end in a 5C byte here; taking either for a separator would look
  // in the wrong place.
  EXPECT_EQ(FindLatestVersionFile(out, (kHyo + "\\" + kSo + ".x").c_str(), "welm"), 1);
  EXPECT_EQ(out, kHyo + "\\" + kSo + ".welm_896");
}

TEST(PathUtil, EnumFilesAppendsFolderAndName) {
  TempDir dir;
  MakeFile("data\\a.dat");
  MakeFile("data\\" + kSo + ".dat");
  MakeFile("data\\c.txt");
  std::vector<std::string> v = {"kept"};
  // Matches are added behind what the vector already holds, and each carries its folder.
  EXPECT_EQ(EnumFiles(v, "data", "dat"), 1);
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0], "kept");
  // The order in which a folder lists its files is not fixed, so the new entries are sorted before
  // comparing. The sort starts at the second element to leave "kept" in front.
  std::sort(v.begin() + 1, v.end());
  EXPECT_EQ(v[1], "data\\a.dat");
  EXPECT_EQ(v[2], "data\\" + kSo + ".dat");
  // No match and no such folder look the same to the caller: 0, with the vector untouched.
  EXPECT_EQ(EnumFiles(v, "data", "bmp"), 0);
  EXPECT_EQ(EnumFiles(v, "none", "dat"), 0);
  EXPECT_EQ(v.size(), 3u);
}

TEST(PathUtil, RelativeAndAbsolute) {
  TempDir dir;
  const std::string cur = PlatformCurrentFolder();
  ASSERT_FALSE(cur.empty());
  std::string parent = cur;
  // CutFileName keeps the closing separator, so it is dropped afterwards: "C:\\a\\b" becomes
  // "C:\\a\\" and then "C:\\a", ready for the "\\other" added below.
  CutFileName(parent);
  parent.pop_back();

  struct Case {
    std::string relative, absolute, back;  // back: PathToRelative of the absolute
  } cases[] = {
      {"data\\x.dat", cur + "\\data\\x.dat", ".\\data\\x.dat"},
      {".\\data\\..\\y.dat", cur + "\\y.dat", ".\\y.dat"},
      {"..\\other\\z.dat", parent + "\\other\\z.dat", "..\\other\\z.dat"},
      {kHyo + "\\" + kSo + ".dat", cur + "\\" + kHyo + "\\" + kSo + ".dat",
       ".\\" + kHyo + "\\" + kSo + ".dat"},
  };
  for (const Case& c : cases) {
    std::string s = c.relative;
    // Relative input is accepted as it stands, even with ".." in the middle; only the way through
    // PathToAbsolute resolves such parts.
    EXPECT_EQ(PathToRelative(s), 1);  // already relative: unchanged
    EXPECT_EQ(s, c.relative);
    EXPECT_EQ(PathToAbsolute(s), 1) << c.relative;
    EXPECT_EQ(s, c.absolute);
    EXPECT_EQ(PathToAbsolute(s), 1);  // already absolute: unchanged
    EXPECT_EQ(s, c.absolute);
    EXPECT_EQ(PathToRelative(s), 1) << c.absolute;
    // The round trip does not restore the spelling: a path below the current folder comes back
    // with a leading ".\\", so "data\\x.dat" returns as ".\\data\\x.dat".
    EXPECT_EQ(s, c.back);

    char buf[kMaxPath];
    std::strcpy(buf, c.relative.c_str());
    EXPECT_EQ(PathToAbsolute(buf), 1);
    EXPECT_EQ(buf, c.absolute);
    EXPECT_EQ(PathToRelative(buf), 1);
    EXPECT_EQ(buf, c.back);
  }
#ifdef _WIN32
  // Another drive has no relative path.
  const std::string other = cur[0] == 'Q' ? "R:\\x\\y.dat" : "Q:\\x\\y.dat";
  // The letter was picked to differ from the current drive, so the case holds even when the tests
  // run from Q:.
  std::string s = other;
  EXPECT_EQ(PathToRelative(s), 0);
  EXPECT_EQ(s, other);
#endif
}

// Two spellings are the same path when they lead to the same place: relative or absolute, with "."
// and ".." resolved, with or without a closing separator, and with the case of ASCII letters
// ignored. The files need not exist, as none are created here.
TEST(PathUtil, IsSamePath) {
  TempDir dir;
  const std::string cur = PlatformCurrentFolder();
  std::string upper = cur;
  // The cast to unsigned char matters: std::toupper is undefined for negative values, which a byte
  // above 7F becomes where char is signed.
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // "ソ" (83 5C) and "ス" (83 58) differ only in their second byte, which is
  // no letter: never folded.
  const std::string kSu = "ス";
  const struct {
    std::string a, b;
    int nSame;
  } cases[] = {
      {"data\\lumd\\x", "data\\lumd\\x", 1},
      {".\\data\\lumd\\x", "data\\lumd\\x", 1},
      {cur + "\\data\\lumd\\x", "data\\lumd\\x", 1},
      {upper + "\\DATA\\Lumd\\X", "data\\lumd\\x", 1},
      {"data\\work\\..\\lumd\\.\\x", "data\\lumd\\x", 1},
      {"data\\lumd\\", "data\\lumd", 1},
      {"data\\lumd\\x", "data\\lumd\\y", 0},
      {"data\\lumd\\x", "data\\x", 0},
      {"..\\data\\lumd\\x", "data\\lumd\\x", 0},
      {kSo + "\\x", kSo + "\\x", 1},
      {kSo + "\\x", kSu + "\\x", 0},
      {"a" + kSo, "A" + kSo, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(IsSamePath(c.a, c.b), c.nSame);
    // Asked in both orders, since the answer must not depend on which path comes first.
    EXPECT_EQ(IsSamePath(c.b, c.a), c.nSame);
  }
}

}  // namespace
