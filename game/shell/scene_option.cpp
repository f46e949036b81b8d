/*
 * Runs the options screen as a fade in, one working phase and a fade out. Enter puts the stored
 * options in range, lists the enabled commands and draws the whole screen into an offscreen
 * window; each frame copies that window to the back buffer and lays the cursors over it. Main
 * switches on m_nValue between choosing a row and changing its value. A change writes straight
 * into g_GameOption through m_pValue, so the window has to be drawn again after it. Leave brings
 * the music in line with its switch and saves the options.
 */
#include "game/shell/scene_option.h"

#include <algorithm>
#include <new>
#include <string>

#include "base/mb_text.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/system_data.h"
#include "framework/windows/menu_cursor.h"
#include "game/graphics/draw_sink.h"
#include "game/graphics/offscreen_table.h"
#include "game/objects/input.h"
#include "game/objects/input_source.h"
#include "game/records/game_option.h"
#include "game/shell/flash_colors.h"
#include "game/shell/menu_host.h"
#include "game/shell/menu_scene.h"
#include "game/shell/palette_variant.h"
#include "game/shell/scene_fade.h"
#include "game/shell/scene_menu.h"
#include "game/shell/scene_mgr.h"
#include "game/shell/sound_requests.h"

namespace {

// These numbers follow the list given to SetPhases: the fade in comes before it and leaving after
// it. A phase added to that list shifts kOptionPhaseLeave.
enum : int32_t { kOptionPhaseFadeIn = 0, kOptionPhaseMain, kOptionPhaseLeave };
enum : int32_t { kStepEnter = 0, kStepChoose, kStepChange };

const int kOptionSheets[] = {kOffScreenAccessory, kOffScreenWindow};
const int kOptionSheetCount = static_cast<int>(sizeof(kOptionSheets) / sizeof(kOptionSheets[0]));

const int kRowTop = 96;
const int kOptionRow = 16;
const int kCursorX = 48;
const int kCaptionX = 64;
const int kValueX = 208;
const int kValueCursorX = 192;

// The select scene's board is SceneSurface(0) as well, so Enter releases the surface before it
// creates its own.
const cSurfaceRef kOptionWindow = SceneSurface(0);

// The numbers of kinds 0 to 3 and their largest values.
uint32_t* NumberOf(int nKind) {
  cGameOption& o = g_GameOption;
  switch (nKind) {
    case cGameOption::kEntryPalVariation:
      return &o.m_nPalVariation;
    case cGameOption::kEntryMusic:
      return &o.m_bMusic;
    case cGameOption::kEntryVolume:
      return &o.m_nVolume;
    case cGameOption::kEntryRankMode:
      return &o.m_nRankMode;
    // The ranking name is text and has no number. Callers that dereference the result must keep to
    // kinds up to kEntryRankMode.
    default:
      return nullptr;
  }
}

// The table is indexed by kind without a check, so its order must be that of the kinds. Its
// entries are counts: a count of 4 gives 3 as the largest value.
int32_t MaxOf(int nKind) {
  static const uint32_t kRange[] = {cGameOption::kPalVariations, cGameOption::kMusicValues,
                                    cGameOption::kVolumeSteps, cGameOption::kRankModes};
  return static_cast<int32_t>(kRange[nKind]) - 1;
}

// A damaged file may hold anything: every number is held to its range.
void HoldOptionsInRange() {
  for (int nKind = 0; nKind <= cGameOption::kEntryRankMode; ++nKind) {
    uint32_t& n = *NumberOf(nKind);
    // The comparison is unsigned, so a stored 0xFFFFFFFF counts as too large and becomes the
    // maximum, not as -1.
    n = std::min<uint32_t>(n, static_cast<uint32_t>(MaxOf(nKind)));
  }
}

std::string ValueText(int nKind) {
  const cGameOption& o = g_GameOption;
  switch (nKind) {
    case cGameOption::kEntryPalVariation:
    case cGameOption::kEntryVolume:
      return std::to_string(*NumberOf(nKind));
    case cGameOption::kEntryMusic:
      return o.m_bMusic ? "ON" : "OFF";
    case cGameOption::kEntryRankMode: {
      const std::vector<std::string>& v = g_SystemData.m_strRankKind;
      // The names come from the system data and may be fewer than the modes. A mode without a name
      // gives empty text, and DrawWindow then leaves the value out.
      return o.m_nRankMode < v.size() ? v[o.m_nRankMode] : std::string();
    }
    default:
      return std::string();
  }
}

}  // namespace

cScene* NewSceneOption() {
  return new (std::nothrow) cSceneOption();
}

cSceneOption::cSceneOption() {
  SetPhases<cSceneOption>({&cSceneOption::Main});
}

