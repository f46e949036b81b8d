// The database window opened by the stage editor window's command on a
// fresh copy of the sample project, its pages driven by real messages, the
// database files read back.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/data_editors/anime_pattern_dlg_win.h"
#include "tests/editor/data_editors/database_fixture_win.h"

namespace qvtest {

namespace {

// The project's only anime set, its sample (the set's, on "立ち") drawn
// from sheet nKind, graphic wNo, start cell wCell.
cAnimeSet& OnlySet(uint8_t nKind, uint16_t wNo, uint16_t wCell) {
  g_Database.m_vAnimeSet.assign(1, cAnimeSet());
  cAnime& stand = g_Database.m_vAnimeSet[0].m_vAnime[0];
  stand.m_bySampleKind = nKind;
  stand.m_wSampleNo = wNo;
  stand.m_wSampleCell = wCell;
  return g_Database.m_vAnimeSet[0];
}

}  // namespace

// Cancel after editing both pages leaves the project's lists and the files
// as they were; the stage editor is back, the music preview stopped once.
TEST_F(DatabaseDlgTest, CancelCommitsNothing) {
  const std::vector<std::string> vBefore = Snapshot();
  const std::vector<std::string> vFiles = FileBytes();
  std::string strTitle;
  harness_.On(
      kIddAnimePage,
      DlgScript().SetText(1002, "Changed").Click(1066).SelectCombo(1254, 3).SheetButton(PSBTN_CANCEL));
  Run(DlgScript()
          .Then([&](const DlgView& v) {
            char szTitle[64] = {};
            GetWindowTextA(GetParent(v.Dlg()), szTitle, sizeof szTitle);
            strTitle = szTitle;
            EXPECT_FALSE(IsWindowEnabled(g_pStageEditWnd->m_hWnd));
          })
          .SetText(1002, "Renamed")
          .SetText(1201, "7")
          .Click(1066)
          .SheetPage(1));
  EXPECT_EQ(strTitle, "データベース");
  EXPECT_EQ(Snapshot(), vBefore);
  EXPECT_EQ(FileBytes(), vFiles);
  EXPECT_EQ(preview_.m_nStops, 1);
}

// OK without a change writes the ten database files and the world map,
// which read back as the project holds them.
TEST_F(DatabaseDlgTest, OkWritesEveryFile) {
  const std::vector<std::string> vBefore = Snapshot();
  Run(DlgScript()
          .Then([](const DlgView&) {
            for (const std::string& s : Files()) EXPECT_TRUE(DeleteFileA(s.c_str())) << s;
          })
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(FileBytes(), Snapshot());
  EXPECT_EQ(Snapshot(), vBefore);
}

// Empty lists get one anime set and two animations before anything is
// shown; Cancel keeps them.
TEST_F(DatabaseDlgTest, EmptyListsGetDefaultEntries) {
  g_Database.m_vAnimeSet.clear();
  g_Database.m_vAnime.clear();
  std::vector<std::string> vSetRows;
  Run(DlgScript().Then([&](const DlgView& v) { vSetRows = v.ListRows(1159); }).SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(g_Database.m_vAnimeSet.size(), 1u);
  EXPECT_EQ(g_Database.m_vAnime.size(), 2u);
  ASSERT_EQ(vSetRows.size(), 2u);  // the entry and the end row
}

// The list commands on the anime page: the count counts shown entries,
// entry 0 untouched; clearing resets in place; the end row clears nothing;
// new beyond the most entries adds nothing.
TEST_F(DatabaseDlgTest, AnimeListCommands) {
  g_Database.m_vAnime.resize(4);
  g_Database.m_vAnime[0].m_strName = "zero";
  for (size_t i = 1; i < 4; ++i) g_Database.m_vAnime[i].m_strName = "a" + std::to_string(i);
  Count("5");
  Count("999");
  DlgScript page2;
  page2.Click(11071)
      .SelectRows(1160, {1})
      .Click(1056)
      .SelectRows(1160, {5})  // the end row
      .Click(1056)
      .Then([](const DlgView& v) {
        const std::vector<std::string> vRows = v.ListRows(1160);
        ASSERT_EQ(vRows.size(), 6u);
        EXPECT_NE(vRows[0].find("a1"), std::string::npos);
        EXPECT_EQ(vRows[1].find("a2"), std::string::npos);
        EXPECT_NE(vRows[2].find("a3"), std::string::npos);
      })
      .Click(11071)
      .Click(1066)
      .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1160).size(), 1000u); })
      .SheetButton(PSBTN_OK);
  harness_.On(kIddAnimePage, std::move(page2));
  Run(DlgScript().SheetPage(1));
  ASSERT_EQ(g_Database.m_vAnime.size(), 1000u);
  EXPECT_EQ(g_Database.m_vAnime[0].m_strName, "zero");
  EXPECT_EQ(g_Database.m_vAnime[1].m_strName, "a1");
  EXPECT_EQ(g_Database.m_vAnime[2].m_strName, "");
  EXPECT_EQ(g_Database.m_vAnime[3].m_strName, "a3");
}

