#include "data_model/stage_copy.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "base/path_util.h"
#include "base/platform.h"
#include "data_model/data_path.h"
#include "data_model/serial_file.h"
#include "data_model/stage_file.h"

const char kStageCopyRecordExt[] = "qvcopy";

namespace {

// The highest number a copy's name takes when the plain one is taken.
const int kMaxCopyNumber = 99;

std::string WorkFolder() {
  std::string str = g_DataPath[kPathWork];
  if (!str.empty()) str.pop_back();
  return str;
}

std::string RecordPathOf(const std::string& strCopy) {
  return strCopy + "." + kStageCopyRecordExt;
}

// A file's size and a 64-bit digest of its bytes (FNV-1a over 8-byte
// words, the last one padded with zeros): false when it cannot be read.
bool FileDigest(const char* pPath, uint64_t& nSize, uint64_t& nDigest) {
  FILE* f = PlatformOpenFile(pPath, "rb");
  if (f == nullptr) return false;
  std::vector<unsigned char> vBuf(1 << 16);
  nSize = 0;
  nDigest = 14695981039346656037ull;
  size_t n;
  while ((n = std::fread(vBuf.data(), 1, vBuf.size(), f)) != 0) {
    // Only the file's last read can be short: the padding is its alone.
    std::fill(vBuf.begin() + static_cast<std::ptrdiff_t>(n),
              vBuf.begin() + static_cast<std::ptrdiff_t>((n + 7) & ~size_t(7)), 0);
    for (size_t i = 0; i < n; i += 8) {
      uint64_t w;
      std::memcpy(&w, vBuf.data() + i, 8);
      nDigest = (nDigest ^ w) * 1099511628211ull;
    }
    nSize += n;
  }
  const bool bOk = !std::ferror(f);
  std::fclose(f);
  return bOk;
}

uint64_t Join(const uint32_t (&dw)[2]) {
  return static_cast<uint64_t>(dw[1]) << 32 | dw[0];
}

void Split(uint64_t n, uint32_t (&dw)[2]) {
  dw[0] = static_cast<uint32_t>(n);
  dw[1] = static_cast<uint32_t>(n >> 32);
}

// A name no file of a copy takes: neither the copy, nor its step file, nor
// a record or what one cut off left. A step file shared by several names
// (a name too long for its own) is nobody's to take.
bool IsFreeName(const std::string& strCopy) {
  const std::string strStep = cSerialFile::TempPathFor(strCopy.c_str());
  const std::string strRecord = RecordPathOf(strCopy);
  return strStep.compare(0, strCopy.size(), strCopy) == 0 && !PlatformExists(strCopy.c_str()) &&
         !PlatformExists(strStep.c_str()) && !PlatformExists(strRecord.c_str()) &&
         !PlatformExists(cSerialFile::TempPathFor(strRecord.c_str()).c_str());
}

}  // namespace

void cStageCopyRecord::Regist(uint32_t) {
  ResetRegist();
  RegistStr(&m_strStage);
  RegistInt(m_dwSize, 2);
  RegistInt(m_dwDigest, 2);
}

std::string cStageCopy::StepPath() const {
  return cSerialFile::TempPathFor(strCopy.c_str());
}

bool cStageCopy::Holds(const std::string& strFile) const {
  uint64_t nSize = 0, nDigest = 0;
  return FileDigest(strFile.c_str(), nSize, nDigest) && nSize == Join(record.m_dwSize) &&
         nDigest == Join(record.m_dwDigest);
}

bool cStageCopy::Remove(bool bOurs) const {
  const std::string strStep = StepPath();
  if (PlatformExists(strStep.c_str()) && !PlatformRemoveFile(strStep.c_str())) return false;
  if (PlatformExists(strCopy.c_str()) && (bOurs || Holds(strCopy)) && !PlatformRemoveFile(strCopy.c_str()))
    return false;
  return !PlatformExists(strRecord.c_str()) || PlatformRemoveFile(strRecord.c_str());
}

void cStageCopy::RemoveIfEmpty() const {
  if (!PlatformExists(strCopy.c_str()) && !PlatformExists(StepPath().c_str()))
    PlatformRemoveFile(strRecord.c_str());
}

std::vector<cStageCopy> FindStageCopies(const char* pStage) {
  std::vector<cStageCopy> vCopies;
  std::vector<std::string> vNames;
  const std::string strWork = WorkFolder();
  PlatformFindFiles(strWork.c_str(), kStageCopyRecordExt, vNames);
  for (const std::string& strName : vNames) {
    // The system's search may match more than the extension itself.
    if (!HasExt(strName, kStageCopyRecordExt)) continue;
    cStageCopy copy;
    copy.strRecord = g_DataPath[kPathWork] + strName;
    copy.strCopy = copy.strRecord.substr(0, copy.strRecord.size() - std::strlen(kStageCopyRecordExt) - 1);
    if (!copy.record.Load(copy.strRecord.c_str()) || copy.record.m_strStage.empty()) continue;
    if (pStage != nullptr && !IsSamePath(copy.record.m_strStage, pStage)) continue;
    vCopies.push_back(copy);
  }
  return vCopies;
}

bool MakeStageCopy(const char* pStage, cStageCopy& copy) {
  const std::string strPlain = StageBackupPath(pStage);
  copy.strCopy.clear();
  for (int n = 1; n <= kMaxCopyNumber && copy.strCopy.empty(); ++n) {
    std::string strCopy = strPlain;
    if (n > 1 && !NumberedName(strCopy, strPlain, n)) return false;
    if (IsFreeName(strCopy)) copy.strCopy = strCopy;
  }
  if (copy.strCopy.empty()) return false;
  copy.strRecord = RecordPathOf(copy.strCopy);

  uint64_t nSize = 0, nDigest = 0;
  if (!FileDigest(pStage, nSize, nDigest)) return false;
  copy.record.m_strStage = pStage;
  PathToRelative(copy.record.m_strStage);
  Split(nSize, copy.record.m_dwSize);
  Split(nDigest, copy.record.m_dwDigest);
  PlatformCreateFolder(WorkFolder().c_str());
  if (!copy.record.Save(copy.strRecord.c_str())) return false;
  // The save puts a new file in the old one's place and never writes into
  // it, so a second name of the old bytes is a whole copy at no cost. A
  // real copy is written under the step name and then moved, so that a
  // full disk never leaves a partial copy under the copy's name.
  const std::string strStep = copy.StepPath();
  if ((PlatformLinkFile(pStage, strStep.c_str()) || PlatformCopyFile(pStage, strStep.c_str())) &&
      PlatformReplaceFile(strStep.c_str(), copy.strCopy.c_str()))
    return true;
  PlatformRemoveFile(strStep.c_str());
  PlatformRemoveFile(copy.strRecord.c_str());
  return false;
}

void RemoveCopyRecordTemps() {
  const std::string strExt = std::string(kStageCopyRecordExt) + "." + cSerialFile::kTempExt;
  std::vector<std::string> vNames;
  PlatformFindFiles(WorkFolder().c_str(), strExt.c_str(), vNames);
  for (const std::string& strName : vNames) {
    if (HasExt(cSerialFile::TargetOfTemp(strName), kStageCopyRecordExt))
      PlatformRemoveFile((g_DataPath[kPathWork] + strName).c_str());
  }
}
