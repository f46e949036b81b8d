// The project's databases: ten lists of reusable resources that palette
// entries, commands and the game refer to by index, each stored in its own
// file under "data\\database\\".
#pragma once

#include <cstdint>
#include <vector>

#include "data_model/anime.h"
#include "data_model/chara_bmp.h"
#include "data_model/effect.h"
#include "data_model/kind_effect.h"
#include "data_model/media.h"
#include "data_model/serial.h"
#include "data_model/sword_type.h"

class cDatabase : public cSerial {
 public:
  SERIAL_RECORD(cDatabase)
  // The editor keeps the sword type list this short; older files are cut.
  static const int kMaxSwordType = 128;
  static const int kFileCount = 10;

  cDatabase();
  void Regist(uint32_t dwVersion) override;
  // The contents of a new database.
  void Init();
  // Loads the ten files in list order: 1, or 0 at the first file that fails
  // (with its message shown); the lists not reached keep their contents.
  int Load();
  // Writes every database file, or with bOnlyOld only those stored in an
  // older version. Every file is tried; 1 when all that were due were
  // written, 0 when any failed (each failure gets a report line, and the
  // file it was meant to replace is left as it was). The numbers of the
  // files that failed go to pvFailed when given.
  int Save(uint32_t bOnlyOld, std::vector<int>* pvFailed = nullptr);
  // Every character and screen effect kind inside its table, and entry 0 of
  // both lists present and of kind 0.
  void Validate();

  // The path of database file i (0 to 9, list order).
  static const char* FilePath(int nFile);

  // In file order.
  std::vector<cAnimeSet> m_vAnimeSet;
  std::vector<cAnime> m_vAnime;
  std::vector<cBmp_CharaExc> m_vBmp_CharaExc;
  std::vector<cSwordType> m_vSwordType;
  std::vector<cEffect> m_vEffect;
  std::vector<cCharaEffect> m_vCharaEffect;
  std::vector<cScrEffect> m_vScrEffect;
  std::vector<cPicture> m_vPicture;
  std::vector<cSound> m_vSound;
  std::vector<cBgm> m_vBgm;
};

// The project's database, one per program (built with the other data
// objects, in globals.cpp).
extern cDatabase g_Database;
