#include "framework/program/system_ini.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/platform.h"

SYSTEMINI g_SystemIni;

namespace {

const int kMaxLines = 10000;
// Key and value buffers hold this much with their terminating zero; what
// goes beyond is cut.
const size_t kFieldSize = 2048;

// The numeric setting of a key table entry; null for "FreeStage".
int32_t* NumberField(SYSTEMINI& ini, int nEntry) {
  switch (nEntry) {
    case kIniDirect3D:
      return &ini.Direct3D;
    case kIniWindowMode:
      return &ini.WindowMode;
    case kIniBpp:
      return &ini.Bpp;
    case kIniVSync:
      return &ini.VSync;
    case kIniD3DFontCache:
      return &ini.D3D_FontCache;
    case kIniDDFontCache:
      return &ini.DD_FontCache;
    case kIniDDVideoStretch:
      return &ini.DD_VideoStretch;
    case kIniShowFps:
      return &ini.ShowFps;
    case kIniEnglish:
      return &ini.English;
    case kIniMidiDirectMusic:
      return &ini.Midi_DirectMusic;
    default:
      return nullptr;
  }
}

// Copies a text into "FreeStage" when it is a usable path: 2 to 259 bytes.
void SetFreeStage(SYSTEMINI& ini, const std::string& str) {
  if (str.size() < 2 || str.size() >= sizeof(ini.FreeStage)) return;
  std::memcpy(ini.FreeStage, str.c_str(), str.size() + 1);
}

// Reads a file a block at a time and hands it out byte by byte.
class cByteReader {
 public:
  explicit cByteReader(FILE* fp) : m_fp(fp) {}
  // The next byte, or EOF at the end of the file.
  int Next() {
    if (m_nPos == m_nFill) {
      m_nFill = std::fread(m_buf, 1, sizeof(m_buf), m_fp);
      m_nPos = 0;
      if (m_nFill == 0) return EOF;
    }
    return static_cast<unsigned char>(m_buf[m_nPos++]);
  }

 private:
  FILE* m_fp;
  char m_buf[16384];
  size_t m_nPos = 0;
  size_t m_nFill = 0;
};

// What ended a key.
enum eKeyEnd { kEndOfFile, kEndOfText, kEndOfLine, kEquals };

eKeyEnd ReadKey(cByteReader& in, std::string& strKey) {
  strKey.clear();
  for (;;) {
    const int c = in.Next();
    if (c == EOF) return kEndOfFile;
    if (c == ' ' || c == '\t' || c == '\r') continue;
    if (c == '\0') return kEndOfText;
    if (c == '\n') return kEndOfLine;
    if (c == '=') return kEquals;
    if (strKey.size() < kFieldSize - 1) strKey.push_back(static_cast<char>(c));
  }
}

// False at the end of the file.
bool ReadValue(cByteReader& in, std::string& strValue) {
  strValue.clear();
  for (;;) {
    const int c = in.Next();
    if (c == EOF) return false;
    if (c == ' ' || c == '\t' || c == '/' || c == '\n' || c == '\0') break;
    if (strValue.size() < kFieldSize - 1) strValue.push_back(static_cast<char>(c));
  }
  // A line ended by CR LF would otherwise keep its CR in the value.
  while (!strValue.empty() && strValue.back() == '\r') strValue.pop_back();
  return true;
}

void Assign(SYSTEMINI& ini, const std::vector<cSysOption>& vKeys, const std::string& strKey,
            const std::string& strValue) {
  const int nCount =
      static_cast<int>(vKeys.size()) < kIniKeyCount ? static_cast<int>(vKeys.size()) : kIniKeyCount;
  for (int i = 0; i < nCount; ++i) {
    if (vKeys[i].m_strKey != strKey) continue;
    if (int32_t* pField = NumberField(ini, i)) {
      *pField = IniNumber(strValue.c_str());
    } else {
      SetFreeStage(ini, strValue);
    }
    return;
  }
}

}  // namespace

int32_t IniNumber(const char* pText) {
  const char* p = pText;
  bool bNegative = false;
  if (*p == '+' || *p == '-') bNegative = *p++ == '-';
  int64_t nValue = 0;
  const int64_t nLimit = bNegative ? 2147483648LL : 2147483647LL;
  for (; *p >= '0' && *p <= '9'; ++p) {
    nValue = nValue * 10 + (*p - '0');
    if (nValue >= nLimit) {
      nValue = nLimit;
      break;
    }
  }
  return static_cast<int32_t>(bNegative ? -nValue : nValue);
}

void IniDefaults(SYSTEMINI& ini, const std::vector<cSysOption>& vKeys) {
  std::memset(&ini, 0, sizeof(ini));
  const int nCount =
      static_cast<int>(vKeys.size()) < kIniKeyCount ? static_cast<int>(vKeys.size()) : kIniKeyCount;
  for (int i = 0; i < nCount; ++i) {
    if (int32_t* pField = NumberField(ini, i)) *pField = static_cast<int32_t>(vKeys[i].m_nDefault);
  }
  if (nCount > kIniFreeStage) {
    // A default the buffer cannot hold is no usable path either.
    const std::string& str = vKeys[kIniFreeStage].m_strDefault;
    if (str.size() < sizeof(ini.FreeStage)) std::memcpy(ini.FreeStage, str.c_str(), str.size() + 1);
  }
}

int ReadIniFile(const char* pPath, SYSTEMINI& ini, const std::vector<cSysOption>& vKeys) {
  FILE* fp = PlatformOpenFile(pPath, "rb");
  if (fp == nullptr) return 0;
  cByteReader in(fp);
  std::string strKey, strValue;
  int nResult = 1;
  for (int nLine = 0; nLine < kMaxLines; ++nLine) {
    const eKeyEnd end = ReadKey(in, strKey);
    if (end == kEndOfFile) {
      nResult = 0;
      break;
    }
    if (end == kEndOfText) break;
    if (end == kEndOfLine) {
      if (strKey == "Exit") break;
      continue;
    }
    if (!ReadValue(in, strValue)) {
      nResult = 0;
      break;
    }
    Assign(ini, vKeys, strKey, strValue);
  }
  std::fclose(fp);
  return nResult;
}
