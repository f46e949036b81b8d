// The sample's three stages, drawn as maps of letters and placed from the
// common palette as the stage editor places records.
#include "data_model/ed_stage.h"
#include "data_model/prj_option.h"
#include "tools/sample_project/sample_game.h"

using namespace sample;

namespace {

// A stage: its name, music, time limit and map. Letters of the map:
//   blocks:     # grass  % earth  = brick  ^ spikes  T spring  < > conveyors
//               " grass tuft (no collision)  ? item block  ~ ice  o stone
//               c cloud
//   characters: P hero  w walker  f flyer  s shooter  b breakable block
//               g golem
//   items:      $ coin  h heart  u extra life  d gem  ! sign  G goal
//   .           nothing
struct cStageDef {
  // The string is stored in the stage unchanged as its display name.
  const char* pName;
  int nBgm;
  int nTimeLimit;  // seconds; 0 none
  // Top row first, one letter per cell. The number of rows gives the stage's height and the
  // longest row its width; cells beyond the end of a shorter row stay as SetSize left them.
  std::vector<const char*> vRows;
};

// Entry i belongs to the file name at position i of kStageFiles. An escaped quote is a single
// letter of the map, so rows that hold one look a column longer in the source than they are. Each
// map has exactly one P, which the final check of BuildSampleStage relies on.
const cStageDef kStages[] = {
    {"はじまりの草原",
     kBgmStage,
     0,
     {
         "..................................................",
         "..................................................",
         "..................................................",
         "..................................................",
         "..................................................",
         "....................$$$...........................",
         "...................=====................h...d.....",
         "..........?..?..............$$$........====.......",
         "..........................========................",
         "..............$.$.$...............................",
         "...P.!......w...........\".....w.......w........\"G.",
         "##########..######...######################..#####",
         "%%%%%%%%%%..%%%%%%...%%%%%%%%%%%%%%%%%%%%%%..%%%%%",
         "%%%%%%%%%%..%%%%%%...%%%%%%%%%%%%%%%%%%%%%%..%%%%%",
         "%%%%%%%%%%^^%%%%%%^^^%%%%%%%%%%%%%%%%%%%%%%^^%%%%%",
     }},
    {"ゆらめく洞窟",
     kBgmStageMidi,
     300,
     {
         "==================================================",
         "=................................................=",
         "=..........f.................f...................=",
         "=................................$$$.............=",
         "=.......$$$.....................=====.....u......=",
         "=......=====.........s...................====....=",
         "=...................===..........................=",
         "=..........................s..............f......=",
         "=...........$...$.......==========...............=",
         "=........<<<<<<<<........................$$....G.=",
         "=.P.....................w.........w.....T.....h..=",
         "=======..==============^^^=======>>>>>=======.====",
         "=======..====================================.====",
         "=======^^====================================^====",
         "==================================================",
     }},
    {"雲の上",
     kBgmStage,
     0,
     {
         "........................................",
         "..............f.................d.......",
         "..........................cccc..........",
         "......$$...............f................",
         ".....cccc..........$$$...........cccc...",
         "..................cccc..................",
         "............bbb.........................",
         "...........ccccc..................$$....",
         ".....f......................oooo..ccc...",
         ".............................u..........",
         "..P............g.........~~~~..........G",
         "cccccc..ooooooooooo..~~~~~~~~~~~..oooooo",
         "........ooooooooooo...............oooooo",
         "........................................",
         "........................................",
     }},
};

// Names without the version suffix, which the writers append. WriteStages counts by this list
// while BuildSampleStage indexes kStages, so both must grow together and keep the same order.
const std::vector<std::string> kStageFiles = {"data\\lumd\\c01-1.lumd", "data\\lumd\\c02-1.lumd",
                                              "data\\lumd\\c03-1.lumd"};

// Palette entry of a letter: kind (0 block, 1 character, 2 item) and index.
bool Entry(char ch, int& nKind, int& nIndex) {
  // The position of a letter in its string is also its position in the array of the same kind
  // below, so a new letter and its index must be inserted at the same place. Case matters: g is
  // the golem and G the goal. For s, the block string has no match, then the character string
  // matches at i = 3, which gives kind 1 and kCharaShooter.
  const char* const kLetters[3] = {"#%=^T<>\"?~oc", "Pwfsbg", "$hGud!"};
  const int kBlock[] = {kBlockGrass,  kBlockEarth,        kBlockBrick,         kBlockSpikes,
                        kBlockSpring, kBlockConveyorLeft, kBlockConveyorRight, kBlockTuft,
                        kBlockItem,   kBlockIce,          kBlockStone,         kBlockCloud};
  const int kChara[] = {kCharaHero, kCharaWalker, kCharaFlyer, kCharaShooter, kCharaBreakable, kCharaGolem};
  const int kItem[] = {kItemCoin, kItemHeart, kItemGoal, kItemOneUp, kItemGem, kItemSign};
  // The order of the rows sets the kind number, which BuildSampleStage compares with kEntryBlock
  // and kEntryChara.
  const int* const kIndex[3] = {kBlock, kChara, kItem};
  // The output parameter is the loop counter itself, so a match leaves the right kind in it.
  // Without a match it ends at 3 and nIndex keeps its old value, so both are meaningful only when
  // the result is true.
  for (nKind = 0; nKind < 3; ++nKind) {
    const char* p = kLetters[nKind];
    for (int i = 0; p[i]; ++i) {
      if (p[i] == ch) {
        nIndex = kIndex[nKind][i];
        return true;
      }
    }
  }
  return false;
}

// The background: the sky far behind, the hills nearer.
void SetBackgrounds(cEdStage& stage) {
  // Replaces whatever layers were there with two fresh ones, so a repeated call does not pile up
  // backgrounds.
  stage.m_vBack.assign(2, cEdStageBack());
  const char* const kPicture[] = {"bmp\\back\\Sky.bmp", "bmp\\back\\Hills.bmp"};
  const double kScroll[] = {0.1, 0.3};
  for (int i = 0; i < 2; ++i) {
    cEdStageBack& back = stage.m_vBack[static_cast<size_t>(i)];
    back.m_bUseColor = 0;
    back.m_strPicture = kPicture[i];
    // The sky gets the smaller factor, 0.1 against 0.3, and each layer uses the same factor on
    // both axes.
    back.m_dScrollX = kScroll[i];
    back.m_dScrollY = kScroll[i];
  }
}

}  // namespace

