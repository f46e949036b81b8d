// The sample's databases, system data and world map.
#include "tools/sample_project/sample_game.h"

#include "data_model/database.h"
#include "data_model/system_data.h"
#include "data_model/world_map.h"
#include "tools/sample_project/sheets.h"
#include "tools/sample_project/sound_synth.h"

using namespace sample;

namespace {

// Each pair is a cell and its time. The frame list is cleared first, so the animation holds
// exactly the frames given.
cAnime Anime(const char* pName, std::vector<std::pair<uint32_t, uint32_t>> frames) {
  cAnime a;
  a.m_strName = pName;
  a.m_vFrame.clear();
  for (const auto& f : frames) {
    cAnimeFrame frame;
    frame.m_nCell = f.first;
    frame.m_nTime = f.second;
    a.m_vFrame.push_back(frame);
  }
  return a;
}

// A set of the four basic animations: standing, moving, flying, moving in
// flight, each of two cells.
cAnimeSet AnimeSet(const char* pName, uint32_t nStand, uint32_t nMove, uint32_t nFly, uint32_t nFlyMove) {
  cAnimeSet set;
  set.m_strName = pName;
  const uint32_t kCells[4] = {nStand, nMove, nFly, nFlyMove};
  for (int i = 0; i < 4; ++i) {
    // The name the entry already carries is kept; only its frames are replaced, by the given cell
    // and the one after it, each with time 3.
    std::string strName = set.m_vAnime[i].m_strName;
    set.m_vAnime[i] = Anime(strName.c_str(), {{kCells[i], 3}, {kCells[i] + 1, 3}});
  }
  return set;
}

// The frames are cells 0 to nFrames - 1 in sheet order, so nFrames must match the number of cells
// drawn in the bitmap.
cEffect Effect(const char* pName, const char* pPath, uint32_t nFrames) {
  cEffect e;
  e.m_strName = pName;
  e.m_strPath = pPath;
  e.m_vFrame.clear();
  for (uint32_t i = 0; i < nFrames; ++i) {
    cEffectFrame f;
    f.m_nCell = i;
    f.m_nTime = 1;
    e.m_vFrame.push_back(f);
  }
  return e;
}

// Serves the record types that share m_nKind and m_nParam. The list may be shorter than m_nParam,
// whose remaining values keep their defaults, but must not be longer.
template <class T>
T KindEffect(const char* pName, uint32_t nKind, std::vector<int32_t> params) {
  T e;
  e.m_strName = pName;
  e.m_nKind = nKind;
  for (size_t i = 0; i < params.size(); ++i) e.m_nParam[i] = params[i];
  return e;
}

template <class T>
T Media(const char* pName, const std::string& strPath) {
  T m;
  m.m_strName = pName;
  m.m_strPath = strPath;
  return m;
}

}  // namespace