// The sample ranges by the sheet: "ショット" without a start cell,
// "専用bmp" numbered by the special bitmaps without the picker, the start
// cell brought into the character sheet's range.
TEST_F(DatabaseDlgTest, SampleRanges) {
  g_Database.m_vBmp_CharaExc.resize(4);
  g_Database.m_vAnime.resize(2);
  g_Database.m_vAnime[1].m_bySampleKind = 4;
  g_Database.m_vAnime[1].m_wSampleCell = 200;
  g_Database.m_vAnime[1].m_wSampleNo = 3;
  DlgScript page2;
  page2
      .Then([](const DlgView& v) {
        EXPECT_EQ(v.Text(1038), "200");
        EXPECT_FALSE(v.Enabled(1446));
        EXPECT_TRUE(v.Enabled(1038));
      })
      .SetText(1036, "9")
      .Then([](const DlgView& v) { EXPECT_EQ(v.Text(1036), "3"); })
      .SelectCombo(1254, 1)
      .Then([](const DlgView& v) {
        EXPECT_EQ(v.Text(1038), "19");
        EXPECT_TRUE(v.Enabled(1446));
      })
      .SelectCombo(1254, 3)
      .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1038)); })
      .SelectCombo(1254, 1)
      .SheetButton(PSBTN_OK);
  harness_.On(kIddAnimePage, std::move(page2));
  Run(DlgScript().SheetPage(1));
  EXPECT_EQ(g_Database.m_vAnime[1].m_bySampleKind, 1);
  EXPECT_EQ(g_Database.m_vAnime[1].m_wSampleCell, 19);
}

// A set read with two animations shows four rows; one with six keeps the
// fifth and sixth through OK.
TEST_F(DatabaseDlgTest, ShortAndLongSets) {
  g_Database.m_vAnimeSet.assign(2, cAnimeSet());
  g_Database.m_vAnimeSet[0].m_vAnime.resize(2);
  g_Database.m_vAnimeSet[1].m_vAnime.resize(6);
  g_Database.m_vAnimeSet[1].m_vAnime[4].m_strName = "five";
  g_Database.m_vAnimeSet[1].m_vAnime[5].m_vFrame.resize(3);
  const cAnimeSet six = g_Database.m_vAnimeSet[1];
  std::vector<std::string> vRows0, vRows1;
  Run(DlgScript()
          .Then([&](const DlgView& v) { vRows0 = v.ListRows(1160); })
          .SelectRows(1159, {1})
          .Then([&](const DlgView& v) { vRows1 = v.ListRows(1160); })
          .SetText(1002, "six")
          .SheetButton(PSBTN_OK));
  EXPECT_EQ(vRows0, (std::vector<std::string>{"立ち ×1", "立ち移動 ×1", "飛行 ×1", "飛行移動 ×1"}));
  EXPECT_EQ(vRows1.size(), 4u);
  ASSERT_EQ(g_Database.m_vAnimeSet[1].m_vAnime.size(), 6u);
  EXPECT_EQ(g_Database.m_vAnimeSet[1].m_strName, "six");
  EXPECT_EQ(ListBytes(std::vector<cAnime>(g_Database.m_vAnimeSet[1].m_vAnime.begin() + 4,
                                          g_Database.m_vAnimeSet[1].m_vAnime.end())),
            ListBytes(std::vector<cAnime>(six.m_vAnime.begin() + 4, six.m_vAnime.end())));
}

