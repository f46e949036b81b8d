#include "framework/sound/smf.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "base/platform.h"
#include "base/report.h"

namespace {

const size_t kSmfHeaderSize = 14;  // "MThd", length, format, tracks, division
const size_t kChunkHeaderSize = 8;  // chunk type and length

uint32_t Be16(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 8) | p[1];
}
uint32_t Be32(const uint8_t* p) {
  return (static_cast<uint32_t>(p[0]) << 24) | (static_cast<uint32_t>(p[1]) << 16) |
         (static_cast<uint32_t>(p[2]) << 8) | p[3];
}
void PutBe32(uint8_t* p, uint32_t dw) {
  p[0] = static_cast<uint8_t>(dw >> 24);
  p[1] = static_cast<uint8_t>(dw >> 16);
  p[2] = static_cast<uint8_t>(dw >> 8);
  p[3] = static_cast<uint8_t>(dw);
}

// One event of a track while the tracks are merged; its data bytes stay in
// the file.
struct sNode {
  uint64_t qwTime;  // absolute, in ticks; 64 bits so that no sum wraps
  uint32_t dwData;  // offset of the data bytes in the file
  uint32_t dwSize;  // number of data bytes; 0 with status 0xFF: the image's end
  uint8_t byStatus;
};

enum class eData { Ok, PastEnd, Bad };

// The number of data bytes after a status, the data starting at p; dwLen
// is the length that meta and system-exclusive events give (0 for others).
eData DataSize(uint8_t byStatus, const uint8_t* p, const uint8_t* pEnd, uint32_t& dwSize, uint32_t& dwLen) {
  const size_t nLeft = static_cast<size_t>(pEnd - p);
  dwLen = 0;
  int nQuantity = 0;
  if (byStatus >= 0xC0 && byStatus <= 0xDF) {
    dwSize = 1;
  } else if (byStatus == 0xF0 || byStatus == 0xF7 || byStatus == 0xFF) {
    const size_t nType = byStatus == 0xFF ? 1 : 0;
    if (nLeft <= nType) return eData::PastEnd;
    nQuantity = cSmf::ReadVarLen(p + nType, pEnd, dwLen);
    if (nQuantity == 0) return nLeft - nType >= 4 ? eData::Bad : eData::PastEnd;
    dwSize = static_cast<uint32_t>(nType) + static_cast<uint32_t>(nQuantity) + dwLen;
    if (dwSize < dwLen) return eData::PastEnd;  // wrapped: far past any file
  } else {
    dwSize = 2;
  }
  return dwSize <= nLeft ? eData::Ok : eData::PastEnd;
}

class cConverter {
 public:
  cConverter(const uint8_t* pData, size_t nSize) : m_p(pData), m_nSize(nSize) {}

  // The image, or false with the reason.
  bool Convert(std::vector<uint8_t>& vImage, std::string& strReason) {
    const uint32_t nTracks = Be16(m_p + 10);
    if (nTracks == 0) {
      strReason = "Init トラックがない";
      return false;
    }
    uint64_t qwChunk = kSmfHeaderSize;
    for (uint32_t t = 0; t < nTracks; ++t) {
      if (!FindTrack(qwChunk)) return Fail(strReason, "Init トラック%uがない", t + 1);
      const uint64_t qwLength = Be32(m_p + qwChunk + 4);
      const size_t nStart = static_cast<size_t>(qwChunk + kChunkHeaderSize);
      const size_t nEnd = static_cast<size_t>(std::min<uint64_t>(nStart + qwLength, m_nSize));
      switch (ReadTrack(nStart, nEnd)) {
        case eData::Ok:
          break;
        case eData::PastEnd:
          return Fail(strReason, "Init トラック%uの終わりがない", t + 1);
        case eData::Bad:
          return Fail(strReason, "Init トラック%uが壊れている", t + 1);
      }
      qwChunk = nStart + qwLength;
    }
    // The files' own track ends are dropped; this one closes the image.
    m_vNodes.push_back(sNode{m_qwLatestEnd, 0, 0, 0xFF});
    MergeTracks();
    return BuildImage(vImage, strReason);
  }

 private:
  static bool Fail(std::string& strReason, const char* pFormat, uint32_t nTrack) {
    StrFormat(strReason, pFormat, nTrack);
    return false;
  }

  // Moves qwChunk to the next track chunk, stepping over chunks of other
  // types; false when the file ends first.
  bool FindTrack(uint64_t& qwChunk) const {
    for (;;) {
      if (qwChunk + kChunkHeaderSize > m_nSize) return false;
      const uint8_t* p = m_p + qwChunk;
      if (std::memcmp(p, "MTrk", 4) == 0) return true;
      qwChunk += kChunkHeaderSize + Be32(p + 4);
    }
  }