const std::vector<std::string>& SampleStageFiles() {
  return kStageFiles;
}

// nStage must be a valid position in kStages, as it is used without a check. On false the stage
// may be partly filled, and the caller has to reset it, as WriteStages does.
bool BuildSampleStage(int nStage, cEdStage& stage) {
  const cStageDef& def = kStages[nStage];
  const int nHeight = static_cast<int>(def.vRows.size());
  int nWidth = 0;
  // The widest row decides, so no letter of the map falls outside the stage.
  for (const char* pRow : def.vRows) nWidth = std::max(nWidth, static_cast<int>(std::string(pRow).size()));
  // The stage object is reused from one call to the next, so everything from the previous stage is
  // cleared before the new size is set.
  stage.Init();
  if (!stage.SetSize(nWidth, nHeight, 0, 0)) return false;
  stage.m_strName = def.pName;
  stage.m_nBgm = def.nBgm;
  stage.m_bBgmLoop = 1;
  // A limit of 0 only turns the flag off and leaves m_nTimeLimit as Init set it; the second
  // stage's 300 sets the flag to 1 and the limit to 300.
  stage.m_bTimeLimit = def.nTimeLimit > 0 ? 1 : 0;
  if (def.nTimeLimit > 0) stage.m_nTimeLimit = def.nTimeLimit;
  stage.m_bTextStage = 1;
  SetBackgrounds(stage);
  // Placed records take every setting but their appear conditions from
  // their common palette entry; the player keeps its control.
  const int kRel = cPrjOption::kRelCommonPlace;
  for (int y = 0; y < nHeight; ++y) {
    const std::string row = def.vRows[static_cast<size_t>(y)];
    for (int x = 0; x < static_cast<int>(row.size()); ++x) {
      int nKind = 0, nIndex = 0;
      // Entry knows no dot, so without this test the first empty cell would make the whole stage
      // fail.
      if (row[x] == '.') continue;
      // A letter missing from the tables rejects the stage instead of silently leaving a gap in
      // it.
      if (!Entry(row[x], nKind, nIndex)) return false;
      if (nKind == kEntryBlock) {
        // Blocks and items are set up in place, in the cell that BlockAt or ItemAt returns. The
        // last index of DefInheritCheck follows the kind: 0 for blocks, 1 for characters, 2 for
        // items.
        InitInherit(stage.BlockAt(x, y), kEntryBlock, kParentCommon, nIndex,
                    g_PrjOption.DefInheritCheck[kRel][0]);
      } else if (nKind == kEntryChara) {
        // A character is prepared as a separate record and handed over by PutChara once it is
        // complete.
        cEdChara chara;
        InitInherit(chara, kEntryChara, kParentCommon, nIndex, g_PrjOption.DefInheritCheck[kRel][1]);
        // Only the hero gets 1 here; every other character starts with 0. It has to be set before
        // PutChara, which receives the finished record.
        chara.m_bRight = nIndex == kCharaHero ? 1 : 0;
        stage.PutChara(x, y, chara);
      } else {
        InitInherit(stage.ItemAt(x, y), kEntryItem, kParentCommon, nIndex,
                    g_PrjOption.DefInheritCheck[kRel][2]);
      }
    }
  }
  // Reports a failure for a map that does not leave the stage with its player, even though every
  // letter was placed.
  return stage.HasPlayer() == 1;
}
