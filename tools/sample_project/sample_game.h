// The sample game, made through the data model's own records: databases,
// the common palette, the system data, three stages and the world map that
// links them. Each Build function fills the program's data object (or the
// stage given) from the template state that InitTemplateData leaves.
#pragma once

#include <string>
#include <vector>

class cEdStage;

// Entries of the sample's database lists and common palette, by the number
// its records refer to them with.
namespace sample {
// Animation sets.
enum { kSetHero = 1, kSetEnemy, kSetGolem };
// Animations.
enum { kAnimeJump = 2, kAnimeAttack, kAnimeShoot };
// Effects, character effects, screen effects, pictures.
enum { kEffectExplosion = 1, kEffectSpark };
enum { kCharaEffectBlink = 1, kCharaEffectBurst };
enum { kScrEffectShake = 1 };
enum { kPictureSign = 1 };
// Sounds (entry 0 is none) and music.
enum { kSoundJump = 1, kSoundShot, kSoundCoin, kSoundHeal, kSoundExplosion };
enum { kBgmTitle = 1, kBgmWorldMap, kBgmChallenge, kBgmOption, kBgmStage, kBgmStageMidi, kBgmFree };
// Common palette blocks.
enum {
  kBlockGrass = 1,
  kBlockEarth,
  kBlockBrick,
  kBlockSpikes,
  kBlockSpring,
  kBlockConveyorLeft,
  kBlockConveyorRight,
  kBlockTuft,
  kBlockItem,
  kBlockIce,
  kBlockStone,
  kBlockCloud,
};
// Common palette characters.
enum { kCharaHero = 1, kCharaWalker, kCharaFlyer, kCharaShooter, kCharaBreakable, kCharaGolem };
// Common palette items.
enum { kItemCoin = 1, kItemHeart, kItemGoal, kItemOneUp, kItemGem, kItemSign };
}  // namespace sample

// The ten database lists.
void BuildSampleDatabase();
// The common palette's blocks, characters and items with their flows.
void BuildSamplePalette();
// Title, sounds, music and the challenge mode's three worlds.
void BuildSampleSystemData();
// A map of islands and roads with the three worlds, the second and third
// walled off until the world before them is cleared.
void BuildSampleWorldMap();

// The three stages: their files under "data\\lumd\\" (without the version
// suffix: "data\\lumd\\c01-1.lumd"), the challenge mode's names, which the
// world map's entries start too.
const std::vector<std::string>& SampleStageFiles();
// Stage i (0-2) into a stage document, placed from the common palette as
// the stage editor places records. False when its map is malformed.
bool BuildSampleStage(int nStage, cEdStage& stage);
