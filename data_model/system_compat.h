// The compatibility switches that follow the rule members of the system
// data, in registration order: the version that first stores each one and
// the file versions for which reading an older file switches it on.
#pragma once

#include <array>
#include <cstdint>

#include "data_model/system_data.h"

class cCompatSwitch {
 public:
  uint32_t cSystemData::*pMember;
  uint32_t dwFrom;    // first version that stores the switch
  uint32_t dwOnFrom;  // a file older than dwFrom gets 1 when its version
  uint32_t dwOnTo;    // lies from dwOnFrom to dwOnTo, else 0
};

extern const std::array<cCompatSwitch, 43> kCompatSwitch;
