/*
 * Converts the key configuration between its record and its byte form, one byte at a time, so that
 * neither the machine's byte order nor structure padding matters. LoadKeyConfig passes whatever it
 * could read to KeyConfigFromBytes, which overlays it on the defaults, decodes the fields and then
 * bounds the counts.
 */
#include "game/objects/key_config.h"

#include <cstdio>

#include "base/platform.h"

cKeyConfig g_KeyConfig;

namespace {

uint32_t U32At(const uint8_t* p) {
  // The top byte is cast before its shift because 128 or more shifted by 24 does not fit a signed
  // int; the lower three bytes do.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

uint16_t U16At(const uint8_t* p) {
  return static_cast<uint16_t>(p[0] | (p[1] << 8));
}

void PutU32(uint8_t* p, uint32_t dw) {
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(dw >> (8 * i));
}

void PutU16(uint8_t* p, uint16_t w) {
  p[0] = static_cast<uint8_t>(w);
  p[1] = static_cast<uint8_t>(w >> 8);
}

}  // namespace

void KeyConfigDefault(cKeyConfig& cfg) {
  static const uint16_t kKeys[cKeyConfig::kEntries] = {37,  39,  38,  40,  'Z', 'X',
                                                       'C', 'V', 'A', 'S', 'D', 'F'};
  // The codes follow the entry order left, right, up, down, not the numeric order of the virtual
  // keys.
  for (int k = 0; k < cKeyConfig::kEntries; ++k) cfg.m_Entry[k] = {cKeyConfig::kKeyboard, kKeys[k], 0};
  cfg.m_nCount = cKeyConfig::kEntries;
  cfg.m_nJoysticks = 1;
  cfg.m_bInUse = 0;
}

void KeyConfigToBytes(const cKeyConfig& cfg, uint8_t* pBytes) {
  for (int k = 0; k < cKeyConfig::kEntries; ++k) {
    const cKeyEntry& e = cfg.m_Entry[k];
    PutU32(pBytes + 8 * k, e.dwDevice);
    PutU16(pBytes + 8 * k + 4, e.wCode);
    PutU16(pBytes + 8 * k + 6, e.wReserved);
  }
  PutU32(pBytes + 96, cfg.m_nCount);
  PutU32(pBytes + 100, cfg.m_nJoysticks);
  PutU32(pBytes + 104, cfg.m_bInUse);
}

void KeyConfigFromBytes(const uint8_t* pData, size_t nSize, cKeyConfig& cfg) {
  // The bytes given over the defaults' bytes, so that a short file keeps
  // the defaults after its end, even within a field.
  uint8_t bytes[cKeyConfig::kFileSize];
  KeyConfigDefault(cfg);
  KeyConfigToBytes(cfg, bytes);
  // With 98 bytes given, the entry count takes its low two bytes from the file and its high two,
  // both 0, from the default 12.
  for (size_t i = 0; i < nSize && i < cKeyConfig::kFileSize; ++i) bytes[i] = pData[i];

  for (int k = 0; k < cKeyConfig::kEntries; ++k) {
    const uint8_t* p = bytes + 8 * k;
    cfg.m_Entry[k] = {U32At(p), U16At(p + 4), U16At(p + 6)};
  }
  cfg.m_nCount = U32At(bytes + 96);
  cfg.m_nJoysticks = U32At(bytes + 100);
  cfg.m_bInUse = U32At(bytes + 104);
  // The count bounds the button bits (entry - 4 stays below 8) and the
  // entries read; the joystick count the polls.
  if (cfg.m_nCount < 4 || cfg.m_nCount > cKeyConfig::kEntries) cfg.m_nCount = cKeyConfig::kEntries;
  // Zero passes unchanged and means that no joystick is polled.
  if (cfg.m_nJoysticks > cKeyConfig::kMaxJoysticks) cfg.m_nJoysticks = 1;
  if (cfg.m_bInUse > 1) cfg.m_bInUse = 1;
}

int LoadKeyConfig(const char* pPath, cKeyConfig& cfg) {
  FILE* fp = PlatformOpenFile(pPath, "rb");
  if (fp == nullptr) return 0;
  uint8_t bytes[cKeyConfig::kFileSize];
  // An item size of 1 makes the result a byte count; an empty file gives 0, hence the plain
  // defaults and a return of 1.
  const size_t nRead = std::fread(bytes, 1, sizeof(bytes), fp);
  std::fclose(fp);
  KeyConfigFromBytes(bytes, nRead, cfg);
  return 1;
}