// Each list is first cut to the entries that stay in front, normally entry 0 alone, and then
// appended to. The order of the push_back calls therefore fixes the numbers that the enums in
// sample_game.h name; an entry put in between would shift all references to the later ones.
void BuildSampleDatabase() {
  cDatabase& db = g_Database;
  db.m_vAnimeSet.resize(1);
  db.m_vAnimeSet.push_back(AnimeSet("主人公", 0, 2, 12, 14));
  // The enemies have no flying cells of their own: flight reuses the standing and moving cells
  // 0-3.
  db.m_vAnimeSet.push_back(AnimeSet("敵", 0, 2, 0, 2));
  db.m_vAnimeSet.push_back(AnimeSet("ゴーレム", 0, 2, 0, 2));

  // Two entries stay here, not one, so that the jump lands on kAnimeJump = 2.
  db.m_vAnime.resize(2);
  db.m_vAnime.push_back(Anime("ジャンプ", {{16, 3}, {17, 20}}));
  db.m_vAnime.push_back(Anime("攻撃", {{18, 1}, {19, 1}}));
  db.m_vAnime.push_back(Anime("発射", {{18, 2}, {19, 2}}));

  db.m_vBmp_CharaExc.resize(1);
  // Becomes entry 1, the graphic number Golem() in sample_palette.cpp passes with the special
  // bitmap kind; the size 2 is the same as the m_byGiant set there.
  cBmp_CharaExc golem;
  golem.m_strName = "ゴーレム";
  golem.m_strPath = "bmp\\chara_sp\\Golem.bmp";
  golem.m_bGiant = 1;
  golem.m_nGiantSize = 2;
  db.m_vBmp_CharaExc.push_back(golem);

  // Sword type 0: four frames of a slash in front of the character.
  cSwordType& sword = db.m_vSwordType[0];
  sword.m_strName = "斬撃";
  sword.m_strBmpLeft = "bmp\\sword\\SlashL.bmp";
  sword.m_strBmpRight = "bmp\\sword\\SlashR.bmp";
  sword.m_vPos.clear();
  for (uint32_t f = 0; f < 4; ++f) {
    cSwordPos pos;
    pos.m_nOfsX = -28;
    // The four frames lie side by side in the bitmap, at x = 0, 32, 64 and 96.
    pos.m_nSrcX = 32 * f;
    pos.m_nWidth = 32;
    pos.m_nHeight = 32;
    pos.m_nTime = 1;
    sword.m_vPos.push_back(pos);
  }

  db.m_vEffect.resize(1);
  db.m_vEffect.push_back(Effect("爆発", "bmp\\effect\\Explosion.bmp", 8));
  db.m_vEffect.push_back(Effect("火花", "bmp\\effect\\Spark.bmp", 4));
  db.m_vCharaEffect.resize(1);
  db.m_vCharaEffect.push_back(KindEffect<cCharaEffect>("点滅", 6, {10, 2}));
  db.m_vCharaEffect.push_back(KindEffect<cCharaEffect>("破裂", 1, {5, 0, 32}));
  db.m_vScrEffect.resize(1);
  db.m_vScrEffect.push_back(KindEffect<cScrEffect>("振動", 2, {10, 4, 4}));

  db.m_vPicture.resize(1);
  db.m_vPicture.push_back(Media<cPicture>("看板", "bmp\\picture\\Sign.bmp"));
  db.m_vSound.resize(1);
  const char* const kSoundName[] = {"ジャンプ", "ショット", "コイン", "回復", "爆発"};
  // Names and files are paired by position: DatabaseSounds() must keep the order of kSoundJump to
  // kSoundExplosion and hold no more entries than kSoundName.
  for (size_t i = 0; i < DatabaseSounds().size(); ++i) {
    db.m_vSound.push_back(Media<cSound>(kSoundName[i], DatabaseSounds()[i].pFile));
  }
  db.m_vBgm.resize(1);
  // In the order of kBgmTitle to kBgmFree. The stage music stands twice, as Ogg Vorbis (5) and as
  // MIDI (6).
  const char* const kBgm[][2] = {
      {"タイトル", "bgm\\Title.ogg"},       {"ワールドマップ", "bgm\\WorldMap.ogg"},
      {"チャレンジ", "bgm\\Challenge.mid"}, {"オプション", "bgm\\Option.mid"},
      {"ステージ", "bgm\\Stage.ogg"},       {"ステージMIDI", "bgm\\Stage.mid"},
      {"フリー", "bgm\\Free.ogg"}};
  for (const auto& b : kBgm) db.m_vBgm.push_back(Media<cBgm>(b[0], b[1]));
  db.Validate();
}

void BuildSampleSystemData() {
  cSystemData& data = g_SystemData;
  data.m_strTitle = "クォルヴェイン サンプル";
  // The challenge mode's world count follows the stage list, so adding a stage file raises it too.
  data.m_nChallengeWorlds = static_cast<uint32_t>(SampleStageFiles().size());
  for (size_t i = 0; i < SystemSounds().size(); ++i) data.m_strSound[i] = SystemSounds()[i].pFile;
  // These are entry numbers of the music list that BuildSampleDatabase() fills, so both must
  // change together.
  data.m_nnBgm = {kBgmTitle, kBgmWorldMap, kBgmChallenge, kBgmOption};
  // Space opens the pause menu during play; Esc closes the game.
  data.m_bSpacePause = 1;
}

