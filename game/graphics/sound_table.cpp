/*
 * Builds one description per sound number, taking the first 17 files from the system list and the
 * rest from the database.
 */
#include "game/graphics/sound_table.h"

#include <algorithm>
#include <cstring>

#include "base/report.h"
#include "data_model/media.h"

std::vector<DSSOUNDDESC> g_vSoundDesc;

size_t SoundTableSize(size_t nDbSounds) {
  return std::max(nDbSounds + kDbSoundBase, static_cast<size_t>(kSystemSoundCount));
}

namespace {

void SetFile(DSSOUNDDESC& desc, const std::string& strFile) {
  // The copy below includes the terminator, so the cut text must leave room for it.
  const std::string str = CutToFit(strFile, sizeof(desc.szFile));
  std::memcpy(desc.szFile, str.c_str(), str.size() + 1);
}

}  // namespace

void BuildSoundDescs(const std::vector<std::string>& vSystem, const std::vector<cSound>& vDb,
                     std::vector<DSSOUNDDESC>& vDesc) {
  vDesc.assign(SoundTableSize(vDb.size()), DSSOUNDDESC());
  for (size_t i = 0; i < vDesc.size(); ++i) {
    DSSOUNDDESC& desc = vDesc[i];
    desc.nCount = 1;
    desc.nVolume = 0;
    if (i < static_cast<size_t>(kSystemSoundCount)) {
      if (i < vSystem.size()) SetFile(desc, vSystem[i]);
    } else {
      // With three database entries the table has 19 places, and numbers 17 and 18 read entries 1
      // and 2. An empty database never gets here.
      SetFile(desc, vDb[i - kDbSoundBase].m_strPath);
    }
  }
}
