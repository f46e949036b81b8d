// What saves cut off left beside the files the serializer writes: the
// temporary file ("<file>.qvtmp") that was to replace the file. Each
// program settles those of the files it reads or writes as it starts, by
// reading them whole with their own readers, never by name alone.
#pragma once

#include <cstddef>
#include <memory>

// A file's own reader: 1 when it reads the file through.
typedef int (*ReadsWholeFn)(const char* pPath);

// The reader of a file that is one record, read into a fresh one.
template <class T>
int RecordReadsWhole(const char* pPath) {
  std::unique_ptr<T> sp(new T());
  return sp->Load(pPath);
}

struct cSavedFile {
  const char* pPath;
  ReadsWholeFn pfnReadsWhole;
};

// Settles what a cut-off save of pPath left:
// - the file reads whole: the temporary file goes (that save never ended,
//   and its file is as it was before it);
// - the file is missing or damaged and the temporary file reads whole: the
//   save had written it all, and it takes the file's place (reported);
// - the temporary file does not read whole: it goes, and the file stays as
//   it is;
// - either is newer than this program: both stay.
// Nothing is done where there is no temporary file, or where the name
// leaves room only for the folder's shared one.
void SettleSaveLeftover(const char* pPath, ReadsWholeFn pfnReadsWhole);
void SettleSaveLeftovers(const cSavedFile* pFiles, size_t nCount);
// The same for every "<name>.<ext>.qvtmp" of a folder.
void SettleSaveLeftoversIn(const char* pFolder, const char* pExt, ReadsWholeFn pfnReadsWhole);

// The project's files both programs read: the variable names, the ten
// databases, the system data, the common palette, the project options and
// the world map.
void SettleProjectSaves();
// The editor's own: its settings ("e_data\\EditConfig.dat",
// "e_data\\SheetSize.dat") and the stage palettes of "data\\kavr\\".
void SettleEditorSaves();
