// The member lists of records: what a class's Regist lists for one file
// version, and the lists a class keeps so that Regist runs once per version
// rather than on every walk of every record. Included by serial.h.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <typeinfo>
#include <vector>

// One version's member list of one record: number fields (element count and
// size, 1 to 8 bytes) and strings, each in registration order. A member is
// either inside the record (at an offset from its cSerial part) or outside
// it (at an address of its own: the stand-ins of dropped members).
struct cSerialMembers {
  struct Field {
    intptr_t nAt;
    uint32_t nCount;
    int8_t cSize;
    bool bInRecord;
    size_t Bytes() const { return static_cast<size_t>(nCount) * static_cast<size_t>(cSize); }
  };
  struct Str {
    intptr_t nAt;
    bool bInRecord;
  };
  std::vector<Field> vField;
  std::vector<Str> vStr;

  // What a kept list adds, so that the walks of many records go fast: the
  // fields as runs that follow each other both in the list and in the record
  // (one copy each), their bytes together, and a mask over the record's
  // bytes that marks those of its fields (for clearing them at once).
  struct Run {
    intptr_t nAt;
    size_t nBytes;
    bool bInRecord;
  };
  std::vector<Run> vRun;
  size_t nFieldBytes = 0;
  intptr_t nMaskAt = 0;
  std::vector<uint8_t> vMask;

  void Clear() {
    vField.clear();
    vStr.clear();
    vRun.clear();
    vMask.clear();
    nFieldBytes = 0;
    nMaskAt = 0;
  }
  // Fills the runs, the byte count and the mask from the fields.
  void MakeRuns();
};

// The member lists one record class keeps, one per file version, each made
// from the first record of the class walked for that version. A class whose
// Regist changes the record, or lists a member that lies neither in the
// record nor in a stand-in, keeps none: its Regist runs on every walk.
class cSerialLayouts {
 public:
  cSerialLayouts(const std::type_info& type, size_t nSize) : m_type(type), m_nSize(nSize) {}
  // The versions a list can be kept for: 0 to this release's.
  static const uint32_t kVersions = 897;

  cSerialLayouts(const cSerialLayouts&) = delete;
  cSerialLayouts& operator=(const cSerialLayouts&) = delete;

  const std::type_info& Type() const { return m_type; }
  size_t Size() const { return m_nSize; }
  bool PerWalk() const { return m_bPerWalk.load(std::memory_order_acquire); }
  void SetPerWalk() { m_bPerWalk.store(true, std::memory_order_release); }

  // The kept list of a version, or null.
  const cSerialMembers* Find(uint32_t dwVersion) const {
    return dwVersion < kVersions ? m_apMembers[dwVersion].load(std::memory_order_acquire) : nullptr;
  }
  // Keeps a list for a version (the first one offered wins; lists are kept
  // for the life of the program). The list kept, or null beyond the
  // versions this program knows.
  const cSerialMembers* Keep(uint32_t dwVersion, const cSerialMembers& members);

 private:
  const std::type_info& m_type;
  const size_t m_nSize;
  std::atomic<bool> m_bPerWalk{false};
  std::atomic<const cSerialMembers*> m_apMembers[kVersions] = {};
};
