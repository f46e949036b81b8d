#include "editor/shell/edit_sheets_win.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "base/report.h"
#include "data_model/ed_stage.h"
#include "data_model/globals.h"
#include "framework/pictures/bmp_palette.h"

cMemDC g_EditBmp[kEditSheetCount];
cMemDC* const ChipSheets = g_EditBmp + kEditSheetChips;
std::vector<cMemDC> g_vCharaExcBmp;

namespace {

const char kSheetFailed[] = "%s が読み込めません！";
const char kPictureFailed[] = "%s の読み込みに失敗！";

// The load record of a picture; false when the name does not fit it (a
// cut name would load another file).
bool MakeLoadInfo(const std::string& strPath, uint32_t dwDepth, uint32_t bMask, int32_t nMirrorW,
                  BmpLoadInfo& info) {
  info = BmpLoadInfo{};
  if (strPath.size() >= sizeof(info.szPath)) return false;
  std::memcpy(info.szPath, strPath.c_str(), strPath.size() + 1);
  info.dwEmptyDepth = dwDepth;
  info.bMask = bMask;
  info.nMirrorW = nMirrorW;
  info.nEmptyW = kChipSheetW;
  info.nEmptyH = kChipSheetH;
  return true;
}

// Loads a sheet of the table from strPath: 1, or 0 with the sheet empty;
// bBoxed tells whether a box was shown.
int LoadSheet(int nSheet, const std::string& strPath, bool& bBoxed) {
  const EditSheetLoad& load = g_EditSheetLoad[nSheet];
  g_EditBmp[nSheet].Release();
  BmpLoadInfo info;
  if (!MakeLoadInfo(strPath, load.dwDepth, load.bMask, load.nMirrorW, info)) {
    Report("LoadBmpFile %s : name too long", strPath.c_str());
    ErrBox(kSheetFailed, strPath.c_str());
    bBoxed = true;
    return 0;
  }
  return g_EditBmp[nSheet].LoadBmpFile(info, &bBoxed);
}

std::string StageBackName() {
  return g_Stage.m_vBack.empty() ? std::string() : g_Stage.m_vBack[0].m_strPicture;
}

void BuildChipSheets() {
  for (int i = 0; i < kChipSheetCount; ++i) {
    const cMemDC& chip = ChipSheets[i];
    if (i != 0 && chip.m_hDC != nullptr) PatBlt(chip.m_hDC, 0, 0, chip.m_nWidth, chip.m_nHeight, BLACKNESS);
  }
  PictureSize sizes[kEditSheetCount];
  for (int i = 0; i < kEditSheetCount; ++i)
    sizes[i] = PictureSize{g_EditBmp[i].m_nWidth, g_EditBmp[i].m_nHeight};
  for (const SheetCopy& c : ChipSheetCopies(sizes)) {
    cMemDC& to = g_EditBmp[c.nTo];
    if (to.m_hDC == nullptr) continue;
    to.Blt(c.dx, c.dy, c.w, c.h, g_EditBmp[c.nFrom], c.sx, c.sy, 0);
  }
  GdiFlush();  // the views read the pixels directly
}

}  // namespace

bool LoadEditSheets() {
  for (int k = 0; k < kEditSheetCount; ++k) {
    std::string strPath = g_EditSheetLoad[k].pPath;
    if (k == kEditSheetBack) strPath = StageBackName();
    if (k == kEditSheetWorldBack) strPath = g_WorldMap.m_strBackImage;
    if (IsOptionalEditSheet(k) && strPath.empty()) {
      g_EditBmp[k].Release();
      continue;
    }
    bool bBoxed = false;
    if (LoadSheet(k, strPath, bBoxed) || IsOptionalEditSheet(k)) continue;
    // One box per failure: the loader's, when it showed one.
    if (!bBoxed) ErrBox(kSheetFailed, strPath.c_str());
    return false;
  }
  BuildChipSheets();
  return true;
}

bool ReloadEditSheet(int nSheet, const char* pPath) {
  if (nSheet < 0 || nSheet >= kEditSheetCount || pPath == nullptr) return false;
  bool bBoxed = false;
  if (LoadSheet(nSheet, pPath, bBoxed)) return true;
  if (!bBoxed) ErrBox(kSheetFailed, pPath);
  return false;
}

bool LoadBmpList(std::vector<cMemDC>& vPictures, const std::vector<cBmp_CharaExc>& vRecords) {
  // A record whose file and settings are as they were keeps its pictures
  // (making and freeing surfaces is the slow part); otherwise fresh
  // surfaces in place of the old ones (a surface cannot be moved).
  if (vPictures.size() != 2 * vRecords.size()) std::vector<cMemDC>(2 * vRecords.size()).swap(vPictures);
  std::vector<uint8_t> vFile;
  for (size_t k = 0; k < vRecords.size(); ++k) {
    const cBmp_CharaExc& rec = vRecords[k];
    cMemDC& plainPic = vPictures[2 * k];
    cMemDC& mirroredPic = vPictures[2 * k + 1];
    if (k == 0 || rec.m_strPath.empty()) {
      plainPic.Release();
      mirroredPic.Release();
      continue;
    }
    // A large picture mirrors whole frames; a size from a damaged file
    // mirrors single cells, as nothing draws from it.
    int32_t nMirrorW = 32;
    if (rec.m_bGiant != 0 && rec.m_nGiantSize >= 1 && rec.m_nGiantSize <= 16) {
      nMirrorW = static_cast<int32_t>(rec.m_nGiantSize) * 32;
    }
    BmpLoadInfo plain, mirrored;
    bool bOk =
        MakeLoadInfo(rec.m_strPath, 8, 1, 0, plain) && MakeLoadInfo(rec.m_strPath, 8, 1, nMirrorW, mirrored);
    // One read serves both pictures; a file that cannot be read goes to the
    // loader, which says why.
    if (bOk && !LoadFileBytes(plain.szPath, kBmpMaxFileBytes + 1, vFile)) {
      plainPic.LoadBmpFile(plain);
      bOk = false;
    }
    const uint64_t qwBytes = bOk ? BmpBytesHash(vFile) : 0;
    if (bOk && plainPic.m_qwSource != BmpLoadFingerprint(qwBytes, plain)) {
      bOk = plainPic.LoadBmpBytes(plain.szPath, vFile, plain) != 0;
    }
    if (bOk && mirroredPic.m_qwSource != BmpLoadFingerprint(qwBytes, mirrored)) {
      bOk = mirroredPic.LoadBmpBytes(mirrored.szPath, vFile, mirrored) != 0;
    }
    if (!bOk) {
      // What is not loaded is not drawn: the failed record and those after it.
      for (size_t i = 2 * k; i < vPictures.size(); ++i) vPictures[i].Release();
      ErrBox(kPictureFailed, rec.m_strPath.c_str());
      return false;
    }
  }
  return true;
}
