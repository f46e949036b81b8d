// The pickers in a dialog driven by real messages: a combo box filled with
// palette entry labels stores the entry index picked, and a sound picker
// plays each pick at once through the MCI player, plays nothing for entry
// 0 or an entry past the list, and tells "読み込み失敗！" for a sound
// that does not play; for combo boxes of 16-bit and of 32-bit values.
#include <gtest/gtest.h>
#include <windows.h>

#include "data_model/database.h"
#include "data_model/ed_block.h"
#include "framework/sound/mci_sound_win.h"
#include "framework/windows/db_pickers_win.h"
#include "tests/framework/sound/music_libs_win.h"
#include "tests/framework/windows/test_dlg_win.h"
#include "tests/support/platform_host.h"
#include "tests/support/temp_dir.h"

namespace {

using namespace qvtest;

// The control template's two combo boxes: a sound picker of 16-bit values
// (1120) and a block picker of 32-bit values (1121); a second dialog turns
// them round, so that both kinds of sound pickers are driven.
class PickerDlg : public ScriptDlg {
 public:
  PickerDlg(cWndList* pList, bool bIntSound)
      : ScriptDlg(9001, nullptr, kWndDialog, pList), m_bIntSound(bIntSound) {
    MakeDbNumNameList(m_vSoundLabels, g_Database.m_vSound, "なし", 0, 2, 0);
    m_vShort.Resize(1);
    m_vInt.Resize(1);
    if (bIntSound) {
      SetCtrlDesc<int>(m_vInt.Desc(0), 1120, &m_nSound, &m_vSoundLabels, 0);
      SetCtrlDesc<short>(m_vShort.Desc(0), 1121, &m_sBlock, &m_vBlockLabels, 1);
    } else {
      SetCtrlDesc<short>(m_vShort.Desc(0), 1120, &m_sSound, &m_vSoundLabels, 0);
      SetCtrlDesc<int>(m_vInt.Desc(0), 1121, &m_nBlock, &m_vBlockLabels, 1);
    }
  }
  LRESULT OnInitDialog(WPARAM wParam, LPARAM lParam) override {
    cDlg::OnInitDialog(wParam, lParam);
    CreateCtrls(this, m_vShort);
    CreateCtrls(this, m_vInt);
    if (m_bIntSound) {
      SetComboDataList(m_vShort, 1121, m_vBlockLabels, m_vBlocks);
    } else {
      SetComboDataList(m_vInt, 1121, m_vBlockLabels, m_vBlocks);
    }
    DataToCtrls();
    Ready();
    return 0;
  }
  // As the editor's dialogs do: every change of the sound pick plays it.
  void OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (!CommandFilter(wParam)) return;
    cDlg::OnCommand(wParam, lParam);
    if (LOWORD(wParam) == 1120 && HIWORD(wParam) == CBN_SELCHANGE) {
      vPlayed.push_back(m_bIntSound ? PlayPickedSound(m_hWnd, m_vInt, 1120)
                                    : PlayPickedSound(m_hWnd, m_vShort, 1120));
    }
    if (LOWORD(wParam) == 1000) {
      CtrlsToData();
      Close(1);
    }
  }

  bool m_bIntSound;
  std::vector<cEdBlock> m_vBlocks = std::vector<cEdBlock>(5);
  std::vector<std::string> m_vSoundLabels;
  std::vector<std::string> m_vBlockLabels;
  cCtrlSet<cCtrlCombo<short>> m_vShort;
  cCtrlSet<cCtrlCombo<int>> m_vInt;
  short m_sSound = 0;
  int m_nSound = 0;
  short m_sBlock = 1;
  int m_nBlock = 1;
  std::vector<int> vPlayed;
};

void Pick(HWND hDlg, int nId, int nPos) {
  HWND h = GetDlgItem(hDlg, nId);
  SendMessageA(h, CB_SETCURSEL, static_cast<WPARAM>(nPos), 0);
  SendMessageA(hDlg, WM_COMMAND, MAKEWPARAM(nId, CBN_SELCHANGE), reinterpret_cast<LPARAM>(h));
}

