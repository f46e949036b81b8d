// The versioned serializer from which every persistent record derives.
//
// A record lists its members for a file version in Regist(); the serializer
// walks that list to read, write, clear, copy and compare the record. Files
// begin with a 4-byte version header; an older file is read with the member
// list of its own version and upgraded by the record's Read, a newer one is
// refused.
//
// A record class:
//   class cFoo : public cSerial {
//    public:
//     SERIAL_RECORD(cFoo)
//     cFoo() { Init(); }
//     void Regist(uint32_t dwVersion) override;
//     ...
//   };
//
// Regist lists the members for the walk in progress only; records keep no
// list between walks. A class whose Regist depends on nothing but the version
// (every record class of the project) runs it once per version: the list is
// kept per class (cSerialLayouts) and serves every record of the class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data_model/serial_file.h"
#include "data_model/serial_members.h"

// Gives a record class the two operations the loaders need to read a file
// into a copy and take the copy over only when the whole file was good, and
// the member lists the class keeps.
#define SERIAL_RECORD(T)                                   \
  cSerial* Clone() const override {                        \
    return new T(*this);                                   \
  }                                                        \
  void TakeOver(cSerial& other) override {                 \
    *this = std::move(static_cast<T&>(other));             \
  }                                                        \
  cSerialLayouts& Layouts() const override {               \
    static cSerialLayouts s_layouts(typeid(T), sizeof(T)); \
    return s_layouts;                                      \
  }

class cSerial {
 public:
  // The data version of this release, also the suffix of versioned files.
  static const uint32_t kVersion = 896;

  cSerial() = default;
  // The base part holds nothing that belongs to the record's value, so
  // copying and moving a record never touch it.
  cSerial(const cSerial&) noexcept {}
  cSerial& operator=(const cSerial&) noexcept { return *this; }
  virtual ~cSerial() = default;

  // Registers the members that files of this version hold.
  virtual void Regist(uint32_t dwVersion);
  // Reads the base part; an override reads its appended data after it.
  virtual void Read(cSerialFile* fp);
  // Writes the base part; an override writes its appended data after it.
  virtual void Write(cSerialFile* fp);

  // A whole copy of the record.
  virtual cSerial* Clone() const = 0;
  // The record Load reads a file into: a whole copy, unless the class
  // knows a part that every read makes anew and need not be copied.
  virtual cSerial* ReadTarget() const { return Clone(); }
  virtual void TakeOver(cSerial& other) = 0;
  virtual cSerialLayouts& Layouts() const = 0;

  // Every registered number zero, every registered string empty.
  void Clear();
  // The registered members of other, a record of the same class.
  void Copy(cSerial& other);
  // 1 when all registered members of two records of one class are equal.
  static int IsEqual(cSerial& a, cSerial& b);
  // Removes every carriage return from the registered strings.
  void DelCR();

  // Reads a whole file into this record: 1, or 0 with the record unchanged
  // (missing, newer or damaged file; a damaged one also gets a report line).
  int Load(const char* pPath);
  // Writes a whole file safely: 1, or 0 with any old file left in place.
  int Save(const char* pPath);

  // Opens a file for reading and checks its header; null when the file is
  // missing or newer than this program (then m_bNewerFile is 1).
  static cSerialFile* OpenRead(const char* pPath);
  // Creates a file for writing and writes the header; null on failure.
  static cSerialFile* OpenWrite(const char* pPath);
  // Closes a file (null does nothing). A writer's file replaces its target
  // only now, and only when every write reached the disk: then 1, else 0.
  // A reader's result is 0 when it was marked bad.
  static int Close(cSerialFile* fp);
  // 1 when the file exists, is accepted and is older than dwVersion.
  static int IsOldVersionFile(const char* pPath, uint32_t dwVersion);
  static void SetSerialVersion(uint32_t dwVersion, uint32_t bDelCR);
  // Loads the newest "<path with ext>_NNN" that exists.
  static int LoadLatestVersion(cSerial& record, const char* pPath, const char* pExt);
  // Shows the load-failure message for a path: the program's own when it
  // set one (the game words it differently), else the editor's.
  static void LoadErrMsg(const char* pPath);
  static void SetLoadErrMsg(void (*pfnLoadErrMsg)(const char* pPath));

  static uint32_t m_dwVersion;      // this program's data version (896)
  static uint32_t m_dwReadVersion;  // header of the file being read
  static uint32_t m_bNewerFile;     // the last OpenRead refused a newer file
  static uint32_t m_bDelCR;         // strip carriage returns (the game)

 protected:
  // Registration: Regist calls these to list its members for the walk in
  // progress. Outside a walk they do nothing.
  void ResetRegist();
  void RegistByte(void* pAddr, uint32_t nCount = 1) { RegistField(pAddr, nCount, 1); }
  void RegistShort(void* pAddr, uint32_t nCount = 1) { RegistField(pAddr, nCount, 2); }
  void RegistInt(void* pAddr, uint32_t nCount = 1) { RegistField(pAddr, nCount, 4); }
  void RegistDouble(void* pAddr, uint32_t nCount = 1) { RegistField(pAddr, nCount, 8); }
  void RegistStr(std::string* pStr);

 private:
  class cWalk;
  // Runs Regist for a version and collects what it lists (through a list
  // of the thread's own, so that a record holds nothing for it).
  void BuildList(cSerialMembers& list, uint32_t dwVersion);
  // The kept list of a version, made now when it is the first walk of the
  // class for it; null when the class keeps none.
  const cSerialMembers* KeptList(uint32_t dwVersion);
  void RegistField(void* pAddr, uint32_t nCount, int8_t cSize);
  static void ReadStr(cSerialFile* fp, const cWalk& walk);
  static void WriteStr(cSerialFile* fp, const cWalk& walk);
  static void StripCR(const cWalk& walk);
};

// Stand-ins that old versions' Regist read dropped members into.
extern std::string g_strSerialDummy;
extern uint32_t g_dwSerialDummy;
extern uint16_t g_wSerialDummy;

// A random whole number between a and b, both included, in either order.
int RandRange(int a, int b);
// The part of a text from character nStart with nLength characters; a
// negative nLength (-1) takes the rest, a negative nStart clips at the first.
std::string StrMid(const std::string& str, int nStart, int nLength);

#include "data_model/serial_vector.h"
