/*
 * Builds a complete project folder on disk, and separately renders the music as WAV files for an
 * encoder. WriteSampleProject clears the old folder, makes the subfolders, writes the templates,
 * fills the shared data objects with the sample game and then runs the writers one after another.
 * The writers share one cFolderWriter and return false at their first failure, which ends the
 * chain and lets Failed() supply the path to report. Stages pass through the global g_Stage one at
 * a time, while pictures and sounds are generated in memory just before they are written.
 */
#include "tools/sample_project/sample_project.h"

#include <functional>

#include "base/platform.h"
#include "base/report.h"
#include "data_model/data_path.h"
#include "data_model/ed_stage.h"
#include "data_model/edit_config.h"
#include "data_model/serial.h"
#include "data_model/system_data.h"
#include "tools/default_data/default_template.h"
#include "tools/default_data/folder_writer.h"
#include "tools/sample_project/bmp_file.h"
#include "tools/sample_project/music.h"
#include "tools/sample_project/project_palette.h"
#include "tools/sample_project/sample_game.h"
#include "tools/sample_project/sheets.h"
#include "tools/sample_project/sound_synth.h"

const char* const kSampleFolder = "sample";

namespace {

// The 8-bit palette variations the options offer, each with its table.
const int kVariations = 24;
// The rate of the renderings the music encoder reads.
const int kMusicRate = 22050;

// Made under the project root before any writer runs. The picture, sound, music and stage paths
// used below lie in these folders or in their parent bmp, so a path in a new folder needs an entry
// here too.
const char* const kFolders[] = {"bmp\\plt",      "bmp\\hbt",       "bmp\\back", "bmp\\effect", "bmp\\picture",
                                "bmp\\chara_sp", "bmp\\sword",     "wave",      "bgm",         "e_bmp",
                                "e_data",        "data\\database", "data\\lumd"};

// A path relative to the project root and the function that draws its picture. Keeping the
// function instead of a finished canvas means a picture is drawn only when WritePictures reaches
// it.
struct cPictureFile {
  const char* pPath;
  std::function<cCanvas()> draw;
};

// Drawing functions that take an argument are wrapped in lambdas, because draw is called without
// one.
std::vector<cPictureFile> PictureFiles() {
  std::vector<cPictureFile> v = {
      {"bmp\\plt\\Palette.bmp", DrawPalettePicture},
      {"bmp\\plt\\Palette2.bmp", DrawPalettePicture},
      {"bmp\\Debug.bmp", DrawDebugSheet},
      {"bmp\\Block.bmp", DrawBlockSheet},
      {"bmp\\Shot.bmp", DrawShotSheet},
      {"bmp\\Item.bmp", DrawItemSheet},
      {"bmp\\Item_Mini.bmp", DrawItemMiniSheet},
      {"bmp\\Mark.bmp", DrawMarkSheet},
      {"bmp\\Loading.bmp", DrawLoadingPicture},
      {"bmp\\Window.bmp", DrawWindowPicture},
      {"bmp\\StatusWindow.bmp", DrawStatusWindow},
      {"bmp\\Title.bmp", DrawTitlePicture},
      {"bmp\\GameMode.bmp", DrawGameModePicture},
      {"bmp\\Accessory.bmp", DrawAccessorySheet},
      {"bmp\\Symbol.bmp", DrawSymbolSheet},
      {"bmp\\Word.bmp", DrawWordSheet},
      {"bmp\\WorldMapChip.bmp", DrawWorldMapChipSheet},
      {"bmp\\WorldEvent.bmp", DrawWorldEventSheet},
      {"bmp\\WorldBack.bmp", DrawWorldBack},
      {"bmp\\back\\Sky.bmp", DrawSkyBack},
      {"bmp\\back\\Hills.bmp", DrawHillsBack},
      {"bmp\\effect\\Explosion.bmp", [] { return DrawEffectSheet(1); }},
      {"bmp\\effect\\Spark.bmp", [] { return DrawEffectSheet(2); }},
      {"bmp\\picture\\Sign.bmp", DrawSignPicture},
      {"bmp\\chara_sp\\Golem.bmp", DrawGiantSheet},
      {"bmp\\sword\\SlashL.bmp", [] { return DrawSwordSheet(false); }},
      {"bmp\\sword\\SlashR.bmp", [] { return DrawSwordSheet(true); }},
      {"e_bmp\\ToolBar_Palette.bmp", [] { return DrawToolBar(kToolPalette); }},
      {"e_bmp\\ToolBar_TestPlay.bmp", [] { return DrawToolBar(kToolTestPlay); }},
      {"e_bmp\\ToolBar_WorldPalette.bmp", [] { return DrawToolBar(kToolWorldPalette); }},
      {"e_bmp\\ToolBar_Pen.bmp", [] { return DrawToolBar(kToolPen); }},
      {"e_bmp\\ToolBar_PltEdit.bmp", [] { return DrawToolBar(kToolPltEdit); }},
  };
  // Character1 to Character8.
  static const char* const kCharacter[] = {
      "bmp\\Character1.bmp", "bmp\\Character2.bmp", "bmp\\Character3.bmp", "bmp\\Character4.bmp",
      "bmp\\Character5.bmp", "bmp\\Character6.bmp", "bmp\\Character7.bmp", "bmp\\Character8.bmp"};
  // The lambda copies s, since it runs after the loop has ended. Sheet numbers count from 0 and
  // file names from 1, so s = 0 draws Character1.bmp.
  for (int s = 0; s < 8; ++s) v.push_back({kCharacter[s], [s] { return DrawCharacterSheet(s); }});
  return v;
}

bool WritePictures(cFolderWriter& w) {
  for (const cPictureFile& f : PictureFiles()) {
    // One palette goes into every picture, so the colour numbers in the canvases mean the same
    // thing in each of them.
    if (!w.Bytes(w.At(f.pPath), EncodeBmp8(f.draw(), ProjectPalette()))) return false;
  }
  return true;
}

bool WriteHalfBlendTables(cFolderWriter& w) {
  for (int n = 0; n < kVariations; ++n) {
    // One table per variation, named with two digits: n = 0 gives hbt00.dat and n = 23 gives
    // hbt23.dat.
    std::vector<uint8_t> table = HalfBlendTable(VariationPalette(n));
    std::string strPath;
    StrFormat(strPath, "bmp\\hbt\\hbt%02d.dat", n);
    // The string is built from a range, not from a C string, so zero bytes inside the table are
    // kept.
    if (!w.Bytes(w.At(strPath), std::string(table.begin(), table.end()))) return false;
  }
  return true;
}

bool WriteSounds(cFolderWriter& w) {
  std::vector<cEffectSound> sounds = SystemSounds();
  // begin() and end() come from two separate calls. They form one range only because
  // DatabaseSounds returns a reference to the same static vector each time.
  sounds.insert(sounds.end(), DatabaseSounds().begin(), DatabaseSounds().end());
  sounds.push_back(FreeSound());
  for (const cEffectSound& s : sounds) {
    // The same rate goes to the synthesis and to the header; if they differed, the sound would
    // play at the wrong pitch and length.
    if (!w.Bytes(w.At(s.pFile), EncodeWav(SynthTones(s.tones, kEffectRate), kEffectRate, 8))) return false;
  }
  return true;
}

bool WriteMidiFiles(cFolderWriter& w) {
  for (const cPiece& piece : SamplePieces()) {
    if (!w.Bytes(w.At(std::string("bgm\\") + piece.pName + ".mid"), EncodeMidi(piece))) return false;
  }
  return true;
}

// "System.ini" with the keys and defaults of the system data, ended by the
// "Exit" line the reader stops at; the sample opens in a window, which any
// desktop can give it, where full screen needs a mode the desktop may lack.
bool WriteSystemIni(cFolderWriter& w) {
  std::string text;
  for (const cSysOption& opt : g_SystemData.m_vIniOption) {
    // Text options keep their default as it is, numeric ones are written in decimal. The loop
    // leaves the option list itself unchanged, as the WindowMode override touches only this copy.
    std::string value = opt.m_bText ? opt.m_strDefault : std::to_string(opt.m_nDefault);
    if (opt.m_strKey == "WindowMode") value = "1";
    text += opt.m_strKey + "=" + value + "\r\n";
  }
  text += "Exit\r\n";
  return w.Bytes(w.At("System.ini"), text);
}

bool WriteStages(cFolderWriter& w) {
  for (size_t i = 0; i < SampleStageFiles().size(); ++i) {
    std::string strPath;
    // The version number is part of the file name. WriteEditConfig forms the name of the first
    // stage in the same way, and the two must agree for the editor to find it.
    StrFormat(strPath, "%s_%u", SampleStageFiles()[i].c_str(), cSerial::kVersion);
    // A stage that fails to build is not written. Both ways out of this function call Init, so no
    // sample stage stays behind in g_Stage.
    if (!BuildSampleStage(static_cast<int>(i), g_Stage) || !w.Record(g_Stage, w.At(strPath))) {
      g_Stage.Init();
      return false;
    }
  }
  g_Stage.Init();
  return true;
}

// The editor's settings: a first start opens the first stage, with the
// palette windows of its blocks beside it, instead of an empty editor.
bool WriteEditConfig(cFolderWriter& w) {
  cEditConfig config;
  StrFormat(config.m_strLastStage, "%s_%u", SampleStageFiles()[0].c_str(), cSerial::kVersion);
  return w.Record(config, w.At(g_DataPath[kPathEditConfig]));
}

}  // namespace

