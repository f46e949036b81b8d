// Hand-made "data\\System.dat" files: the registered numbers of each version
// in order, and the appended arrays in their file forms.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data_model/system_data.h"
#include "tests/data_model/hand_bytes.h"

namespace qvtest {

// How a file older than a member's version leaves the member.
enum class eOld { kDefault, kValue, kRange, kColorAnim };

// One registered number of the system data.
struct SysMember {
  const char* pName;
  uint32_t cSystemData::*p32;  // null for the byte members and the dropped one
  uint8_t cSystemData::*p8;
  uint32_t dwFrom;  // first version that stores it
  uint32_t dwTo;    // last version that stores it
  uint32_t nDefault;
  eOld old;
  uint32_t nOld;    // kValue: the value; kRange: 1 from nOld ...
  uint32_t nOldTo;  // ... to nOldTo, 0 for the other older files
};

// Member 34 is stored by versions 221 to 259 only and read into nothing.
inline const std::vector<SysMember>& SysMembers() {
  using S = cSystemData;
  auto M = [](const char* n, uint32_t S::*p, uint32_t from, uint32_t def, eOld old = eOld::kDefault,
              uint32_t nOld = 0) { return SysMember{n, p, nullptr, from, 0xFFFFFFFF, def, old, nOld, 0}; };
  auto V = [&](const char* n, uint32_t S::*p, uint32_t from, uint32_t def, uint32_t nOld) {
    return M(n, p, from, def, eOld::kValue, nOld);
  };
  auto B = [](const char* n, uint8_t S::*p, uint32_t nOld) {
    return SysMember{n, nullptr, p, 187, 0xFFFFFFFF, 0, eOld::kValue, nOld, 0};
  };
  // A compatibility switch: on for older files from lo to hi.
  auto C = [](const char* n, uint32_t S::*p, uint32_t from, uint32_t lo, uint32_t hi) {
    return SysMember{n, p, nullptr, from, 0xFFFFFFFF, 0, eOld::kRange, lo, hi};
  };
  auto Cb = [&](const char* n, uint32_t S::*p, uint32_t from) { return C(n, p, from, 0, from - 1); };
  static const std::vector<SysMember> v = {
      V("1UpClear", &S::m_b1UpClear, 185, 0, 1),
      M("1UpScore", &S::m_n1UpScore, 0, 100),
      V("SpacePause", &S::m_bSpacePause, 838, 0, 1),
      M("PauseHide", &S::m_bPauseHide, 0, 1),
      M("Symbol", &S::m_bSymbol, 0, 0),
      V("Font", &S::m_nFont, 205, 60, 60),
      V("UniformPitch", &S::m_bUniformPitch, 170, 0, 0),
      V("TestFlowAlways", &S::m_bTestFlowAlways, 113, 0, 0),
      V("CharaDrawType", &S::m_nCharaDrawType, 855, 0, 1),
      V("ReplayKey", &S::m_bReplayKey, 184, 1, 1),
      V("TitleImage", &S::m_bTitleImage, 157, 1, 0),
      V("NewGameSelect", &S::m_bNewGameSelect, 821, 1, 0),
      M("ShareLives", &S::m_bShareLives, 0, 1),
      V("DeathToMap", &S::m_bDeathToMap, 191, 1, 0),
      V("MapShowLives", &S::m_bMapShowLives, 191, 1, 0),
      M("ChallengeWorlds", &S::m_nChallengeWorlds, 0, 40),
      M("AllWorlds", &S::m_bAllWorlds, 0, 1),
      V("StoryHiScore", &S::m_bStoryHiScore, 167, 1, 1),
      V("StoryTotal", &S::m_bStoryTotal, 167, 1, 1),
      V("StoryResetVar", &S::m_bStoryResetVar, 188, 1, 1),
      V("StoryRetry", &S::m_bStoryRetry, 224, 1, 0),
      V("ChalHiScore", &S::m_bChalHiScore, 167, 1, 1),
      V("ChalTotal", &S::m_bChalTotal, 167, 1, 1),
      V("ChalResetVar", &S::m_bChalResetVar, 188, 1, 1),
      V("ChalRetry", &S::m_bChalRetry, 224, 1, 0),
      V("FreeResetVar", &S::m_bFreeResetVar, 188, 1, 1),
      V("TestResetVar", &S::m_bTestResetVar, 192, 0, 1),
      V("BmpFormat", &S::m_nBmpFormat, 187, 0, 0),
      B("KeyRed", &S::m_byKeyRed, 0),
      B("KeyGreen", &S::m_byKeyGreen, 177),
      B("KeyBlue", &S::m_byKeyBlue, 0),
      Cb("Old212", &S::m_bOld212, 214),
      SysMember{"dropped", nullptr, nullptr, 221, 259, 0, eOld::kDefault, 0, 0},
      Cb("Old260", &S::m_bOld260, 261),
      V("DeathEffectByCmd", &S::m_bDeathEffectByCmd, 272, 0, 0),
      V("InvincibleEffect", &S::m_bInvincibleEffect, 287, 0, 0),
      V("InvincibleSpeed", &S::m_nInvincibleSpeed, 515, 16, 16),
      M("ColorAnim", &S::m_bColorAnim, 289, 0, eOld::kColorAnim),
      V("StoryToMap", &S::m_bStoryToMap, 757, 1, 0),
      Cb("Old523", &S::m_bOld523, 525),
      Cb("Old554", &S::m_bOld554, 555),
      C("Old616", &S::m_bOld616, 637, 0, 616),
      Cb("Old668", &S::m_bOld668, 669),
      Cb("Old676", &S::m_bOld676, 677),
      Cb("Old694", &S::m_bOld694, 695),
      Cb("Old695", &S::m_bOld695, 696),
      Cb("Old696", &S::m_bOld696, 697),
      Cb("Old720", &S::m_bOld720, 721),
      Cb("Old722", &S::m_bOld722, 728),
      Cb("Old732", &S::m_bOld732, 733),
      Cb("Old734", &S::m_bOld734, 744),
      Cb("Old747", &S::m_bOld747, 749),
      Cb("Old751", &S::m_bOld751, 752),
      Cb("Old759Order", &S::m_bOld759Order, 763),
      Cb("Old759Shot", &S::m_bOld759Shot, 763),
      Cb("Old759Line", &S::m_bOld759Line, 768),
      Cb("Old772", &S::m_bOld772, 773),
      Cb("Old780", &S::m_bOld780, 781),
      Cb("Old781", &S::m_bOld781, 782),
      Cb("Old782", &S::m_bOld782, 783),
      Cb("Old792", &S::m_bOld792, 793),
      Cb("Old804", &S::m_bOld804, 805),
      Cb("Old807", &S::m_bOld807, 808),
      Cb("Old816", &S::m_bOld816, 818),
      Cb("Old817", &S::m_bOld817, 818),
      Cb("Old818", &S::m_bOld818, 819),
      Cb("Old821", &S::m_bOld821, 822),
      Cb("Old825", &S::m_bOld825, 827),
      Cb("Old829", &S::m_bOld829, 831),
      C("Old817to832", &S::m_bOld817to832, 833, 817, 832),
      Cb("Old836", &S::m_bOld836, 837),
      Cb("Old837", &S::m_bOld837, 839),
      Cb("Old840", &S::m_bOld840, 841),
      Cb("Old844Player", &S::m_bOld844Player, 845),
      Cb("Old844Enemy", &S::m_bOld844Enemy, 845),
      Cb("Old844Height", &S::m_bOld844Height, 845),
      C("Old656to844", &S::m_bOld656to844, 845, 656, 844),
      Cb("Old860", &S::m_bOld860, 861),
      Cb("Old873", &S::m_bOld873, 875),
      C("Old822to890", &S::m_bOld822to890, 894, 822, 893),
      Cb("Old890Pos", &S::m_bOld890Pos, 895),
      C("Old890Code", &S::m_bOld890Code, 896, 890, 895),
      V("Bpp0D3D", &S::m_nBpp0D3D, 670, 0, 0),
      V("Bpp0DD", &S::m_nBpp0DD, 670, 2, 2),
      M("FreeStageToTitle", &S::m_bFreeStageToTitle, 880, 0),
  };
  return v;
}

inline bool IsStored(const SysMember& m, uint32_t dwVersion) {
  return dwVersion >= m.dwFrom && dwVersion <= m.dwTo;
}

// The registered numbers of a file of this version: each member's value
// from the function, in registration order, then the title.
template <class F>
std::string SysBase(uint32_t dwVersion, F value, const std::string& strTitle = "") {
  std::string strNums;
  uint32_t n = 0;
  for (const SysMember& m : SysMembers()) {
    if (!IsStored(m, dwVersion)) continue;
    ++n;
    if (m.p8 != nullptr) {
      strNums += std::string(1, static_cast<char>(value(m)));
    } else {
      strNums += U32(value(m));
    }
  }
  return U32(n) + strNums + U32(1) + Str(strTitle);
}

inline std::string Flags(const std::vector<uint8_t>& v) {
  return U32(static_cast<uint32_t>(v.size())) + std::string(v.begin(), v.end());
}

inline std::string Ints(const std::vector<int32_t>& v) {
  std::string s = U32(static_cast<uint32_t>(v.size()));
  for (int32_t n : v) s += U32(static_cast<uint32_t>(n));
  return s;
}

inline std::string Strs(const std::vector<std::string>& v) {
  std::string s = U32(static_cast<uint32_t>(v.size()));
  for (const std::string& t : v) s += Str(t);
  return s;
}

// Menu entries: enable flag and caption.
inline std::string Cmds(const std::vector<std::pair<uint32_t, std::string>>& v) {
  std::string s = U32(static_cast<uint32_t>(v.size()));
  for (const auto& e : v) s += Base({e.first}, {e.second});
  return s;
}

// "System.ini" settings: key and number default.
inline std::string IniNumbers(const std::vector<std::pair<std::string, uint32_t>>& v) {
  std::string s = U32(static_cast<uint32_t>(v.size()));
  for (const auto& e : v) s += Base({0, e.second}, {e.first, ""});
  return s;
}

// Status items of a file version: shown, symbol, text and digits, and the
// members that version stores.
inline std::string Status(uint32_t dwVersion, const std::vector<std::string>& vText) {
  std::string s = U32(static_cast<uint32_t>(vText.size()));
  for (const std::string& t : vText) {
    if (dwVersion >= 587) {
      s += Base({1, 1, 3, 1, 50, 0}, {t});
    } else if (dwVersion >= 204) {
      s += Base({1, 1, 3, 0}, {t});
    } else {
      s += Base({1, 1, 3}, {t});
    }
  }
  return s;
}

// Ranking settings: flag and items.
inline std::string Rankings(const std::vector<std::pair<uint32_t, std::vector<uint8_t>>>& v) {
  std::string s = U32(static_cast<uint32_t>(v.size()));
  for (const auto& e : v) s += Base({e.first}, {}) + Flags(e.second);
  return s;
}

// The appended arrays of a file, each in its file form; a version leaves
// out those it does not store. Empty arrays unless set.
struct SysArrays {
  std::string stock = U32(0), stockReset = U32(0), status = U32(0), lives = U32(0), livesInf = U32(0),
              ranking = U32(0), term = U32(0), sound = U32(0), bgm = U32(0), bgmLoop = U32(0), title = U32(0),
              map = U32(0), option = U32(0), rankKind = U32(0), ini = U32(0);

  std::string Bytes(uint32_t v) const {
    return stock + (v >= 501 ? stockReset : "") + status + lives + (v >= 191 ? livesInf : "") +
           (v >= 186 ? ranking : "") + term + sound + bgm + (v >= 202 ? bgmLoop : "") + title + map + option +
           (v >= 674 ? rankKind : "") + ini;
  }
};

}  // namespace qvtest
