// The ranking lists of a stage: one file per stage and game type holding a
// list of twenty entries for each of the five result genres (score,
// remaining time, clear time in hundredths of a second, remaining HP,
// remaining SP). The clear-time list keeps the lowest values first, the
// others the highest.
//
// The file ("user_data\\story\\", "user_data\\challenge\\" or
// "user_data\\free\\", name.rkg), little-endian, the serializer's: u32
// version; the set's base part (u32 0, u32 0); u32 n lists, each u32 1, the
// order (i32), u32 0, then u32 m entries, each u32 2, used (i32), value
// (i32), u32 1 and the name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"

// A ranking name holds at most this many bytes: what the name entry gives.
const int kRankNameBytes = 3;

// Cuts the name to whole characters within nBytes bytes: a double-byte
// character that would lose its trail byte goes whole.
void CutRankName(std::string& strName, size_t nBytes);

class cRankEntry : public cSerial {
 public:
  SERIAL_RECORD(cRankEntry)
  cRankEntry() { Regist(kVersion); }
  void Regist(uint32_t dwVersion) override;

  int32_t m_bUsed = 0;  // holds a result
  std::string m_strName;
  int32_t m_nValue = 0;
};

// One genre's list.
class cRanking : public cSerial {
 public:
  SERIAL_RECORD(cRanking)
  static constexpr size_t kEntries = 20;

  cRanking();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  int32_t m_nOrder = 1;  // 1 higher values first, 0 lower first
  // Names read longer than the name entry gives are cut to kRankNameBytes.
  std::vector<cRankEntry> m_vEntry;
};

class cRankingSet : public cSerial {
 public:
  SERIAL_RECORD(cRankingSet)
  static constexpr int kGenres = 5;
  enum : int { kGenreScore = 0, kGenreTime, kGenreClearTime, kGenreHP, kGenreSP };

  // Five lists of free entries.
  cRankingSet();
  void Regist(uint32_t dwVersion) override;
  // Whatever counts the file holds, the set then has five lists of twenty
  // entries (missing ones free, extra ones dropped) in the genres' orders.
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;
  // Back to five lists of free entries.
  void Reset();

  std::vector<cRanking> m_vList;  // by genre
};

// The set of the stage being ranked.
extern cRankingSet g_RankingSet;

// The order of a genre's list: 0 (lower first) for the clear time, else 1.
int32_t GenreOrder(int nGenre);
// 1 when the game type (0 story, 1 challenge, 2 free, 3 replay) ranks the
// genre (the system data's m_vRanking), else 0.
int GenreUsed(int nGameType, int nGenre);
// The number of genres the game type ranks.
int GenresUsed(int nGameType);

// The ranking file of a stage for a game type, in the type's folder: the
// stage name without its folder, for the story type with the progress
// record's name parts (StageNameParts with its game type and the parts
// given), then "rkg". 1, or 0 with an empty path for any other game type.
int RankingFileName(std::string& strOut, int nGameType, const std::string& strStageName, int32_t nWorldPart,
                    int32_t nStagePart);
// Reads the stage's ranking file: 1, or 0 with the set at its defaults
// (missing or damaged file).
int LoadRanking(cRankingSet& set, int nGameType, const std::string& strStageName, int32_t nWorldPart,
                int32_t nStagePart);
// Writes it: 1, or 0 with any previous file left as it was and a report
// line naming the file.
int SaveRanking(cRankingSet& set, int nGameType, const std::string& strStageName, int32_t nWorldPart,
                int32_t nStagePart);

// Where a result would enter the list: the first entry that is free or
// that the value beats (equal values go below); -1 when there is none.
int RankingPos(const cRanking& list, int32_t nValue);
// Enters a result at its place; the last entry drops off, so a result that
// beats nothing leaves the list unchanged.
void AddRankingEntry(cRanking& list, const std::string& strName, int32_t nValue);

// Moves the progress record's ranking genre over the genres the game type
// ranks, wrapping: n > 0 n genres forward, n < 0 back, 0 forward only when
// the current genre is not ranked. Nothing when the type ranks none.
void StepRankingGenre(int nGameType, int n);
