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

// The project's stage folder, "data\\lumd\\".
extern const char kStageFolder[];
// "lumd_896": the stage file-kind name and this release's data version.
std::string StageFileExt();

// "data\\work\\" followed by the stage file's own name.
std::string StageBackupPath(const char* pPath);

// 1 when the file is accepted by this program and ends with the marker.
int IsWholeStageFile(const char* pPath);

// 1 when the file opens as a stage file of a version whose end marker is
// tested and its last four bytes are not the marker; 0 for any other file
// (a missing or newer one is left for the read to refuse).
int LacksStageEndMarker(const char* pPath);

// Checks a stage file before it is read, and settles what a save cut off
// left beside it. A whole file (one the load may read as it stands) stays,
// and the save's temporary files and the copy in "data\\work\\" go. A file
// of version 174 or later without the end marker is damaged, and a missing
// one is missing: either is replaced by the newest whole copy there is (the
// save's new file not yet moved into place, then the copy in
// "data\\work\\"), and the user is told; without one a damaged file is kept
// as it is (the user is told that too) and temporary files that are no
// whole stage go. The copy may lie on another volume: it is then copied over
// and removed. 1 when the file may be read as it stands or was restored (a
// missing file is left for the load to name), 0 when it is damaged and was
// kept.
int RecoverStageFile(const char* pPath);

// At start-up: for every stage of the stage folder that a save cut off left
// a temporary file or a copy of, what RecoverStageFile removes when the
// stage file is whole, and only the temporary files that are no whole stage
// when it is not, asking nothing and restoring nothing: a whole copy of a
// damaged or missing stage stays for the editor's open of it.
void SweepStageLeftovers();

// Writes a stage over pPath. An existing whole file is first copied to
// "data\\work\\" (written beside there and then replacing a stale copy, or
// kept where a second name of the file is there already); a damaged one
// never replaces a whole copy. The copy is deleted only once the new file
// was written and found whole. Temporary files that an interrupted save of
// pPath left are removed first. 1, or 0 with the previous file back in
// place.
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
