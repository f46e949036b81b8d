// Arrays of records, arrays of plain numbers and optional sub-records in
// files. Included by serial.h.
//
// A stored count of 0 means two things: an array inside a record
// (ReadVector) is emptied, while a whole-file array (LoadVector) and an array
// of plain numbers are left as they were.
//
// An array of records takes room for the records its count states only
// once the first of them is made and shows what each costs: a count the
// read's budget cannot afford is refused there, before its records are
// made, and room for one it can afford is taken at once and counted
// against the budget, so that counts nested inside each other cannot
// multiply.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

// The smallest record: a count of numbers and a count of strings.
const uint64_t kMinRecordBytes = 8;
// Room an empty array takes for its first elements.
const uint32_t kReserveRecords = 16;

// Makes room for one more element in an array being read that is to hold
// nWant elements of at least nMinBytes stored bytes each: room for a few in
// an empty array, as most arrays hold no more, then twice as much each time
// it is full, but never more than nWant nor more than the bytes left could
// fill. A new block counts whole against the read's budget before it is
// taken, as the old one is held while the elements move; false, with the
// file marked bad, when the read cannot afford it. (The element itself
// counts as it is made, see cSerial::Clear.)
template <class T>
bool RoomToRead(std::vector<T>& v, size_t nWant, cSerialFile* fp, uint64_t nMinBytes = kMinRecordBytes) {
  if (v.size() < v.capacity()) return true;
  uint64_t nRoom = v.capacity() == 0 ? kReserveRecords : 2 * static_cast<uint64_t>(v.capacity());
  nRoom = std::min<uint64_t>({nRoom, nWant, v.size() + fp->BytesLeft() / nMinBytes});
  if (nRoom <= v.size()) nRoom = v.size() + 1;
  if (!fp->Spend(nRoom * sizeof(T))) return false;
  v.reserve(static_cast<size_t>(nRoom));
  return true;
}

// The room, in elements, RoomToRead takes while an array whose room is nRoom
// grows to hold nCount elements.
inline uint64_t RoomToReach(uint64_t nRoom, uint64_t nCount) {
  uint64_t nSum = 0;
  while (nRoom < nCount) {
    nRoom = std::min<uint64_t>(nRoom == 0 ? kReserveRecords : 2 * nRoom, nCount);
    nSum += nRoom;
  }
  return nSum;
}

// Appends a new element to an array being read that is to hold nWant. The
// first one made shows what making each costs: when the rest of the count
// cannot be afforded, with the room the array would take as it grew, the
// file is refused now instead of after all of them were made; when it can,
// the room for all of them is taken at once (counted as that growth), so
// that no element is moved and no room is held twice. False with the file
// marked bad when the read cannot go on.
template <class T>
bool AppendToRead(std::vector<T>& v, size_t nWant, cSerialFile* fp, bool& bForeseen,
                  uint64_t nMinBytes = kMinRecordBytes) {
  if (!RoomToRead(v, nWant, fp, nMinBytes)) return false;
  const uint64_t nBefore = fp->Spent();
  v.emplace_back();
  if (bForeseen) return true;
  bForeseen = true;
  const uint64_t nMade = fp->Spent() - nBefore;
  const uint64_t nRoom = RoomToReach(v.capacity(), nWant) * sizeof(T);
  if (!fp->Foresee((nWant - v.size()) * nMade + nRoom)) return false;
  if (nRoom == 0) return true;
  if (!fp->Spend(nRoom)) return false;
  v.reserve(nWant);
  return true;
}

template <class T>
void ReadVector(std::vector<T>& v, cSerialFile* fp) {
  uint32_t nCount = 0;
  if (!fp->ReadU32(nCount) || !fp->CheckCount(nCount, kMinRecordBytes, "record array")) return;
  if (!fp->Enter()) return;
  // What the array held goes, room and all (a record's defaults may be
  // arrays the file replaces).
  std::vector<T>().swap(v);
  bool bForeseen = false;
  for (uint32_t i = 0; i < nCount && !fp->IsBad() && AppendToRead(v, nCount, fp, bForeseen); ++i) {
    v.back().Read(fp);
  }
  fp->Leave();
}

