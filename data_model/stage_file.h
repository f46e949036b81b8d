// The guards around stage files: the end marker, the copy of the previous
// file in "data\\work\\" while a stage is saved, the restore of a damaged
// file from that copy, and the stop request of a load running on the stage
// loader's thread.
#pragma once

#include <cstdint>
#include <string>

class cSerial;

// Every stage file of version 173 and later ends with these four bytes
// (15 CD 5B 07); they are tested from version 174 on.
const uint32_t kStageEndMarker = 123456789;
const uint32_t kStageMarkerFromVersion = 173;
const uint32_t kStageMarkerTestedFromVersion = 174;

// "data\\work\\" followed by the stage file's own name.
std::string StageBackupPath(const char* pPath);

// 1 when the file is accepted by this program and ends with the marker.
int IsWholeStageFile(const char* pPath);

// 1 when the file opens as a stage file of a version whose end marker is
// tested and its last four bytes are not the marker; 0 for any other file
// (a missing or newer one is left for the read to refuse).
int LacksStageEndMarker(const char* pPath);

// Checks a stage file before it is read. A file of version 174 or later
// without the end marker is damaged: it is replaced by its copy in
// "data\\work\\" when that copy is whole (and the user is told), and kept
// as it is otherwise (the user is told that too). The copy may lie on
// another volume: it is then copied over and removed. 1 when the file may
// be read as it stands or was restored, 0 when it is damaged and was kept.
int RecoverStageFile(const char* pPath);

// Writes a stage over pPath. An existing file is first copied to
// "data\\work\\" (written beside there and then replacing a stale copy);
// the copy is deleted only once the new file was written and found whole.
// Temporary files that an interrupted save of pPath left are removed first.
// 1, or 0 with the previous file back in place.
int SaveStageFileWithBackup(cSerial& stage, const char* pPath);

// What becomes of the older-version file a stage was loaded from once the
// stage was saved under this version: 0 it is moved into
// "data\\lumd\\old_ver\\", 1 it stays, 2 it is deleted. 1 when done.
int DisposeOldStageFile(const char* pOldPath, int nOldStageFile);

// Reads a whole stage file into a record in place; 1, or 0 when the file is
// missing, newer or damaged (the record then holds a partial read and is to
// be thrown away). The loaders read into a fresh record and take it over
// only on success.
int ReadStageRecord(cSerial& stage, const char* pPath);

// Asks a stage read in progress to give up (the reader then fails), or
// clears the request before a new read.
void SetStageLoadStop(bool bStop);
bool StageLoadStopRequested();
