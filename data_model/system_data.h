// The game-wide settings of a project, stored in "data\\System.dat": rules
// of the game modes, what carries over between stages, the status window,
// menus and fixed words, system sounds and music, the "System.ini" keys and
// defaults, and the switches that keep the behaviour of older versions.
//
// Per-mode arrays are indexed by the game mode: 0 story, 1 challenge,
// 2 free, 3 single-stage test play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"
#include "data_model/system_items.h"

class cSystemData : public cSerial {
 public:
  SERIAL_RECORD(cSystemData)

  // The sizes of the fixed arrays; reading pads or trims every array to these.
  static const size_t kStockCount = 25;
  static const size_t kStatusCount = 5;
  static const size_t kModeCount = 4;
  static const size_t kTermCount = 29;
  static const size_t kSoundCount = 17;
  static const size_t kBgmCount = 4;
  static const size_t kTitleMenuCount = 7;
  static const size_t kMapMenuCount = 4;
  static const size_t kOptionMenuCount = 6;
  static const size_t kRankKindCount = 4;
  static const size_t kIniOptionCount = 11;

  cSystemData();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // Every array at its size and every music index inside the music list.
  void Validate();
  // Writes "data\\System.dat"; with bOldOnly only when the file there is of
  // an older version. 1 when written, 0 when not.
  int SaveFile(uint32_t bOldOnly);

  std::string m_strTitle;
  uint32_t m_b1UpClear = 0;
  uint32_t m_n1UpScore = 0;
  uint32_t m_bSpacePause = 0;
  uint32_t m_bPauseHide = 0;
  uint32_t m_bSymbol = 0;
  uint32_t m_nFont = 0;  // g_strFontName
  uint32_t m_bUniformPitch = 0;
  uint32_t m_bTestFlowAlways = 0;
  uint32_t m_nCharaDrawType = 0;  // g_strCharaDrawType
  uint32_t m_bReplayKey = 0;
  uint32_t m_bTitleImage = 0;
  uint32_t m_bNewGameSelect = 0;
  uint32_t m_bShareLives = 0;
  uint32_t m_bDeathToMap = 0;
  uint32_t m_bMapShowLives = 0;
  uint32_t m_nChallengeWorlds = 0;
  uint32_t m_bAllWorlds = 0;
  uint32_t m_bStoryHiScore = 0;
  uint32_t m_bStoryTotal = 0;
  uint32_t m_bStoryResetVar = 0;
  uint32_t m_bStoryRetry = 0;
  uint32_t m_bChalHiScore = 0;
  uint32_t m_bChalTotal = 0;
  uint32_t m_bChalResetVar = 0;
  uint32_t m_bChalRetry = 0;
  uint32_t m_bFreeResetVar = 0;
  uint32_t m_bTestResetVar = 0;
  uint32_t m_nBmpFormat = 0;  // g_strBmpFormat
  uint8_t m_byKeyRed = 0;     // transparent colour of 24-bit pictures
  uint8_t m_byKeyGreen = 0;
  uint8_t m_byKeyBlue = 0;
  uint32_t m_bOld212 = 0;
  uint32_t m_bOld260 = 0;
  uint32_t m_bDeathEffectByCmd = 0;
  uint32_t m_bInvincibleEffect = 0;
  uint32_t m_nInvincibleSpeed = 0;
  uint32_t m_bColorAnim = 0;
  uint32_t m_bStoryToMap = 0;
  // Compatibility switches: 1 keeps the behaviour of the version named.
  uint32_t m_bOld523 = 0;
  uint32_t m_bOld554 = 0;
  uint32_t m_bOld616 = 0;
  uint32_t m_bOld668 = 0;
  uint32_t m_bOld676 = 0;
  uint32_t m_bOld694 = 0;
  uint32_t m_bOld695 = 0;
  uint32_t m_bOld696 = 0;
  uint32_t m_bOld720 = 0;
  uint32_t m_bOld722 = 0;
  uint32_t m_bOld732 = 0;
  uint32_t m_bOld734 = 0;
  uint32_t m_bOld747 = 0;
  uint32_t m_bOld751 = 0;
  uint32_t m_bOld759Order = 0;
  uint32_t m_bOld759Shot = 0;
  uint32_t m_bOld759Line = 0;
  uint32_t m_bOld772 = 0;
  uint32_t m_bOld780 = 0;
  uint32_t m_bOld781 = 0;
  uint32_t m_bOld782 = 0;
  uint32_t m_bOld792 = 0;
  uint32_t m_bOld804 = 0;
  uint32_t m_bOld807 = 0;
  uint32_t m_bOld816 = 0;
  uint32_t m_bOld817 = 0;
  uint32_t m_bOld818 = 0;
  uint32_t m_bOld821 = 0;
  uint32_t m_bOld825 = 0;
  uint32_t m_bOld829 = 0;
  uint32_t m_bOld817to832 = 0;
  uint32_t m_bOld836 = 0;
  uint32_t m_bOld837 = 0;
  uint32_t m_bOld840 = 0;
  uint32_t m_bOld844Player = 0;
  uint32_t m_bOld844Enemy = 0;
  uint32_t m_bOld844Height = 0;
  uint32_t m_bOld656to844 = 0;
  uint32_t m_bOld860 = 0;
  uint32_t m_bOld873 = 0;
  uint32_t m_bOld822to890 = 0;
  uint32_t m_bOld890Pos = 0;
  uint32_t m_bOld890Code = 0;
  uint32_t m_nBpp0D3D = 0;  // g_strDepthD3D
  uint32_t m_nBpp0DD = 0;   // g_strDepthDD
  uint32_t m_bFreeStageToTitle = 0;

  std::vector<uint8_t> m_bbStock;       // player states carried to the next stage
  std::vector<uint8_t> m_bbStockReset;  // taken from the stage data after a death
  std::vector<cSysParam> m_vStatus;     // world score, score, HP, SP, lives
  std::vector<int32_t> m_nnLives;       // starting lives per mode
  std::vector<int32_t> m_nnLivesInfinite;
  std::vector<cSysFlagSet> m_vRanking;  // per mode
  std::vector<std::string> m_strTerm;   // the game's fixed words
  std::vector<std::string> m_strSound;  // system sound effect files
  std::vector<int32_t> m_nnBgm;         // music: title, story, challenge, option
  std::vector<uint8_t> m_bbBgmLoop;
  std::vector<cCmd> m_vTitleMenu;
  std::vector<cCmd> m_vMapMenu;
  std::vector<cCmd> m_vOptionMenu;
  std::vector<std::string> m_strRankKind;  // captions of the ranking registration kinds
  std::vector<cSysOption> m_vIniOption;    // "System.ini" keys and defaults

 private:
  // The steps that bring the data of an older file up to this version.
  void Upgrade(uint32_t dwFrom);
  // Pads every array with its defaults or trims it to its size.
  void FitArrays();
};

// The project's system data, one per program (built in globals.cpp).
extern cSystemData g_SystemData;