// A file that cannot be written: the box names it, the window stays and
// the other files are written; once it can be written a second OK closes.
TEST_F(DatabaseDlgTest, FailedSaveKeepsTheWindowOpen) {
  const std::string strSet = cDatabase::FilePath(0);
  std::vector<std::string> vBoxes;
  Run(DlgScript()
          .Then([&](const DlgView&) {
            for (const std::string& s : Files()) DeleteFileA(s.c_str());
            ASSERT_TRUE(CreateDirectoryA(strSet.c_str(), nullptr));
          })
          .SetText(1002, "Kept")
          .SheetButton(PSBTN_OK)
          .Then([&](const DlgView& v) {
            vBoxes = Boxes();
            EXPECT_TRUE(IsWindow(v.Dlg()));
            for (const std::string& s : Files()) {
              if (s != strSet) {
                EXPECT_NE(GetFileAttributesA(s.c_str()), INVALID_FILE_ATTRIBUTES) << s;
              }
            }
            EXPECT_TRUE(RemoveDirectoryA(strSet.c_str()));
          })
          .SheetButton(PSBTN_OK));
  ASSERT_EQ(vBoxes.size(), 1u);
  EXPECT_EQ(vBoxes[0], "データベースの保存に失敗しました！\n" + strSet);
  std::vector<cAnimeSet> v;
  ASSERT_EQ(LoadVector(v, strSet.c_str()), 1);
  EXPECT_EQ(v[0].m_strName, "Kept");
}

// After the box, Cancel closes with the edits in memory and the folder
// left as it was.
TEST_F(DatabaseDlgTest, CancelAfterAFailedSave) {
  const std::string strSet = cDatabase::FilePath(0);
  Run(DlgScript()
          .Then([&](const DlgView&) {
            DeleteFileA(strSet.c_str());
            ASSERT_TRUE(CreateDirectoryA(strSet.c_str(), nullptr));
          })
          .SetText(1002, "InMemory")
          .SheetButton(PSBTN_OK)
          .Then([](const DlgView&) { EXPECT_EQ(Boxes().size(), 1u); })
          .SheetButton(PSBTN_CANCEL));
  EXPECT_EQ(g_Database.m_vAnimeSet[0].m_strName, "InMemory");
  EXPECT_EQ(GetFileAttributesA(strSet.c_str()) & FILE_ATTRIBUTE_DIRECTORY, FILE_ATTRIBUTE_DIRECTORY);
  EXPECT_EQ(preview_.m_nStops, 1);
  RemoveDirectoryA(strSet.c_str());
}

// The pattern dialog from the anime page: the command flag offered, the
// rows as frame-time, two rows deleted at once, the last one kept; OK
// writes the frames.
TEST_F(DatabaseDlgTest, PatternDialogFromTheAnimePage) {
  g_Database.m_vAnime.resize(2);
  g_Database.m_vAnime[1].m_vFrame.assign(3, cAnimeFrame());
  harness_.On(kIddAnimePattern,
              DlgScript()
                  .Then([](const DlgView& v) { EXPECT_TRUE(v.Enabled(1201)); })
                  .SelectRows(1206, {0})
                  .SetText(1202, "3")
                  .SetText(1204, "5")
                  .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1206)[0], "3-5"); })
                  .Click(1201)
                  .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1206)[0], "実行 3-5"); })
                  .SelectRows(1206, {1, 2})
                  .Click(1067)
                  .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1206).size(), 2u); })
                  .SelectRows(1206, {0})
                  .Click(1067)
                  .Then([](const DlgView& v) { EXPECT_EQ(v.ListRows(1206).size(), 2u); })
                  .Ok());
  harness_.On(kIddAnimePage, DlgScript().Click(1226).SheetButton(PSBTN_OK));
  Run(DlgScript().SheetPage(1));
  ASSERT_EQ(g_Database.m_vAnime[1].m_vFrame.size(), 1u);
  EXPECT_EQ(g_Database.m_vAnime[1].m_vFrame[0].m_nCell, 3u);
  EXPECT_EQ(g_Database.m_vAnime[1].m_vFrame[0].m_nTime, 5u);
  EXPECT_EQ(g_Database.m_vAnime[1].m_vFrame[0].m_bRunCmd, 1u);
}

