// The guards around stage files: the end marker, the copy of the previous
// file in "data\\work\\" while a stage is saved, the restore of a damaged
// file from that copy, and the stop request of a load running on the stage
// loader's thread.
#pragma once

#include <cstdint>
#include <string>

class cEdStage;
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

// "data\\work\\" followed by the stage file's own name: where a save puts
// the stage's copy unless that name is taken (stage_copy.h).
std::string StageBackupPath(const char* pPath);

// 1 when the stage reader reads the file through: accepted by this program,
// not cut short, and refused nowhere in its body (an end marker in place
// proves none of that).
int IsWholeStageFile(const char* pPath);

// 1 when the file opens as a stage file of a version whose end marker is
// tested and its last four bytes are not the marker; 0 for any other file
// (a missing or newer one is left for the read to refuse).
int LacksStageEndMarker(const char* pPath);

// Checks a stage file before it is read, and settles what saves cut off
// left beside it: the save's new file not yet moved into place, and this
// program's copies of the stage in "data\\work\\" (stage_copy.h). Where
// nothing was left, a file of version 174 or later without the end marker
// is damaged and the user is told. Otherwise the file is read whole first:
// a whole file stays and what was left goes; a damaged or missing one is
// replaced by the newest whole file left (the new file, then the copy), and
// the user is told; without one a damaged file is kept as it is (the user
// is told that too) and the temporary files that are no whole stage go. The
// copy may lie on another volume: it is then copied over and removed. 1
// when the file may be read as it stands or was restored (a missing file is
// left for the load to name), 0 when it is damaged and was kept.
int RecoverStageFile(const char* pPath);

// At start-up: for every stage that a copy's record names, and every stage
// of the stage folder or the work folder whose new file a save left, what
// RecoverStageFile removes when the stage file reads whole, and only the
// temporary files that are no whole stage when it does not, asking nothing
// and restoring nothing: a whole copy of a damaged or missing stage stays
// for the editor's open of it. What records cut off while being written
// left goes too.
void SweepStageLeftovers();

// Writes a stage over pPath. What cut-off saves of the file left is settled
// first (a damaged file replaced by the newest whole one left, without a
// word). An existing file is then copied to "data\\work\\" with its record
// (stage_copy.h); the copy is removed only once the new file was written
// and the stage reader has read it back whole (each placed record read and
// dropped, see cEdStage::m_bReadToCheck). 1, or 0 with the failure reported
// and the previous file back in place (or, where it cannot be moved back,
// its copy kept for the open to restore).
int SaveStageFileWithBackup(cEdStage& stage, const char* pPath);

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
