// The copy of a stage file that a save keeps in "data\\work\\" while it
// writes the stage, and the record beside it that makes it this program's.
//
// The record ("<copy>.qvcopy") names the stage and the size and digest of
// the copy's bytes. It is in place before the copy is made and goes only
// after the copy has gone, so a file of the work folder is taken for a copy
// only while a record vouches for its very bytes: a stage kept in the work
// folder, another stage's copy of the same name and anything else there
// are no copy of a stage, whatever their names. A copy's place is
// "data\\work\\<the stage file's name>"; where that name is taken by
// anything but a copy of the same stage, the copy takes the first free
// numbered name ("<name> (2).<ext>", ...), so two stages of one name in
// different folders each keep their own.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/serial.h"

class cStageCopyRecord : public cSerial {
 public:
  SERIAL_RECORD(cStageCopyRecord)
  cStageCopyRecord() = default;
  void Regist(uint32_t dwVersion) override;

  // The stage file, relative to the project folder where it can be.
  std::string m_strStage;
  // The copy's size and 64-bit digest, each as its low and high word.
  uint32_t m_dwSize[2] = {};
  uint32_t m_dwDigest[2] = {};
};

// The extension the record adds to its copy's name.
extern const char kStageCopyRecordExt[];

// One copy of a stage in the work folder, as its record describes it.
struct cStageCopy {
  std::string strCopy;    // the copy's path
  std::string strRecord;  // its record's path
  cStageCopyRecord record;

  // The file the copy is made as before it is moved into place; while the
  // record is there, it is the copy's alone.
  std::string StepPath() const;
  // True when the file holds exactly the bytes the record vouches for.
  bool Holds(const std::string& strFile) const;
  // Removes the copy: its step file, the copy itself when it holds the
  // record's bytes (bOurs: known to, it was made or checked by this
  // process), then the record, which vouches for nothing once the copy is
  // gone or has been replaced. A file that took the copy's name stays.
  // False when a file of the copy could not be removed (the record stays).
  bool Remove(bool bOurs = false) const;
  // Removes the record when neither the copy nor its step file is there.
  void RemoveIfEmpty() const;
};

// The copies the work folder holds of a stage file (those whose record
// names it, in whatever form), or of every stage when pStage is null.
// Records that cannot be read are nobody's and are passed over.
std::vector<cStageCopy> FindStageCopies(const char* pStage);

// Copies a stage file into the work folder: the record first, then the
// copy, made under its step name (a second name of the file where the
// volume has them, else a copy of its bytes) and then moved into place.
// False, with nothing left, when no free name or the room was found.
bool MakeStageCopy(const char* pStage, cStageCopy& copy);

// Removes what records cut off while they were written left (their
// temporary files): no copy is made before its record is in place, so
// such a file never stands for one.
void RemoveCopyRecordTemps();