// From the set page: no command flag; Cancel after inserts and deletes
// leaves the frames, but the set's sample settings went into "飛行".
TEST_F(DatabaseDlgTest, PatternDialogFromTheSetPage) {
  cAnimeSet& set = OnlySet(2, 7, 0);
  set.m_vAnime[2].m_vFrame.assign(2, cAnimeFrame());
  const std::string strFrames = ListBytes(set.m_vAnime[2].m_vFrame);
  harness_.On(kIddAnimePattern, DlgScript()
                                    .Then([](const DlgView& v) { EXPECT_FALSE(v.Enabled(1201)); })
                                    .Click(1066)
                                    .Click(1066)
                                    .SelectRows(1206, {0})
                                    .Click(1067)
                                    .Cancel());
  Run(DlgScript().SelectRows(1160, {2}).Click(1067).SheetButton(PSBTN_OK));
  const cAnime& fly = g_Database.m_vAnimeSet[0].m_vAnime[2];
  EXPECT_EQ(ListBytes(fly.m_vFrame), strFrames);
  EXPECT_EQ(fly.m_bySampleKind, 2);
  EXPECT_EQ(fly.m_wSampleNo, 7);
}

// The set page's sample of a flying slot is drawn its flying offset on.
TEST_F(DatabaseDlgTest, FlyingSlotsDrawnWithTheFlyingOffset) {
  OnlySet(1, 1, 0).m_nFlyShift = 1;
  std::vector<uint32_t> vStand, vFly, vFlyNoShift;
  Run(DlgScript()
          .SelectRows(1160, {0})
          .Then([&](const DlgView& v) { vStand = Picture(v); })
          .SelectRows(1160, {2})
          .Then([&](const DlgView& v) { vFly = Picture(v); })
          .SetText(1201, "0")
          .Then([&](const DlgView& v) { vFlyNoShift = Picture(v); })
          .SheetButton(PSBTN_CANCEL));
  EXPECT_FALSE(Black(vStand));
  EXPECT_NE(vFly, vStand);
  EXPECT_EQ(vFlyNoShift, vStand);
}

// The pattern dialog's preview from the "飛行" row shows the cell typed,
// counted from the start cell and moved by the set's flying offset: the
// picture the set page shows for a standing frame that many cells on.
TEST_F(DatabaseDlgTest, PatternPreviewShowsTheTypedCell) {
  cAnimeSet& set = OnlySet(1, 1, 1);
  set.m_nFlyShift = 2;
  set.m_vAnime[0].m_vFrame.assign(1, cAnimeFrame());
  set.m_vAnime[0].m_vFrame[0].m_nCell = 3 + 2;
  std::vector<uint32_t> vStandFive, vTypedZero, vTypedThree;
  harness_.On(kIddAnimePattern, DlgScript()
                                    .Then([&](const DlgView& v) { vTypedZero = Picture(v); })
                                    .SetText(1202, "3")
                                    .Then([&](const DlgView& v) { vTypedThree = Picture(v); })
                                    .Cancel());
  Run(DlgScript()
          .SelectRows(1160, {0})
          .Then([&](const DlgView& v) { vStandFive = Picture(v); })
          .SelectRows(1160, {2})
          .Click(1067)
          .SheetButton(PSBTN_CANCEL));
  EXPECT_FALSE(Black(vStandFive));
  EXPECT_EQ(vTypedThree, vStandFive);
  EXPECT_NE(vTypedZero, vTypedThree);
}

// An animation read without frames shows its start cell, as one whose
// only frame is cell 0 does, and stepping it reports nothing.
TEST_F(DatabaseDlgTest, AnimationWithoutFramesShowsItsStartCell) {
  g_Database.m_vAnime.assign(3, cAnime());
  for (cAnime& a : g_Database.m_vAnime) {
    a.m_bySampleKind = 1;
    a.m_wSampleNo = 1;
    a.m_wSampleCell = 4;
  }
  g_Database.m_vAnime[1].m_vFrame.clear();
  g_Database.m_vAnime[2].m_vFrame.assign(1, cAnimeFrame());
  std::string strReport;
  std::vector<uint32_t> vEmpty, vCellZero;
  DlgScript page2;
  page2.SelectRows(1160, {0})
      .Then([&](const DlgView& v) {
        strReport = editor_.Report();
        for (int i = 0; i < 130; ++i) IdleStep();
        vEmpty = Picture(v);
        EXPECT_EQ(editor_.Report(), strReport);
      })
      .SelectRows(1160, {1})
      .Then([&](const DlgView& v) {
        IdleStep();
        vCellZero = Picture(v);
      })
      .SheetButton(PSBTN_CANCEL);
  harness_.On(kIddAnimePage, std::move(page2));
  Run(DlgScript().SheetPage(1));
  EXPECT_FALSE(Black(vEmpty));
  EXPECT_EQ(vEmpty, vCellZero);
  EXPECT_TRUE(g_Database.m_vAnime[1].m_vFrame.empty());
}

}  // namespace qvtest