void BuildSampleWorldMap() {
  cEdWorldMap& map = g_WorldMap;
  // The order of these names is the chip numbering, and kLetters below must keep to it: a letter's
  // position there is the number of its chip.
  const char* const kChipName[] = {"海", "山", "森", "岩", "溶岩", "草原", "砂浜", "道", "橋", "花畑"};
  for (size_t i = 0; i < map.m_vChip.size(); ++i) map.m_vChip[i].m_strName = kChipName[i];
  map.m_bBackImage = 1;
  map.m_strBackImage = "bmp\\WorldBack.bmp";
  // The walker stays in the screen's middle: near the map's edges the
  // screen shows beyond the picture, where the colour goes on with its sea.
  map.m_nBackColor = WorldSeaColour();
  // Chips by letter: sea, mountain, forest, rock, lava, grass, sand, road,
  // bridge, flowers.
  const char* const kRows[15] = {"~~~~~~~~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~", "~~sssss~~~ssssssss~~",
                                 "~sgMMfs~~~sgMMggfs~~", "~sg=====bb======gs~~", "~sgFgfs~~~sgFgg=gs~~",
                                 "~ssgFss~~~sggFg=gs~~", "~~ssss~~~~sgFgg=Ls~~", "~~~~~~~~~~MMMMM=MM~~",
                                 "~~~~~~~~~~sggfg=gs~~", "~~ssssss~~sg====gs~~", "~~sggf==bb===ssss~~~",
                                 "~~sgMggs~~~~~~~~~~~~", "~~~ssss~~~~~~~~~~~~~", "~~~~~~~~~~~~~~~~~~~~"};
  const std::string kLetters = "~MFRLgs=bf";
  for (uint32_t y = 0; y < 15; ++y) {
    for (uint32_t x = 0; x < 20; ++x) {
      // The position of the letter is the chip number: "=" is found at 7, the road. A letter not
      // in the list becomes chip 0, the sea. Rows of the map are 1 << m_nPitchShift cells apart,
      // not 20.
      size_t n = kLetters.find(kRows[y][x]);
      map.GetCells()[(y << map.m_nPitchShift) + x] = static_cast<uint32_t>(n == std::string::npos ? 0 : n);
    }
  }
  // On the grass just left of the first world, which stands at (3, 4) where the road begins.
  map.m_nStartX = 2;
  map.m_nStartY = 4;
  // The three worlds; the second and third appear once the one before is
  // cleared, and a wall on the road opens then.
  const char* const kWorldName[] = {"はじまりの草原", "ゆらめく洞窟", "雲の上"};
  const uint32_t kWorldAt[][2] = {{3, 4}, {15, 4}, {6, 11}};
  for (uint32_t w = 0; w < 3; ++w) {
    cEdWorldEvent ev;
    ev.m_strName = kWorldName[w];
    cEdWorldEntry& page = ev.m_vEntry[0];
    page.m_nType = kWorldEntryWorld;
    page.m_nWorldNo = w + 1;
    // World w + 1 depends on world w: the second has condition 1, the third condition 2. The first
    // has 0, which is no world's number, so it waits for none.
    page.m_nCondWorld = w;
    page.m_nGameClear = w == 2 ? 2 : 0;
    page.m_strWorldName = kWorldName[w];
    page.m_strStartStage = SampleStageFiles()[w];
    map.SetEvent(ev, kWorldAt[w][0], kWorldAt[w][1]);
  }
  // Column, row and the world that opens the wall. (7, 4) is the last road cell before the
  // northern bridge, (15, 8) the only gap in the mountain row, so each wall bars the sole way on
  // to the next world.
  const uint32_t kWallAt[][3] = {{7, 4, 1}, {15, 8, 2}};
  for (const auto& at : kWallAt) {
    cEdWorldEvent ev;
    ev.m_strName = "岩の扉";
    cEdWorldEntry open, closed;
    open.m_nType = kWorldEntryRoad;
    open.m_nGraphic = 3;
    open.m_nCondWorld = at[2];
    closed.m_nType = kWorldEntryWall;
    closed.m_nGraphic = 2;
    // Replaces the event's own pages by two: the open road first, with the condition, then the
    // wall, whose condition is left at its default.
    ev.m_vEntry = {open, closed};
    map.SetEvent(ev, at[0], at[1]);
  }
}