int WriteSampleProject(const std::string& strFolder, std::string& strFailed) {
  const std::string strRoot = strFolder + "\\" + kSampleFolder;
  // Removing the old tree first keeps files of an earlier run from surviving beside the new ones.
  if (!PlatformRemoveTree(strRoot.c_str())) {
    strFailed = strRoot;
    return 0;
  }
  cFolderWriter w(strRoot);
  bool bOk = w.Folder(strRoot);
  // After the first failure the remaining folders are skipped.
  for (const char* pFolder : kFolders) bOk = bOk && w.Folders(pFolder);
  if (!bOk) {
    strFailed = w.Failed();
    return 0;
  }
  // The templates of a new project, then the game written over the same
  // data objects.
  if (!WriteDefaultTemplate(strRoot, strFailed)) return 0;
  // These fill the shared data objects and have to run before the chain below, which writes those
  // objects out.
  BuildSampleDatabase();
  BuildSamplePalette();
  BuildSampleSystemData();
  BuildSampleWorldMap();
  bOk = WriteProjectData(w, false) && WriteStages(w) && WriteEditConfig(w) && WriteSystemIni(w) &&
        WritePictures(w) && WriteHalfBlendTables(w) && WriteSounds(w) && WriteMidiFiles(w);
  // Runs whether the chain succeeded or not. The earlier returns do without it, as the sample's
  // data has not been built by then.
  InitTemplateData();
  // Assigned on success as well, so a caller should judge by the return value and not by this
  // string.
  strFailed = w.Failed();
  return bOk ? 1 : 0;
}

// Writes straight into strFolder, without the sample subfolder and without a call that makes the
// folder. strFailed is touched only on failure.
int WriteMusicRenderings(const std::string& strFolder, std::string& strFailed) {
  cFolderWriter w(strFolder);
  for (const cPiece& piece : SamplePieces()) {
    if (!w.Bytes(w.At(std::string(piece.pName) + ".wav"),
                 EncodeWav(RenderPiece(piece, kMusicRate), kMusicRate, 16))) {
      strFailed = w.Failed();
      return 0;
    }
  }
  return 1;
}

std::vector<std::string> MusicNames() {
  std::vector<std::string> v;
  // Names come in the order of SamplePieces and without an extension, matching the base names of
  // the .mid and .wav files.
  for (const cPiece& piece : SamplePieces()) v.push_back(piece.pName);
  return v;
}