std::string ItemLabel(HWND hDlg, int nId, int nPos) {
  char szText[256] = {};
  SendMessageA(GetDlgItem(hDlg, nId), CB_GETLBTEXT, static_cast<WPARAM>(nPos),
               reinterpret_cast<LPARAM>(szText));
  return szText;
}

class DbPickersWinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CreateDirectoryA("wave", nullptr);
    for (const char* pName : {"free.wav", "Coin.wav"}) {
      ASSERT_TRUE(CopyFileA(SampleFile((std::string("wave/") + pName).c_str()).c_str(),
                            (std::string("wave\\") + pName).c_str(), FALSE));
    }
    saved_.swap(g_Database.m_vSound);
    g_Database.m_vSound.resize(3);
    g_Database.m_vSound[1].m_strName = "コイン";
    g_Database.m_vSound[1].m_strPath = "wave\\Coin.wav";
    g_Database.m_vSound[2].m_strName = "ない";
    g_Database.m_vSound[2].m_strPath = "wave\\gone.wav";
    g_MciSound.Init();
    const char* const paths[] = {"wave\\free.wav", nullptr};
    ASSERT_TRUE(g_MciSound.Open("waveaudio", paths));
    TakeShownBoxes();
    TakeCloseRequests();
  }
  void TearDown() override {
    g_MciSound.Term();
    saved_.swap(g_Database.m_vSound);
    cHook::Remove();
  }
  TempDir dir_;
  cWndList list_;
  std::vector<cSound> saved_;
};

TEST_F(DbPickersWinTest, PicksPlayAtOnceAndPaletteLabelsStoreTheEntry) {
  for (bool bIntSound : {false, true}) {
    SCOPED_TRACE(bIntSound ? "32-bit sound picker" : "16-bit sound picker");
    PickerDlg dlg(&list_, bIntSound);
    for (int i = 1; i < 5; ++i) dlg.m_vBlocks[static_cast<size_t>(i)].m_strName = "b" + std::to_string(i);
    std::vector<std::string> vBlockItems;
    std::vector<int> vPlaying;
    dlg.script = [&] {
      HWND h = dlg.m_hWnd;
      EXPECT_EQ(ItemLabel(h, 1120, 0), "なし");
      EXPECT_EQ(ItemLabel(h, 1120, 1), "01 コイン");
      for (int i = 0; i < 4; ++i) vBlockItems.push_back(ItemLabel(h, 1121, i));
      Pick(h, 1120, 1);
      vPlaying.push_back(g_MciSound.PlayingSlot());
      Pick(h, 1120, 0);
      Pick(h, 1120, 2);  // its file is missing
      vPlaying.push_back(g_MciSound.PlayingSlot());
      Pick(h, 1121, 2);
      Click(h, 1000);
    };
    EXPECT_EQ(dlg.DoModal(0), 1);
    EXPECT_EQ(vBlockItems, (std::vector<std::string>{"001 b1", "002 b2", "003 b3", "004 b4"}));
    EXPECT_EQ(dlg.vPlayed, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(vPlaying, (std::vector<int>{0, -1}));
    std::vector<ShownBox> boxes = TakeShownBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "読み込み失敗！");
    // Position 2 of the palette picker is entry 3.
    EXPECT_EQ(bIntSound ? dlg.m_sBlock : dlg.m_nBlock, 3);
  }
  EXPECT_EQ(TakeCloseRequests(), 0);
}

// An entry past the Sound list (the list changed under the picker) plays
// nothing and tells nothing.
TEST_F(DbPickersWinTest, AnEntryPastTheListPlaysNothing) {
  PickerDlg dlg(&list_, false);
  dlg.script = [&] {
    g_Database.m_vSound.resize(2);
    Pick(dlg.m_hWnd, 1120, 2);
    Click(dlg.m_hWnd, 1001);
  };
  dlg.DoModal(0);
  EXPECT_EQ(dlg.vPlayed, (std::vector<int>{0}));
  EXPECT_TRUE(TakeShownBoxes().empty());
}

}  // namespace