  // Reads one track's events between nPos and nEnd into the node list.
  eData ReadTrack(size_t nPos, size_t nEnd) {
    const uint8_t* pEnd = m_p + nEnd;
    uint64_t qwTime = 0;
    uint8_t byRunning = 0;
    for (;;) {
      uint32_t dwDelta = 0;
      const int nQuantity = cSmf::ReadVarLen(m_p + nPos, pEnd, dwDelta);
      if (nQuantity == 0) return nEnd - nPos >= 4 ? eData::Bad : eData::PastEnd;
      nPos += static_cast<size_t>(nQuantity);
      qwTime += dwDelta;
      if (nPos >= nEnd) return eData::PastEnd;
      uint8_t byStatus = byRunning;
      if (m_p[nPos] & 0x80) byStatus = m_p[nPos++];
      byRunning = byStatus;
      uint32_t dwSize = 0, dwLen = 0;
      const eData result = DataSize(byStatus, m_p + nPos, pEnd, dwSize, dwLen);
      if (result != eData::Ok) return result;
      // The end of the track: meta type 0x2F of length 0, in whatever form.
      if (byStatus == 0xFF && m_p[nPos] == 0x2F && dwLen == 0) {
        m_qwLatestEnd = std::max(m_qwLatestEnd, qwTime);
        return eData::Ok;
      }
      // Data bytes with no status before them in the track are no message.
      if (byStatus != 0) m_vNodes.push_back(sNode{qwTime, static_cast<uint32_t>(nPos), dwSize, byStatus});
      nPos += dwSize;
    }
  }

  // Play order: by time; at equal times the lower track first, and within a
  // track the file's order. The nodes stand in track order already.
  void MergeTracks() {
    std::stable_sort(m_vNodes.begin(), m_vNodes.end(),
                     [](const sNode& a, const sNode& b) { return a.qwTime < b.qwTime; });
  }

  bool BuildImage(std::vector<uint8_t>& vImage, std::string& strReason) const {
    size_t nBytes = cSmf::kImageHeaderSize;
    for (const sNode& node : m_vNodes) nBytes += 4 + 1 + (node.dwSize == 0 ? 2 : node.dwSize);
    vImage.assign(cSmf::kImageHeaderSize, 0);
    vImage.reserve(nBytes);
    static const uint8_t kHeader[cSmf::kImageHeaderSize] = {'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
                                                            1,   0,   0,   'M', 'T', 'r', 'k', 0, 0, 0, 0};
    std::memcpy(vImage.data(), kHeader, sizeof(kHeader));
    vImage[12] = m_p[12];
    vImage[13] = m_p[13];
    uint64_t qwPrevious = 0;
    for (const sNode& node : m_vNodes) {
      uint8_t abyDelta[4];
      // A merged delta never exceeds the source delta of its own event.
      const uint64_t qwDelta = node.qwTime - qwPrevious;
      const int nDelta =
          qwDelta <= cSmf::kMaxVarLen ? cSmf::WriteVarLen(abyDelta, static_cast<uint32_t>(qwDelta)) : 0;
      if (nDelta == 0) {
        strReason = "Init 時間が長すぎる";
        vImage.clear();
        return false;
      }
      qwPrevious = node.qwTime;
      vImage.insert(vImage.end(), abyDelta, abyDelta + nDelta);
      vImage.push_back(node.byStatus);
      if (node.dwSize == 0) {
        vImage.push_back(0x2F);
        vImage.push_back(0x00);
      } else {
        vImage.insert(vImage.end(), m_p + node.dwData, m_p + node.dwData + node.dwSize);
      }
    }
    PutBe32(&vImage[18], static_cast<uint32_t>(vImage.size() - cSmf::kImageHeaderSize));
    return true;
  }

  const uint8_t* m_p;
  size_t m_nSize;
  std::vector<sNode> m_vNodes;
  uint64_t m_qwLatestEnd = 0;
};

