// The media lists of the database: pictures, sound effects and background
// music, each a display name and a path relative to the project folder.
#pragma once

#include <cstdint>
#include <string>

#include "data_model/serial.h"

class cPicture : public cSerial {
 public:
  SERIAL_RECORD(cPicture)
  cPicture();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  uint32_t m_bNameFromFile = 0;
  std::string m_strName;
  std::string m_strPath;  // a bitmap
};

class cSound : public cSerial {
 public:
  SERIAL_RECORD(cSound)
  cSound();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  uint32_t m_bNameFromFile = 0;
  std::string m_strName;
  std::string m_strPath;  // a WAV file
};

class cBgm : public cSerial {
 public:
  SERIAL_RECORD(cBgm)
  cBgm();
  void Init();
  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;

  uint32_t m_bNameFromFile = 0;
  uint32_t m_nVolume = 100;  // percent
  std::string m_strName;
  std::string m_strPath;  // Ogg Vorbis or standard MIDI, chosen by extension
};
