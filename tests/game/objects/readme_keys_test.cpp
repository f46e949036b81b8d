// The README's key table against the key configuration's defaults: every
// default key is listed, in entry order, and each row's key gives the
// direction or button of its entry through both readers.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "game/objects/input.h"
#include "game/objects/key_config.h"
#include "tests/support/scripted_input.h"

namespace qvtest {
namespace readme_keys_test {

// The rows of the game's key table, split at ", " in their first cell, in
// the order the README gives them.
std::vector<std::string> ReadmeKeyNames() {
  // If the file cannot be opened the loop does not run and the list comes back empty, which both
  // tests refuse before they compare any keys.
  std::ifstream in(QV_README);
  std::vector<std::string> vNames;
  bool bInTable = false;
  for (std::string strLine; std::getline(in, strLine);) {
    // The heading must match to the letter; rewording it in the README means changing it here too.
    if (strLine == "| key | in the menus | in a stage |") {
      bInTable = true;
      continue;
    }
    if (!bInTable) continue;
    // The separator row has to be skipped before the next check, which would take it for the end
    // of the table.
    if (strLine.rfind("|---", 0) == 0) continue;
    if (strLine.rfind("| ", 0) != 0) break;
    // The cell starts after "| " and ends before the next " |": from "| A, B | x |" the search
    // finds position 6, so 4 characters remain, "A, B".
    const std::string strCell = strLine.substr(2, strLine.find(" |", 2) - 2);
    std::istringstream cell(strCell);
    for (std::string strName; std::getline(cell, strName, ',');) {
      // The split is at the comma alone, so "A, B" yields "A" and " B"; the one leading space goes
      // here.
      if (!strName.empty() && strName[0] == ' ') strName.erase(0, 1);
      vNames.push_back(strName);
    }
  }
  return vNames;
}

// The README's names of virtual keys.
int VirtualKey(const std::string& strName) {
  static const std::map<std::string, int> kNamed = {{"Left", 37}, {"Up", 38},    {"Right", 39},
                                                    {"Down", 40}, {"Space", 32}, {"Esc", 27},
                                                    {"F1", 0x70}, {"F2", 0x71},  {"F3", 0x72}};
  auto it = kNamed.find(strName);
  if (it != kNamed.end()) return it->second;
  // The virtual key code of a letter is its capital's ASCII code, so 'A' gives 65.
  if (strName.size() == 1 && strName[0] >= 'A' && strName[0] <= 'Z') return strName[0];
  return -1;
}

// The keys the game reads itself, whatever the configuration says.
const char* const kOwnKeys[] = {"Space", "F1", "F2", "F3", "Esc"};

TEST(ReadmeKeysTest, TheTableListsEveryDefaultKeyInEntryOrder) {
  const std::vector<std::string> vNames = ReadmeKeyNames();
  ASSERT_FALSE(vNames.empty()) << "no key table in " << QV_README;
  std::vector<std::string> vEntries, vOwn;
  for (const std::string& strName : vNames) {
    ASSERT_NE(VirtualKey(strName), -1) << "unknown key name \"" << strName << "\"";
    bool bOwn = false;
    for (const char* pOwn : kOwnKeys) bOwn = bOwn || strName == pOwn;
    (bOwn ? vOwn : vEntries).push_back(strName);
  }
  // The game's own keys must all be there, once each and in the order of kOwnKeys.
  EXPECT_EQ(vOwn, std::vector<std::string>(std::begin(kOwnKeys), std::end(kOwnKeys)));

  cKeyConfig cfg;
  KeyConfigDefault(cfg);
  // The counts must agree before the loop uses positions in the table as indexes into m_Entry.
  ASSERT_EQ(vEntries.size(), static_cast<size_t>(cfg.m_nCount));
  for (size_t k = 0; k < vEntries.size(); ++k) {
    SCOPED_TRACE(vEntries[k]);
    EXPECT_EQ(cfg.m_Entry[k].dwDevice, cKeyConfig::kKeyboard);
    EXPECT_EQ(cfg.m_Entry[k].wCode, VirtualKey(vEntries[k]));
  }
}

TEST(ReadmeKeysTest, EachListedKeyGivesItsEntryThroughBothReaders) {
  std::vector<std::string> vEntries;
  for (const std::string& strName : ReadmeKeyNames()) {
    bool bOwn = false;
    for (const char* pOwn : kOwnKeys) bOwn = bOwn || strName == pOwn;
    if (!bOwn) vEntries.push_back(strName);
  }
  ASSERT_EQ(vEntries.size(), static_cast<size_t>(cKeyConfig::kEntries));
  // The first four entries are directions in this order, left, right, up, down; the entries after
  // them are buttons.
  const uint16_t kDirBit[4] = {kDirBitLeft, kDirBitRight, kDirBitUp, kDirBitDown};
  cScriptedInput dev;
  cInput in;
  in.InitPadBits();
  // The first round reads through the fixed mapping and the second through the configuration. Both
  // must give the same words for the same key.
  for (uint32_t bInUse = 0; bInUse <= 1; ++bInUse) {
    KeyConfigDefault(g_KeyConfig);
    g_KeyConfig.m_bInUse = bInUse;
    for (size_t k = 0; k < vEntries.size(); ++k) {
      SCOPED_TRACE(vEntries[k] + (bInUse ? " through the configuration" : " through the fixed mapping"));
      dev.Hold({VirtualKey(vEntries[k])});
      if (bInUse) {
        ASSERT_EQ(in.ReadConfiguredKeys(dev, 1, 60), 1);
      } else {
        ASSERT_EQ(in.ReadDefaultKeys(dev, 0, 3, 60), 1);
      }
      EXPECT_EQ(in.m_wDir, k < 4 ? kDirBit[k] : 0);
      // Buttons take one bit each from entry 4 on: entry 4 gives 1 and entry 6 gives 1 << 2 = 4. A
      // direction key must leave the button word at 0.
      EXPECT_EQ(in.m_wButton, k < 4 ? 0 : 1 << (k - 4));
    }
  }
  // g_KeyConfig outlives this test, so it goes back to its defaults for whichever test comes next.
  KeyConfigDefault(g_KeyConfig);
}

}  // namespace readme_keys_test
}  // namespace qvtest