// The header checks, in the order the reasons are given.
bool CheckHeader(const uint8_t* p, size_t n, std::string& strReason) {
  if (n > cSmf::kMaxFileSize) {
    strReason = "Init ファイルが大きすぎる";
  } else if (n < 4 || std::memcmp(p, "MThd", 4) != 0) {
    strReason = "Init 標準MIDIでない(4)";
  } else if (n < 8 || Be32(p + 4) != 6) {
    strReason = "Init 標準MIDIでない(6)";
  } else if (n < kSmfHeaderSize) {
    strReason = "Init ファイルが途中で切れている";
  } else if (Be16(p + 8) == 2) {
    strReason = "Init 対応フォーマットが2でない";
  } else if (Be16(p + 8) > 2) {
    strReason = "Init 対応フォーマットが0または1でない";
  } else if (n < kSmfHeaderSize + 4 || std::memcmp(p + kSmfHeaderSize, "MTrk", 4) != 0) {
    strReason = "Init 標準MIDIでない(4)";
  } else if (n < kSmfHeaderSize + kChunkHeaderSize) {
    strReason = "Init ファイルが途中で切れている";
  } else {
    return true;
  }
  return false;
}

}  // namespace

cSmf::cSmf(const char* pPath) {
  Load(pPath);
}

cSmf::~cSmf() = default;

void cSmf::Load(const char* pPath) {
  m_vImage.clear();
  m_strFileName = pPath ? pPath : "";
  std::string strReason;
  if (!CheckFile(m_strFileName.c_str(), &strReason, &m_vImage))
    ReportErr("Midi %s %s", m_strFileName.c_str(), strReason.c_str());
}

bool cSmf::CheckBytes(const void* pData, size_t nSize, std::string* pReason, std::vector<uint8_t>* pImage) {
  const uint8_t* p = static_cast<const uint8_t*>(pData);
  std::string strReason;
  std::vector<uint8_t> vImage;
  const bool bOk = (p != nullptr || nSize == 0) && CheckHeader(p, nSize, strReason) &&
                   cConverter(p, nSize).Convert(vImage, strReason);
  if (pReason) *pReason = bOk ? std::string() : strReason;
  if (pImage) pImage->swap(vImage);
  return bOk;
}

bool cSmf::CheckFile(const char* pPath, std::string* pReason, std::vector<uint8_t>* pImage) {
  if (pImage) pImage->clear();
  FILE* fp = pPath && *pPath ? PlatformOpenFile(pPath, "rb") : nullptr;
  std::vector<uint8_t> vFile;
  bool bRead = fp != nullptr && std::fseek(fp, 0, SEEK_END) == 0;
  const long nSize = bRead ? std::ftell(fp) : -1;
  bRead = bRead && nSize >= 0 && std::fseek(fp, 0, SEEK_SET) == 0;
  if (bRead && static_cast<unsigned long>(nSize) <= kMaxFileSize) {
    vFile.resize(static_cast<size_t>(nSize));
    bRead = std::fread(vFile.data(), 1, vFile.size(), fp) == vFile.size();
  }
  if (fp) std::fclose(fp);
  if (!bRead) {
    if (pReason) *pReason = "Create ファイルが開けません";
    return false;
  }
  if (static_cast<unsigned long>(nSize) > kMaxFileSize) {
    if (pReason) *pReason = "Init ファイルが大きすぎる";
    return false;
  }
  return CheckBytes(vFile.data(), vFile.size(), pReason, pImage);
}

int cSmf::ReadVarLen(const uint8_t* p, const uint8_t* pEnd, uint32_t& dwValue) {
  dwValue = 0;
  for (int i = 0; i < 4 && p + i < pEnd; ++i) {
    dwValue = (dwValue << 7) | (p[i] & 0x7Fu);
    if ((p[i] & 0x80) == 0) return i + 1;
  }
  dwValue = 0;
  return 0;
}

int cSmf::WriteVarLen(uint8_t* pOut, uint32_t dwValue) {
  if (dwValue > kMaxVarLen) return 0;
  int n = 1;
  while (n < 4 && (dwValue >> (7 * n)) != 0) ++n;
  for (int i = 0; i < n; ++i) {
    const uint8_t byGroup = static_cast<uint8_t>((dwValue >> (7 * (n - 1 - i))) & 0x7F);
    pOut[i] = static_cast<uint8_t>(i + 1 < n ? byGroup | 0x80 : byGroup);
  }
  return n;
}

size_t cSmf::ImageEnd(const std::vector<uint8_t>& vImage) {
  if (vImage.size() < kImageHeaderSize) return vImage.size();
  return std::min<size_t>(vImage.size(), kImageHeaderSize + static_cast<size_t>(Be32(&vImage[18])));
}

uint16_t cSmf::ImageTimeDivision(const std::vector<uint8_t>& vImage) {
  return vImage.size() < kImageHeaderSize ? 0 : static_cast<uint16_t>(Be16(&vImage[12]));
}
