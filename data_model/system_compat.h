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

// A switch that every file older than its version gets on.
inline constexpr cCompatSwitch CompatBelow(uint32_t cSystemData::*pMember, uint32_t dwFrom) {
  return {pMember, dwFrom, 0, dwFrom - 1};
}

// Constant, so that it is ready before any global object is built.
inline constexpr std::array<cCompatSwitch, 43> kCompatSwitch = {{
    CompatBelow(&cSystemData::m_bOld523, 525),       CompatBelow(&cSystemData::m_bOld554, 555),
    {&cSystemData::m_bOld616, 637, 0, 616},          CompatBelow(&cSystemData::m_bOld668, 669),
    CompatBelow(&cSystemData::m_bOld676, 677),       CompatBelow(&cSystemData::m_bOld694, 695),
    CompatBelow(&cSystemData::m_bOld695, 696),       CompatBelow(&cSystemData::m_bOld696, 697),
    CompatBelow(&cSystemData::m_bOld720, 721),       CompatBelow(&cSystemData::m_bOld722, 728),
    CompatBelow(&cSystemData::m_bOld732, 733),       CompatBelow(&cSystemData::m_bOld734, 744),
    CompatBelow(&cSystemData::m_bOld747, 749),       CompatBelow(&cSystemData::m_bOld751, 752),
    CompatBelow(&cSystemData::m_bOld759Order, 763),  CompatBelow(&cSystemData::m_bOld759Shot, 763),
    CompatBelow(&cSystemData::m_bOld759Line, 768),   CompatBelow(&cSystemData::m_bOld772, 773),
    CompatBelow(&cSystemData::m_bOld780, 781),       CompatBelow(&cSystemData::m_bOld781, 782),
    CompatBelow(&cSystemData::m_bOld782, 783),       CompatBelow(&cSystemData::m_bOld792, 793),
    CompatBelow(&cSystemData::m_bOld804, 805),       CompatBelow(&cSystemData::m_bOld807, 808),
    CompatBelow(&cSystemData::m_bOld816, 818),       CompatBelow(&cSystemData::m_bOld817, 818),
    CompatBelow(&cSystemData::m_bOld818, 819),       CompatBelow(&cSystemData::m_bOld821, 822),
    CompatBelow(&cSystemData::m_bOld825, 827),       CompatBelow(&cSystemData::m_bOld829, 831),
    {&cSystemData::m_bOld817to832, 833, 817, 832},   CompatBelow(&cSystemData::m_bOld836, 837),
    CompatBelow(&cSystemData::m_bOld837, 839),       CompatBelow(&cSystemData::m_bOld840, 841),
    CompatBelow(&cSystemData::m_bOld844Player, 845), CompatBelow(&cSystemData::m_bOld844Enemy, 845),
    CompatBelow(&cSystemData::m_bOld844Height, 845), {&cSystemData::m_bOld656to844, 845, 656, 844},
    CompatBelow(&cSystemData::m_bOld860, 861),       CompatBelow(&cSystemData::m_bOld873, 875),
    {&cSystemData::m_bOld822to890, 894, 822, 893},   CompatBelow(&cSystemData::m_bOld890Pos, 895),
    {&cSystemData::m_bOld890Code, 896, 890, 895},
}};
