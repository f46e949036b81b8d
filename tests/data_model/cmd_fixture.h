// What the command and flow tests share: a database with room for every
// reference, palettes of a chosen size, and commands in file bytes.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/report.h"
#include "data_model/database.h"
#include "data_model/ed_cmd.h"
#include "data_model/ed_flow.h"
#include "tests/data_model/record_bytes.h"
#include "tests/support/temp_dir.h"

namespace qvtest {

// A palette of a given size per entry kind.
class cFakePlt : public cPltSizes {
 public:
  cFakePlt(size_t nBlock, size_t nChara, size_t nItem) : m_n{nBlock, nChara, nItem} {}
  size_t Size(int nEntryKind) const override {
    return nEntryKind >= 0 && nEntryKind < 3 ? m_n[nEntryKind] : 0;
  }

 private:
  size_t m_n[3];
};

// Every database list holds 50 entries, so references below 50 survive.
class CmdTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cSerial::SetSerialVersion(896, 0);
    ReportCreate("report.txt");
    cEdFlow::m_bGameReader = 0;
    cEdFlow::m_bKeepTestFlows = 0;
    g_Database.Init();
    g_Database.m_vAnimeSet.resize(50);
    g_Database.m_vAnime.resize(50);
    g_Database.m_vBmp_CharaExc.resize(50);
    g_Database.m_vSwordType.resize(50);
    g_Database.m_vEffect.resize(50);
    g_Database.m_vCharaEffect.resize(50);
    g_Database.m_vScrEffect.resize(50);
    g_Database.m_vPicture.resize(50);
    g_Database.m_vSound.resize(50);
    g_Database.m_vBgm.resize(50);
  }
  void TearDown() override {
    g_Database.Init();
    cEdFlow::m_bGameReader = 0;
    cEdFlow::m_bKeepTestFlows = 0;
  }
  TempDir dir_;
};

// n parameters, all 0 but those given.
inline std::vector<int32_t> Sparse(int n, std::initializer_list<std::pair<int, int32_t>> set) {
  std::vector<int32_t> v(static_cast<size_t>(n), 0);
  for (const auto& p : set) v[static_cast<size_t>(p.first)] = p.second;
  return v;
}

// The base part of a command with the default members but set, kind and text.
inline std::string CmdBase(int nSet, int nKind, const std::string& strText = "") {
  return D(8) + B(nSet) + B(nKind) + W(0) + W(0) + B(0) + W(0) + B(1) + W(0) + D(1) + Str(strText);
}

inline std::string Optional(const std::string& record) {
  return record.empty() ? D(0) : D(1) + record;
}

inline std::string Params(const std::vector<int32_t>& v) {
  std::string s = D(static_cast<int64_t>(v.size()));
  for (int32_t n : v) s += D(n);
  return s;
}

// A whole command as a file of version v holds it; an empty part is absent.
inline std::string CmdBytes(uint32_t v, int nSet, int nKind, const std::vector<int32_t>& params,
                            const std::string& move = "", const std::string& shot = "",
                            const std::string& condList = "", const std::string& flows = D(0)) {
  std::string s = CmdBase(nSet, nKind) + Optional(move) + Optional(shot);
  if (v >= 764) s += Optional(condList);
  return s + flows + Params(params);
}

}  // namespace qvtest
