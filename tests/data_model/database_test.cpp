// The database container: contents of a new database, loading the ten files
// in order, saving all of them or only the older ones, and the invariants of
// the effect lists.
#include "data_model/database.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/report.h"
#include "tests/data_model/db_bytes.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace dbbytes;
using qvtest::ReadFileBytes;
using qvtest::WriteFileBytes;
namespace fs = std::filesystem;

const char* const kFileName[cDatabase::kFileCount] = {
    "AnimeSet.dat",    "Anime.dat",     "Bmp_CharaExc.dat", "SwordType.dat", "Effect.dat",
    "CharaEffect.dat", "ScrEffect.dat", "Picture.dat",      "Sound.dat",     "Bgm.dat"};

fs::path File(int i) {
  return fs::path("data") / "database" / kFileName[i];
}

// The name of entry 0 of list i, a marker of where a list came from.
std::string& Name0(cDatabase& db, int i) {
  switch (i) {
    case 0:
      return db.m_vAnimeSet.at(0).m_strName;
    case 1:
      return db.m_vAnime.at(0).m_strName;
    case 2:
      return db.m_vBmp_CharaExc.at(0).m_strName;
    case 3:
      return db.m_vSwordType.at(0).m_strName;
    case 4:
      return db.m_vEffect.at(0).m_strName;
    case 5:
      return db.m_vCharaEffect.at(0).m_strName;
    case 6:
      return db.m_vScrEffect.at(0).m_strName;
    case 7:
      return db.m_vPicture.at(0).m_strName;
    case 8:
      return db.m_vSound.at(0).m_strName;
    default:
      return db.m_vBgm.at(0).m_strName;
  }
}

template <class T>
std::string ListBytes(std::vector<T>& v) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  WriteVector(v, fp.get());
  return fp->Bytes();
}

// Every list as it would be written, in file order.
std::vector<std::string> AllLists(cDatabase& db) {
  return {ListBytes(db.m_vAnimeSet),  ListBytes(db.m_vAnime),   ListBytes(db.m_vBmp_CharaExc),
          ListBytes(db.m_vSwordType), ListBytes(db.m_vEffect),  ListBytes(db.m_vCharaEffect),
          ListBytes(db.m_vScrEffect), ListBytes(db.m_vPicture), ListBytes(db.m_vSound),
          ListBytes(db.m_vBgm)};
}

// The body of a sword type file of the given version with nCount entries.
std::string SwordTypeFile(uint32_t dwVersion, uint32_t nCount) {
  std::string s = U32(dwVersion) + U32(nCount);
  for (uint32_t i = 0; i < nCount; ++i) {
    s += U32(1) + U32(0) + U32(3) + Str("s" + std::to_string(i)) + Str("") + Str("") + U32(0);
  }
  return s;
}

class DatabaseTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    fs::create_directories(fs::path("data") / "database");
    qvtest::TakeShownBoxes();
    qvtest::TakeCloseRequests();
  }
  void TearDown() override {
    cSerial::SetSerialVersion(896, 0);
    EXPECT_EQ(qvtest::TakeCloseRequests(), 0);
  }
  // A database whose every list has a distinct first entry name.
  static void Mark(cDatabase& db, const std::string& strTag) {
    for (int i = 0; i < cDatabase::kFileCount; ++i) Name0(db, i) = strTag + std::to_string(i);
  }
  qvtest::TempDir dir_;
};

