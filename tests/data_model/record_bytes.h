// Hand-made record bytes for the layout tests: little-endian numbers glued
// together in file order, and reading a record back from such bytes.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string>

#include "data_model/serial.h"

namespace qvtest {

inline std::string Le(uint64_t v, int nBytes) {
  std::string s(static_cast<size_t>(nBytes), '\0');
  for (int i = 0; i < nBytes; ++i) s[static_cast<size_t>(i)] = static_cast<char>(v >> (8 * i));
  return s;
}
inline std::string B(int v) {
  return Le(static_cast<uint64_t>(v), 1);
}
inline std::string W(int v) {
  return Le(static_cast<uint64_t>(v), 2);
}
inline std::string D(int64_t v) {
  return Le(static_cast<uint64_t>(v), 4);
}
inline std::string U8(uint8_t v) {
  return Le(v, 1);
}
inline std::string U16(uint16_t v) {
  return Le(v, 2);
}
inline std::string U32(uint32_t v) {
  return Le(v, 4);
}
inline std::string I32(int32_t v) {
  return Le(static_cast<uint32_t>(v), 4);
}
inline std::string F64(double d) {
  uint64_t u;
  std::memcpy(&u, &d, 8);
  return Le(u, 8);
}
// A string as the serializer stores it.
inline std::string Str(const std::string& s) {
  return s.empty() ? D(1) : D(static_cast<int64_t>(s.size() + 1)) + s + std::string(1, '\0');
}

// The bytes a record writes.
inline std::string WriteBytes(cSerial& r) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  r.Write(fp.get());
  return fp->Bytes();
}

// The bytes a program of an older data version would have written.
inline std::string WriteBytesAsVersion(cSerial& r, uint32_t dwVersion) {
  const uint32_t dwKeep = cSerial::m_dwVersion;
  cSerial::m_dwVersion = dwVersion;
  std::string bytes = WriteBytes(r);
  cSerial::m_dwVersion = dwKeep;
  return bytes;
}

// Reads a record from bytes as a file of the given version holds them;
// true when the bytes were read whole and without fault.
inline bool ReadBytesAs(cSerial& r, const std::string& bytes, uint32_t dwVersion) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(bytes.data(), bytes.size()));
  cSerial::m_dwReadVersion = dwVersion;
  r.Read(fp.get());
  return !fp->IsBad() && fp->BytesLeft() == 0;
}

// A record stored by a program of version dwVersion and read back into a
// copy of itself (members the old file lacks keep the values they had).
template <class T>
T ThroughVersion(const T& src, uint32_t dwVersion) {
  T in(src);
  std::string bytes = WriteBytesAsVersion(in, dwVersion);
  T out(src);
  ReadBytesAs(out, bytes, dwVersion);
  return out;
}

}  // namespace qvtest