// Nests as ReadVector does, so that a record too deep for the reader is
// refused when it is written, not when it is read back.
template <class T>
void WriteVector(std::vector<T>& v, cSerialFile* fp) {
  fp->WriteU32(static_cast<uint32_t>(v.size()));
  if (!fp->Enter()) return;
  for (T& e : v) {
    e.Write(fp);
    if (fp->IsBad()) break;
  }
  fp->Leave();
}

// A file whose body is one array of records. The array changes only when
// the whole file was read without fault.
template <class T>
int LoadVector(std::vector<T>& v, const char* pPath) {
  cSerialFile* fp = cSerial::OpenRead(pPath);
  if (fp == nullptr) return 0;
  int32_t nCount = 0;
  if (fp->ReadI32(nCount) && nCount > 0 &&
      fp->CheckCount(static_cast<uint32_t>(nCount), kMinRecordBytes, "record array")) {
    // The entries there already are read over; missing ones are appended
    // as they come, surplus ones go at the end.
    std::vector<T> vFresh(v);
    const size_t nWant = static_cast<size_t>(nCount);
    bool bForeseen = false;
    for (size_t i = 0; i < nWant && !fp->IsBad(); ++i) {
      if (i == vFresh.size() && !AppendToRead(vFresh, nWant, fp, bForeseen)) break;
      T& e = vFresh[i];
      e.Read(fp);
      if (cSerial::m_bDelCR && !fp->IsBad()) e.DelCR();
    }
    if (!fp->IsBad()) {
      vFresh.resize(nWant);
      v.swap(vFresh);
    }
  }
  return cSerial::Close(fp);
}

template <class T>
int SaveVector(std::vector<T>& v, const char* pPath) {
  cSerialFile* fp = cSerial::OpenWrite(pPath);
  if (fp == nullptr) return 0;
  // The file's own array does not nest, as LoadVector reads it.
  fp->WriteU32(static_cast<uint32_t>(v.size()));
  for (T& e : v) e.Write(fp);
  return cSerial::Close(fp);
}

// An array of plain numbers: u32 count, then the elements raw.
template <class T>
void ReadNumVector(std::vector<T>& v, cSerialFile* fp) {
  // Not bool: a stored byte other than 0 or 1 would make an invalid bool.
  static_assert(std::is_arithmetic<T>::value && !std::is_same<T, bool>::value, "plain numbers only");
  int32_t nCount = 0;
  if (!fp->ReadI32(nCount) || nCount <= 0) return;
  if (!fp->CheckCount(static_cast<uint32_t>(nCount), sizeof(T), "number array") ||
      !fp->Spend(static_cast<uint64_t>(nCount) * sizeof(T)))
    return;
  v.resize(static_cast<size_t>(nCount));
  fp->ReadBytes(v.data(), v.size() * sizeof(T));
}

template <class T>
void WriteNumVector(const std::vector<T>& v, cSerialFile* fp) {
  static_assert(std::is_arithmetic<T>::value, "plain numbers only");
  fp->WriteU32(static_cast<uint32_t>(v.size()));
  if (!v.empty()) fp->WriteBytes(v.data(), v.size() * sizeof(T));
}

// An optional sub-record: u32 presence flag, then the record when present.
// Reading replaces what the owner held by a new record with its defaults.
template <class T>
void ReadOptional(std::shared_ptr<T>& sp, cSerialFile* fp) {
  uint32_t bPresent = 0;
  if (!fp->ReadU32(bPresent)) return;
  sp.reset();
  if (bPresent == 0) return;
  if (!fp->Enter()) return;
  sp = std::make_shared<T>();
  sp->Read(fp);
  fp->Leave();
}

template <class T>
void WriteOptional(const std::shared_ptr<T>& sp, cSerialFile* fp) {
  fp->WriteU32(sp ? 1 : 0);
  if (!sp || !fp->Enter()) return;
  sp->Write(fp);
  fp->Leave();
}
