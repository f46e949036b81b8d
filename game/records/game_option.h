// The player's options ("user_data\\Option.dat"): the palette variation of
// 256-colour mode, title music on or off, the sound-effect volume step, how
// results enter the ranking, and the fixed ranking name. Read at start-up,
// changed on the options screen and written when it is left.
//
// The file is the serializer's, the same at every version: header 896,
// 4 numbers (variation, music, volume, ranking mode), 1 string (the name).
#pragma once

#include <cstdint>
#include <string>

#include "data_model/serial.h"

class cGameOption : public cSerial {
 public:
  SERIAL_RECORD(cGameOption)

  // Ranges: values from 0 to below these.
  static constexpr uint32_t kPalVariations = 24;
  static constexpr uint32_t kMusicValues = 2;
  static constexpr uint32_t kVolumeSteps = 11;
  static constexpr uint32_t kRankModes = 4;
  // Ranking registration modes.
  enum : uint32_t {
    kRankManualEntry = 0,  // F3 on the result screen, with name entry
    kRankManualFixed = 1,  // F3, under the fixed name
    kRankAutoEntry = 2,    // on leaving the result screen, with name entry
    kRankAutoFixed = 3,    // on leaving, under the fixed name
  };
  // Entries of the options screen: the four numbers, the name, back.
  enum : int {
    kEntryPalVariation = 0,
    kEntryMusic,
    kEntryVolume,
    kEntryRankMode,
    kEntryRankName,
    kEntryBack
  };

  void Regist(uint32_t dwVersion) override;
  // A number outside its range (only an edited file holds one) takes its
  // default.
  void Read(cSerialFile* fp) override;

  // The options screen's change of a number entry by one step up (nDir > 0)
  // or down, wrapping at both ends of its range; a value outside the range
  // goes to 0 upwards and to the top downwards. 1 when the entry is a
  // number, else 0 and nothing changes.
  int Step(int nEntry, int nDir);

  uint32_t m_nPalVariation = 0;
  uint32_t m_bMusic = 1;
  uint32_t m_nVolume = 7;
  uint32_t m_nRankMode = kRankManualEntry;
  std::string m_strRankName = "aaa";
};

// The game's options.
extern cGameOption g_GameOption;

// Sound-effect attenuation of each volume step, in hundredths of a decibel.
extern const int32_t g_SeVolumeTable[cGameOption::kVolumeSteps];
// The attenuation of a volume step; a step beyond the table is held to its
// nearer end.
int32_t VolumeAttenuation(int nStep);
