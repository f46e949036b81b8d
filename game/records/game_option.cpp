/*
 * Registers the options record with the serializer, puts numbers outside their range back to
 * defaults after reading, and steps them for the options screen. Reading and stepping share one
 * table of member pointers and ranges, so its row order must match the entry numbers that Step is
 * given.
 */
#include "game/records/game_option.h"

cGameOption g_GameOption;

const int32_t g_SeVolumeTable[cGameOption::kVolumeSteps] = {-10000, -3000, -2000, -1300, -800, -500,
                                                            -300,   -150,  -80,   -30,   0};

namespace {

struct cNumberEntry {
  uint32_t cGameOption::*pValue;
  uint32_t nRange;
};

// The number entries of the options screen, by entry number.
const cNumberEntry kNumbers[] = {
    {&cGameOption::m_nPalVariation, cGameOption::kPalVariations},
    {&cGameOption::m_bMusic, cGameOption::kMusicValues},
    {&cGameOption::m_nVolume, cGameOption::kVolumeSteps},
    {&cGameOption::m_nRankMode, cGameOption::kRankModes},
};

}  // namespace

void cGameOption::Regist(uint32_t) {
  ResetRegist();
  RegistInt(&m_nPalVariation);
  RegistInt(&m_bMusic);
  RegistInt(&m_nVolume);
  RegistInt(&m_nRankMode);
  RegistStr(&m_strRankName);
}

void cGameOption::Read(cSerialFile* fp) {
  cSerial::Read(fp);
  const cGameOption defaults;
  for (const cNumberEntry& e : kNumbers) {
    // The default comes from the member initialisers of a fresh object: a volume of 11 or more
    // becomes 7.
    if (this->*e.pValue >= e.nRange) this->*e.pValue = defaults.*e.pValue;
  }
}

int cGameOption::Step(int nEntry, int nDir) {
  if (nEntry < 0 || nEntry >= static_cast<int>(sizeof(kNumbers) / sizeof(kNumbers[0]))) return 0;
  const cNumberEntry& e = kNumbers[nEntry];
  uint32_t& n = this->*e.pValue;
  if (nDir > 0) {
    // For the largest uint32_t, n + 1 overflows to 0, and the second branch then stores 0 as well.
    n = n + 1 >= e.nRange ? 0 : n + 1;
  } else {
    n = n == 0 || n >= e.nRange ? e.nRange - 1 : n - 1;
  }
  return 1;
}

int32_t VolumeAttenuation(int nStep) {
  if (nStep < 0) nStep = 0;
  if (nStep >= static_cast<int>(cGameOption::kVolumeSteps)) nStep = cGameOption::kVolumeSteps - 1;
  return g_SeVolumeTable[nStep];
}
