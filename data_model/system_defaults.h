// The contents that a new system data gives each of its arrays; reading
// also pads a short array from them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/system_items.h"

std::vector<uint8_t> DefaultStock();
std::vector<uint8_t> DefaultStockReset();
std::vector<cSysParam> DefaultStatus();
std::vector<int32_t> DefaultLives();
std::vector<int32_t> DefaultLivesInfinite();
std::vector<cSysFlagSet> DefaultRanking();
std::vector<std::string> DefaultTerms();
std::vector<std::string> DefaultSounds();
std::vector<int32_t> DefaultBgm();
std::vector<uint8_t> DefaultBgmLoop();
std::vector<cCmd> DefaultTitleMenu();
std::vector<cCmd> DefaultMapMenu();
std::vector<cCmd> DefaultOptionMenu();
std::vector<std::string> DefaultRankKinds();
std::vector<cSysOption> DefaultIniOptions();