TEST_F(DatabaseTest, NewDatabaseContents) {
  cDatabase db;
  EXPECT_EQ(db.m_vAnimeSet.size(), 1u);
  ASSERT_EQ(db.m_vAnime.size(), 2u);
  EXPECT_EQ(db.m_vAnime[0].m_strName, "なし");
  EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
  EXPECT_EQ(db.m_vSwordType.size(), 1u);
  for (size_t n : {db.m_vBmp_CharaExc.size(), db.m_vEffect.size(), db.m_vCharaEffect.size(),
                   db.m_vScrEffect.size(), db.m_vPicture.size(), db.m_vSound.size(), db.m_vBgm.size()}) {
    EXPECT_EQ(n, 2u);
  }
  EXPECT_EQ(db.m_vAnimeSet[0].m_strName, "");
  EXPECT_EQ(db.m_vAnimeSet[0].m_vAnime.size(), 4u);

  // Init brings a used database back to these contents.
  db.m_vSound.clear();
  db.m_vAnime[1].m_strName = "x";
  db.Init();
  EXPECT_EQ(db.m_vSound.size(), 2u);
  EXPECT_EQ(db.m_vAnime[1].m_strName, "アクションA");
  EXPECT_EQ(g_Database.m_vAnime.size(), 2u);
}

TEST_F(DatabaseTest, SaveWritesTenFilesThatLoadBackEqual) {
  cDatabase db;
  Mark(db, "保存");
  db.m_vAnimeSet[0].m_vAnime[2].m_vFrame.resize(3);
  db.m_vSwordType.resize(5);
  db.m_vCharaEffect[1].m_nKind = 16;
  db.m_vCharaEffect[1].m_nParam[4] = -9;
  db.m_vScrEffect[1].m_nKind = 13;
  db.m_vBgm[1].m_nVolume = 40;
  db.m_vSound.resize(9999);
  ASSERT_EQ(db.Save(0), 1);
  for (int i = 0; i < cDatabase::kFileCount; ++i) {
    EXPECT_EQ(ReadFileBytes(File(i)).substr(0, 4), U32(896)) << kFileName[i];
  }
  // The file is the version header, then the list.
  EXPECT_EQ(ReadFileBytes(File(9)), U32(896) + ListBytes(db.m_vBgm));

  cDatabase back;
  ASSERT_EQ(back.Load(), 1);
  EXPECT_EQ(AllLists(back), AllLists(db));
  EXPECT_EQ(back.m_vCharaEffect[0].m_nKind, 0u);  // Save validated
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());
}

// Load goes through the files in list order and stops at the first missing
// one: the lists before it are loaded, the others keep their contents.
TEST_F(DatabaseTest, LoadStopsAtTheFirstMissingFile) {
  cDatabase saved;
  Mark(saved, "file");
  ASSERT_EQ(saved.Save(0), 1);
  for (int nMissing = 0; nMissing < cDatabase::kFileCount; ++nMissing) {
    SCOPED_TRACE(kFileName[nMissing]);
    const std::string bytes = ReadFileBytes(File(nMissing));
    fs::remove(File(nMissing));
    cDatabase db;
    Mark(db, "mem");
    EXPECT_EQ(db.Load(), 0);
    for (int i = 0; i < cDatabase::kFileCount; ++i) {
      EXPECT_EQ(Name0(db, i), (i < nMissing ? "file" : "mem") + std::to_string(i)) << i;
    }
    auto boxes = qvtest::TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              "data\\database\\" + std::string(kFileName[nMissing]) +
                  " の読み込みに失敗しました！\nこのファイルが存在しない場合は「default」フォルダから「data」"
                  "フォルダへ同名のファイルをコピーして下さい。");
    WriteFileBytes(File(nMissing), bytes);
  }
}

TEST_F(DatabaseTest, NewerOrDamagedFileStopsLoad) {
  cDatabase saved;
  ASSERT_EQ(saved.Save(0), 1);
  const std::string good = ReadFileBytes(File(4));
  struct Row {
    std::string bytes;
    const char* pText;
  } rows[] = {
      {U32(897) + good.substr(4), "上位のバージョン"},
      {good.substr(0, good.size() - 1), "存在しない場合"},
      {U32(896) + U32(0x10000000), "存在しない場合"},
  };
  for (const Row& row : rows) {
    WriteFileBytes(File(4), row.bytes);
    cDatabase db;
    Mark(db, "mem");
    EXPECT_EQ(db.Load(), 0);
    EXPECT_EQ(Name0(db, 4), "mem4");
    EXPECT_EQ(db.m_vEffect.size(), 2u);
    auto boxes = qvtest::TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find(row.pText), std::string::npos) << boxes[0].text;
  }
}