cSceneOption::~cSceneOption() {
  MenuHost().ReleaseOffScreens(kOptionSheets, kOptionSheetCount);
  DrawSink().ReleaseSurface(kOptionWindow);
}

void cSceneOption::Enter() {
  ResetFades();
  PlayScreenMusic(3);
  if (!MenuHost().LoadOffScreens(kOptionSheets, kOptionSheetCount)) MenuHost().PostClose();
  g_MenuCursor.Reset();
  HoldOptionsInRange();

  const std::vector<int> vList = EnabledCommandList(g_SystemData.m_vOptionMenu, kMaxEntries);
  m_nEntries = static_cast<int32_t>(vList.size());
  // std::copy does not check the room in m_nEntry, so the list must stay within the kMaxEntries
  // passed above.
  std::copy(vList.begin(), vList.end(), m_nEntry);

  cDrawSink& sink = DrawSink();
  sink.ReleaseSurface(kOptionWindow);
  m_bWindow = 0;
  // Without the surface m_bWindow stays 0, which keeps DrawWindow and Draw off it until the
  // requested close takes effect.
  if (sink.CreateSurface(kOptionWindow, 640, 480, 0)) {
    m_bWindow = 1;
    DrawWindow();
  } else {
    MenuHost().PostClose();
  }
  m_nValue = kStepEnter;
}

void cSceneOption::DrawWindow() {
  if (!m_bWindow) return;
  cDrawSink& sink = DrawSink();
  sink.DrawFrame(kOptionWindow, kFont32, 1, 1, 638, 478);
  const std::string& strCaption = CommandCaption(g_SystemData.m_vTitleMenu, kTitleOptions);
  // Letters are 32 wide, so a caption of 5 takes 160 and starts at 320 - 80 = 240.
  sink.DrawString(kOptionWindow, kFont32, 320 - CountMbChars(strCaption) * 32 / 2, 32, strCaption);
  for (int i = 0; i < m_nEntries; ++i) {
    const int nKind = m_nEntry[i];
    // MoveListCursor gets the same top and step in Choose, which keeps the cursor level with the
    // text: row 3 is at 96 + 48 = 144.
    const int y = kRowTop + kOptionRow * i;
    sink.DrawString(kOptionWindow, kFont16, kCaptionX, y, CommandCaption(g_SystemData.m_vOptionMenu, nKind));
    if (nKind == cGameOption::kEntryRankName) {
      // The name's letters show as letters, not as the font's pictures.
      const std::string& strName = g_GameOption.m_strRankName;
      if (g_SystemData.m_bSymbol)
        sink.DrawPlainText(kOptionWindow, kFont16, kValueX, y, strName);
      else
        sink.DrawString(kOptionWindow, kFont16, kValueX, y, strName);
      continue;
    }
    const std::string strValue = ValueText(nKind);
    if (!strValue.empty()) sink.DrawString(kOptionWindow, kFont16, kValueX, y, strValue);
  }
}

void cSceneOption::Draw() {
  cDrawSink& sink = DrawSink();
  if (m_bWindow) {
    // A lost surface no longer holds its picture, so it is drawn again before it is copied.
    if (sink.TakeLost(kOptionWindow)) DrawWindow();
    sink.Blt(BackBufferSurface(), 0, 0, 640, 480, kOptionWindow, 0, 0, 0);
  }
  UpdateFlashColors();
}

void cSceneOption::FadeIn() {
  if (PaletteDisplay()) DrawWindow();
  Draw();
  if (FadeInStep(g_SceneMgr.m_nFadeSteps)) m_nPhase = kOptionPhaseMain;
}

void cSceneOption::Main() {
  // The first frame after the fade sets up a fresh cursor and goes on to Choose at once, so no
  // frame is left without drawing.
  if (m_nValue == kStepEnter) {
    *g_MenuCursor.m_pTop = cCursorRec();
    m_nValue = kStepChoose;
  }
  if (m_nValue == kStepChoose) {
    Choose();
  } else if (m_nValue == kStepChange) {
    Change();
  }
}

// Names the next scene and ends the working phase; the fade, the music and the saving are left to
// Leave.
void cSceneOption::Close() {
  g_SceneMgr.m_nNext = kSceneMenu;
  m_nValue = kStepEnter;
  m_nPhase = kOptionPhaseLeave;
}

