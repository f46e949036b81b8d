/*
 * Builds the table that ties each compatibility switch to the version that first stores it and to
 * the range of older versions that turn it on. Most rows come from a helper that covers all
 * versions below the first storing one; the others spell out their range.
 */
#include "data_model/system_compat.h"

namespace {

// A switch that every file older than its version gets on.
constexpr cCompatSwitch Below(uint32_t cSystemData::*pMember, uint32_t dwFrom) {
  // The subtraction is unsigned, so dwFrom must be at least 1. For 525 the range is 0 to 524.
  return {pMember, dwFrom, 0, dwFrom - 1};
}

}  // namespace

// The ranges count, not the member names: m_bOld722 is on up to 727, and m_bOld822to890 from 822
// to 893. A range may also end early: m_bOld616 is stored from 637 but on only up to 616, so files
// of 617 to 636 get 0.
const std::array<cCompatSwitch, 43> kCompatSwitch = {{
    Below(&cSystemData::m_bOld523, 525),           Below(&cSystemData::m_bOld554, 555),
    {&cSystemData::m_bOld616, 637, 0, 616},        Below(&cSystemData::m_bOld668, 669),
    Below(&cSystemData::m_bOld676, 677),           Below(&cSystemData::m_bOld694, 695),
    Below(&cSystemData::m_bOld695, 696),           Below(&cSystemData::m_bOld696, 697),
    Below(&cSystemData::m_bOld720, 721),           Below(&cSystemData::m_bOld722, 728),
    Below(&cSystemData::m_bOld732, 733),           Below(&cSystemData::m_bOld734, 744),
    Below(&cSystemData::m_bOld747, 749),           Below(&cSystemData::m_bOld751, 752),
    Below(&cSystemData::m_bOld759Order, 763),      Below(&cSystemData::m_bOld759Shot, 763),
    Below(&cSystemData::m_bOld759Line, 768),       Below(&cSystemData::m_bOld772, 773),
    Below(&cSystemData::m_bOld780, 781),           Below(&cSystemData::m_bOld781, 782),
    Below(&cSystemData::m_bOld782, 783),           Below(&cSystemData::m_bOld792, 793),
    Below(&cSystemData::m_bOld804, 805),           Below(&cSystemData::m_bOld807, 808),
    Below(&cSystemData::m_bOld816, 818),           Below(&cSystemData::m_bOld817, 818),
    Below(&cSystemData::m_bOld818, 819),           Below(&cSystemData::m_bOld821, 822),
    Below(&cSystemData::m_bOld825, 827),           Below(&cSystemData::m_bOld829, 831),
    {&cSystemData::m_bOld817to832, 833, 817, 832}, Below(&cSystemData::m_bOld836, 837),
    Below(&cSystemData::m_bOld837, 839),           Below(&cSystemData::m_bOld840, 841),
    Below(&cSystemData::m_bOld844Player, 845),     Below(&cSystemData::m_bOld844Enemy, 845),
    Below(&cSystemData::m_bOld844Height, 845),     {&cSystemData::m_bOld656to844, 845, 656, 844},
    Below(&cSystemData::m_bOld860, 861),           Below(&cSystemData::m_bOld873, 875),
    {&cSystemData::m_bOld822to890, 894, 822, 893}, Below(&cSystemData::m_bOld890Pos, 895),
    {&cSystemData::m_bOld890Code, 896, 890, 895},
}};