TEST_F(DatabaseTest, SwordTypesCutTo128BeforeVersion828) {
  cDatabase saved;
  ASSERT_EQ(saved.Save(0), 1);
  struct Row {
    uint32_t dwVersion;
    uint32_t nStored;
    size_t nLoaded;
  } rows[] = {{827, 130, 128}, {828, 130, 130}, {827, 128, 128}, {896, 129, 129}};
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.dwVersion << " " << row.nStored);
    WriteFileBytes(File(3), SwordTypeFile(row.dwVersion, row.nStored));
    cDatabase db;
    ASSERT_EQ(db.Load(), 1);
    ASSERT_EQ(db.m_vSwordType.size(), row.nLoaded);
    EXPECT_EQ(db.m_vSwordType.back().m_strName, "s" + std::to_string(row.nLoaded - 1));
    EXPECT_EQ(db.m_vEffect.size(), 2u);  // the files after it were read too
    // The next save writes what was loaded.
    ASSERT_EQ(db.Save(0), 1);
    EXPECT_EQ(ReadFileBytes(File(3)).substr(4, 4), U32(static_cast<uint32_t>(row.nLoaded)));
  }
}

TEST_F(DatabaseTest, StoredCountOfZeroKeepsTheListAsItWas) {
  cDatabase saved;
  ASSERT_EQ(saved.Save(0), 1);
  cDatabase fresh;
  for (uint32_t nCount : {0u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(nCount);
    WriteFileBytes(File(8), U32(896) + U32(nCount));
    cDatabase db;
    ASSERT_EQ(db.Load(), 1);
    EXPECT_EQ(ListBytes(db.m_vSound), ListBytes(fresh.m_vSound));
    db.m_vSound.resize(3);
    db.m_vSound[2].m_strName = "mem";
    ASSERT_EQ(db.Load(), 1);
    ASSERT_EQ(db.m_vSound.size(), 3u);
    EXPECT_EQ(db.m_vSound[2].m_strName, "mem");
  }
}

TEST_F(DatabaseTest, SaveOnlyOldRewritesOnlyOlderFiles) {
  cDatabase saved;
  Mark(saved, "old");
  ASSERT_EQ(saved.Save(0), 1);
  // Nothing is older: nothing is written.
  cDatabase db;
  Mark(db, "new");
  ASSERT_EQ(db.Save(1), 1);
  for (int i = 0; i < cDatabase::kFileCount; ++i) {
    cDatabase check;
    ASSERT_EQ(check.Load(), 1);
    EXPECT_EQ(Name0(check, i), "old" + std::to_string(i));
  }

  // Picture.dat of 895 is rewritten in the current layout; Bgm.dat, missing,
  // stays missing.
  WriteFileBytes(File(7), U32(895) + U32(1) + U32(1) + U32(0) + U32(2) + Str("p895") + Str(""));
  fs::remove(File(9));
  ASSERT_EQ(db.Save(1), 1);
  EXPECT_FALSE(fs::exists(File(9)));
  EXPECT_EQ(ReadFileBytes(File(7)), U32(896) + ListBytes(db.m_vPicture));
  WriteFileBytes(File(9), U32(896) + ListBytes(saved.m_vBgm));
  cDatabase check;
  ASSERT_EQ(check.Load(), 1);
  for (int i = 0; i < cDatabase::kFileCount; ++i) {
    EXPECT_EQ(Name0(check, i), (i == 7 ? "new" : "old") + std::to_string(i)) << i;
  }
}

// A file that cannot be written is reported and left as it was; the files
// after it are still written.
TEST_F(DatabaseTest, FailedSaveIsReported) {
  cDatabase saved;
  Mark(saved, "old");
  ASSERT_EQ(saved.Save(0), 1);
  const std::string oldAnime = ReadFileBytes(File(1));
  // A folder where the temporary file of Anime.dat would go.
  fs::create_directories(fs::path("data") / "database" / "Anime.dat.qvtmp");
  cDatabase db;
  Mark(db, "new");
  EXPECT_EQ(db.Save(0), 0);
  EXPECT_EQ(ReadFileBytes(File(1)), oldAnime);
  EXPECT_NE(ReadFileBytes("report.txt").find("data\\database\\Anime.dat の保存に失敗しました！"),
            std::string::npos);
  cDatabase check;
  ASSERT_EQ(check.Load(), 1);
  EXPECT_EQ(Name0(check, 1), "old1");
  EXPECT_EQ(Name0(check, 9), "new9");
  EXPECT_TRUE(qvtest::TakeShownBoxes().empty());

  // Without the database folder nothing can be written.
  fs::remove_all("data");
  EXPECT_EQ(db.Save(0), 0);
}

TEST_F(DatabaseTest, ValidateKeepsTheEffectListsSound) {
  cDatabase db;
  db.m_vCharaEffect[0].m_nKind = 5;
  db.m_vCharaEffect[1].m_nKind = 17;
  db.m_vScrEffect[0].m_nKind = 3;
  db.m_vScrEffect[1].m_nKind = 14;
  ASSERT_EQ(db.Save(0), 1);
  // Save wrote the validated lists; a file with bad kinds is mended on Load.
  WriteFileBytes(File(5), U32(896) + U32(3) + U32(2) + U32(5) + std::string(20, '\0') + U32(1) + Str("") +
                              U32(2) + U32(16) + std::string(20, '\0') + U32(1) + Str("") + U32(2) +
                              U32(0x80000000) + std::string(20, '\0') + U32(1) + Str(""));
  cDatabase back;
  ASSERT_EQ(back.Load(), 1);
  ASSERT_EQ(back.m_vCharaEffect.size(), 3u);
  EXPECT_EQ(back.m_vCharaEffect[0].m_nKind, 0u);
  EXPECT_EQ(back.m_vCharaEffect[1].m_nKind, 16u);
  EXPECT_EQ(back.m_vCharaEffect[2].m_nKind, 0u);
  ASSERT_EQ(back.m_vScrEffect.size(), 2u);
  EXPECT_EQ(back.m_vScrEffect[0].m_nKind, 0u);
  EXPECT_EQ(back.m_vScrEffect[1].m_nKind, 0u);

  // An empty list gets its entry 0 of kind 0.
  back.m_vCharaEffect.clear();
  back.m_vScrEffect.clear();
  back.Validate();
  ASSERT_EQ(back.m_vCharaEffect.size(), 1u);
  EXPECT_EQ(back.m_vCharaEffect[0].m_nKind, 0u);
  ASSERT_EQ(back.m_vScrEffect.size(), 1u);
  EXPECT_EQ(back.m_vScrEffect[0].m_nKind, 0u);
}

TEST_F(DatabaseTest, CarriageReturnsStrippedOnlyInTheGame) {
  cDatabase db;
  db.m_vAnimeSet[0].m_strName = "a\r\nb";
  db.m_vAnimeSet[0].m_vAnime[3].m_strName = "c\r";
  db.m_vBgm[1].m_strPath = "bgm\\\rx.ogg";
  ASSERT_EQ(db.Save(0), 1);
  cDatabase editor;
  ASSERT_EQ(editor.Load(), 1);
  EXPECT_EQ(editor.m_vAnimeSet[0].m_strName, "a\r\nb");
  EXPECT_EQ(editor.m_vAnimeSet[0].m_vAnime[3].m_strName, "c\r");
  cSerial::SetSerialVersion(896, 1);
  cDatabase game;
  ASSERT_EQ(game.Load(), 1);
  EXPECT_EQ(game.m_vAnimeSet[0].m_strName, "a\nb");
  EXPECT_EQ(game.m_vAnimeSet[0].m_vAnime[3].m_strName, "c");
  EXPECT_EQ(game.m_vBgm[1].m_strPath, "bgm\\x.ogg");
}

}  // namespace