void cSceneOption::Choose() {
  const cInput& input = MoveListCursor(kCursorX, kRowTop, kOptionRow, m_nEntries);
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    const int nKind = CursorCommand(m_nEntry, m_nEntries);
    // Numbers are changed in place, with m_nSaved kept for a cancel. Push lays a new cursor level
    // over the list, so the chosen row stays readable through m_pBelow.
    if (nKind <= cGameOption::kEntryRankMode) {
      m_nKind = nKind;
      m_pValue = NumberOf(nKind);
      m_nMin = 0;
      m_nMax = MaxOf(nKind);
      m_nSaved = static_cast<int32_t>(*m_pValue);
      g_MenuCursor.Push(0);
      m_nValue = kStepChange;
      DrawWithCursor();
      return;
    }
    if (nKind == cGameOption::kEntryRankName) {
      MenuHost().RequestNameEntry();
      // The row shows m_strRankName, so the window is drawn again to pick up a new name.
      DrawWindow();
    } else {
      Close();
      return;
    }
  } else if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    Close();
    return;
  }
  DrawWithCursor();
}

void cSceneOption::Change() {
  if (m_pValue == nullptr) {
    m_nValue = kStepChoose;
    return;
  }
  cInput& input = PlayerInput(g_vInput);
  int32_t n = static_cast<int32_t>(*m_pValue);
  const int32_t nOld = n;
  if (input.m_wDir & cMenuCursor::kUp) ++n;
  if (input.m_wDir & cMenuCursor::kDown) --n;
  // The value wraps at both ends. With a range of 0 to 3, up from 3 gives 4 and then 0, while down
  // from 0 gives -1 and then 3; the signed copy makes the -1 possible.
  if (n < m_nMin) n = m_nMax;
  if (n > m_nMax) n = m_nMin;
  // Only a real change is applied, which spares loading the palette again in each frame. In a
  // range of one value the wrap returns the old number and nothing happens.
  if (n != nOld) {
    *m_pValue = static_cast<uint32_t>(n);
    Apply(m_nKind);
    DrawWindow();
  }
  PlayCursorSound(input.m_wDir, 2);
  // Deciding has nothing to write, since each step is already in g_GameOption. Cancelling must put
  // m_nSaved back and apply it again, because the palette or the volume has followed the steps.
  if (input.m_wButton & kButtonDecide) {
    PlaySE(kSeDecide);
    g_MenuCursor.Pop(cMenuCursor::kPopKeep);
    m_nValue = kStepChoose;
  } else if (input.m_wButton & kButtonCancel) {
    PlaySE(kSeCancel);
    *m_pValue = static_cast<uint32_t>(m_nSaved);
    Apply(m_nKind);
    g_MenuCursor.Pop(cMenuCursor::kPopKeep);
    m_nValue = kStepChoose;
    DrawWindow();
  }
  DrawWithCursor();
}

void cSceneOption::DrawWithCursor() {
  Draw();
  cDrawSink& sink = DrawSink();
  const cSurfaceRef sheet = OffScreenSurface(kOffScreenAccessory);
  if (m_nValue == kStepChange && g_MenuCursor.m_pBelow != nullptr) {
    // The chosen row is the level below; the value has its own cursor.
    const cCursorRec& row = *g_MenuCursor.m_pBelow;
    sink.Blt(BackBufferSurface(), row.nX, row.nY, 16, 16, sheet, 80, 0, 1);
    sink.Blt(BackBufferSurface(), kValueCursorX, row.nY, 16, 16, sheet, 64, 0, 1);
    return;
  }
  const cCursorRec& at = *g_MenuCursor.m_pTop;
  sink.Blt(BackBufferSurface(), at.nX, at.nY, 16, 16, sheet, 64, 0, 1);
}

// The music switch has no case here: Leave acts on it once, after the fade out.
void cSceneOption::Apply(int nKind) {
  switch (nKind) {
    case cGameOption::kEntryPalVariation:
      LoadPaletteVariant(static_cast<int>(g_GameOption.m_nPalVariation));
      break;
    case cGameOption::kEntryVolume:
      MenuHost().SetSoundVolume(VolumeAttenuation(static_cast<int>(g_GameOption.m_nVolume)));
      break;
    default:
      break;
  }
}

void cSceneOption::Leave() {
  // The fade takes several frames; what follows must run only once, when it is done.
  if (!FadeOutAndClear()) return;
  cMenuHost& host = MenuHost();
  const bool bActive = host.MusicActive();
  const bool bMusic = g_GameOption.m_bMusic != 0;
  // If the music already matches the switch it plays on untouched. Otherwise it is shut down in
  // both directions, and started again only when switched on.
  if (bActive != bMusic) {
    host.MusicTerm();
    if (bMusic) host.MusicInit();
    // The next screen asks for its music anew.
    g_SceneMgr.m_nBgmIndex = 0;
  }
  const char* pPath = g_DataPath[kPathOption];
  // A failed save is reported but does not hold the player here; the new options still stand in
  // memory.
  if (!g_GameOption.Save(pPath)) ReportErr("%s の保存に失敗しました！", pPath);
  HandOverScene(kSceneOption);
}
