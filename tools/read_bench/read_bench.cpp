// Writes the worst damaged files it knows for each reader of project and
// save files, loads each in a process of its own, and prints its size, the
// time the load took, whether the file was refused, and the memory the load
// needed at its peak above what the program held before it, next to the
// bound a file of that size may cost: 16 bytes for each of its bytes plus
// 64 MB. A file that takes more than a second is marked SLOW, and the
// worst is set against that goal at the end.
//   read_bench [size in MB of each file, default 16] [folder, default .]
// The files: counts claiming as many records as the file could hold, then
// the emptiest records (zeros) up to its end, at every place a reader takes
// an array of records; every cell of a stage's grids given an empty record;
// arrays of flows and commands nested 60 deep, each claiming thousands of
// records and holding one.
// Run it by hand on an optimised native build without sanitizers, e.g.
//   cmake -S . -B build/bench -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_BUILD_TESTS=OFF
//   cmake --build build/bench --target read_bench && build/bench/bin/read_bench 16 /dev/shm
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "base/platform.h"
#include "base/process_memory.h"
#include "base/report.h"
#include "data_model/cmd_kind.h"
#include "data_model/database.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "data_model/stage_palette.h"
#include "data_model/system_data.h"
#include "data_model/val_info.h"
#include "data_model/world_map.h"
#include "game/records/save_data.h"
#include "tools/bench_util.h"

namespace {

using bench::Clock;
using bench::Mb;
using bench::Seconds;

const uint32_t kVer = cSerial::kVersion;

std::string D(uint32_t n) {
  return std::string(reinterpret_cast<const char*>(&n), 4);
}

std::string Zeros(size_t n) {
  return std::string(n, '\0');
}

// The bytes a writer step puts out.
template <class F>
std::string Written(F write) {
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  write(fp.get());
  return fp->Bytes();
}

// The most records of the smallest kind the rest of a file of nSize bytes
// could hold after nUsed bytes.
uint32_t Claim(size_t nSize, size_t nUsed) {
  return nUsed < nSize ? static_cast<uint32_t>((nSize - nUsed) / kMinRecordBytes) : 0;
}

// A file of nSize bytes: the head, then a count claiming as many records
// as the rest could hold, then zeros, which read as empty records.
std::string ClaimThenZeros(const std::string& strHead, size_t nSize) {
  std::string s = strHead + D(Claim(nSize, strHead.size() + 4));
  s.resize(std::max(nSize, s.size()), '\0');
  return s;
}

// The smallest run of zero bytes that reads as one whole record of T.
template <class T>
std::string EmptyRecord() {
  cSerial::m_dwReadVersion = kVer;
  for (size_t n = 8; n <= 256; n += 2) {
    const std::string s = Zeros(n);
    std::unique_ptr<cSerialFile> fp(cSerialFile::FromMemory(s.data(), s.size()));
    T record;
    record.Read(fp.get());
    if (!fp->IsBad() && fp->BytesLeft() == 0) return s;
  }
  return std::string();
}

// The part of a file of nSize bytes after strHead filled with copies of
// unit, counted by a u32 before them.
std::string Repeated(const std::string& strHead, const std::string& strUnit, size_t nSize) {
  const size_t nUnits = nSize > strHead.size() + 4 ? (nSize - strHead.size() - 4) / strUnit.size() : 0;
  std::string s = strHead + D(static_cast<uint32_t>(nUnits));
  s.reserve(nSize);
  for (size_t i = 0; i < nUnits; ++i) s += strUnit;
  return s;
}

// A stage of the largest size, written up to its placed records.
std::string StageHead() {
  cEdStage stage;
  stage.SetSize(cEdStage::kMaxSize, cEdStage::kMaxSize, 0, 0);
  stage.Validate();
  return D(kVer) + Written([&](cSerialFile* fp) {
           stage.cSerial::Write(fp);
           WriteNumVector(stage.m_vRanking, fp);
           for (cEdStageSub& sub : stage.m_Sub) sub.Write(fp);
           stage.WriteEntries(fp);
         });
}

// (cell index, empty record) for every cell of a 512 x 512 grid, in turn.
template <class T>
std::string EveryCell(size_t nBytes) {
  const std::string strEmpty = EmptyRecord<T>();
  const uint32_t nCells = cEdStage::kMaxSize * cEdStage::kMaxSize;
  const uint32_t nPairs = static_cast<uint32_t>(nBytes / (4 + strEmpty.size()));
  std::string s = D(nPairs);
  for (uint32_t i = 0; i < nPairs; ++i) s += D(i % nCells) + strEmpty;
  return s;
}

// A stage whose three grids are each given empty records in every cell,
// over and over, a third of the file each.
std::string StageEveryCell(size_t nSize) {
  const std::string strHead = StageHead();
  const size_t nPart = (nSize - strHead.size()) / 3;
  return strHead + EveryCell<cEdBlock>(nPart) + EveryCell<cEdChara>(nPart) + EveryCell<cEdItem>(nPart);
}

// A stage whose single placed character ends with the given bytes: its
// numbers, strings, cell, held item and inherit flags are empty, the tail
// begins with its conditions.
std::string StageChara(const std::string& strTail) {
  return StageHead() + D(0) + D(1) + D(0) + D(0) + D(0) + Zeros(4) + D(0) + D(0) + strTail;
}

// The stored base of a command of the set and kind.
std::string CmdBase(int nSet, int nKind) {
  cEdCmd cmd;
  cmd.m_bySet = static_cast<uint8_t>(nSet);
  cmd.m_cKind = static_cast<int8_t>(nKind);
  return Written([&](cSerialFile* fp) { cmd.cSerial::Write(fp); });
}

// A command of the set and kind with nothing else stored: its parts are
// made when it is read.
std::string EmptyCmd(int nSet, int nKind) {
  return CmdBase(nSet, nKind) + D(0) + D(0) + D(0) + D(0) + D(0);
}

// The first character kind whose command has the part.
int KindWithPart(eCmdPart part) {
  for (int nKind = 0; nKind < kCmdKindCharaNum; ++nKind) {
    if (CmdPartOf(CharaKindOf(kCmdSetChara, nKind)) == part) return nKind;
  }
  return 0;
}

// The placed character's one flow holds as many empty commands of the
// kind with the part as the file has room for.
std::string StageCmds(eCmdPart part, size_t nSize) {
  const std::string strHead = StageChara(D(0) + D(1) + D(0) + D(0) + D(0) + D(0));
  return Repeated(strHead, EmptyCmd(kCmdSetChara, KindWithPart(part)), nSize);
}

// Flows and item commands "フローの変更", each claiming nClaim records and
// holding one, nLevels deep.
std::string NestedFlow(int nLevels, uint32_t nClaim);
std::string NestedCmd(int nLevels, uint32_t nClaim) {
  std::string s = CmdBase(kCmdSetItem, 1) + D(0) + D(0) + D(0);
  s += nLevels > 0 ? D(nClaim) + NestedFlow(nLevels - 1, nClaim) : D(0);
  return s + D(0);
}
std::string NestedFlow(int nLevels, uint32_t nClaim) {
  return D(0) + D(0) + D(0) + D(0) + (nLevels > 0 ? D(nClaim) + NestedCmd(nLevels - 1, nClaim) : D(0));
}

std::string StageNested(size_t nSize) {
  std::string s = StageChara(D(0) + D(1) + D(0) + D(0) + D(0) + D(0) + D(1) + NestedCmd(60, 60000));
  s.resize(std::max(nSize, s.size()), '\0');
  return s;
}

// The world map of the default size, written up to its events.
std::string WorldMapHead() {
  cEdWorldMap map;
  return D(kVer) + Written([&](cSerialFile* fp) {
           map.cSerial::Write(fp);
           WriteVector(map.m_vChip, fp);
           WriteNumVector(map.m_vCell, fp);
         });
}

template <class T>
int LoadList(const char* pPath) {
  std::vector<T> v;
  return LoadVector(v, pPath);
}

template <class T>
int LoadRecord(const char* pPath) {
  std::unique_ptr<T> p(new T());
  return p->Load(pPath);
}

int LoadPaletteFile(const char* pPath) {
  cPltArrays plt;
  return LoadStagePalette(plt, pPath, 0);
}

int LoadStagesPalette(const char* pPath) {
  std::unique_ptr<cEdStage> p(new cEdStage());
  return p->LoadPalette(pPath, 0);
}

int LoadValInfo(const char* pPath) {
  std::vector<cValInfo> v;
  return LoadCommonValInfo(v, pPath);
}

struct Case {
  const char* pName;
  std::string (*pMake)(size_t nSize);
  int (*pLoad)(const char* pPath);
};

template <class T>
std::string ListOfEmpties(size_t nSize) {
  return ClaimThenZeros(D(kVer), nSize);
}

const Case kCase[] = {
    {"AnimeSet.dat: empty sets", ListOfEmpties<cAnimeSet>, LoadList<cAnimeSet>},
    {"AnimeSet.dat of 127: empty sets", [](size_t n) { return ClaimThenZeros(D(127), n); },
     LoadList<cAnimeSet>},
    {"AnimeSet.dat: a set of empty animations",
     [](size_t n) { return ClaimThenZeros(D(kVer) + D(1) + D(0) + D(0), n); }, LoadList<cAnimeSet>},
    {"Anime.dat: empty animations", ListOfEmpties<cAnime>, LoadList<cAnime>},
    {"Anime.dat: an animation of empty frames",
     [](size_t n) { return ClaimThenZeros(D(kVer) + D(1) + D(0) + D(0), n); }, LoadList<cAnime>},
    {"chara bitmaps: empty records", ListOfEmpties<cBmp_CharaExc>, LoadList<cBmp_CharaExc>},
    {"SwordType.dat: empty types", ListOfEmpties<cSwordType>, LoadList<cSwordType>},
    {"SwordType.dat: a type of empty places",
     [](size_t n) { return ClaimThenZeros(D(kVer) + D(1) + D(0) + D(0), n); }, LoadList<cSwordType>},
    {"Effect.dat: empty effects", ListOfEmpties<cEffect>, LoadList<cEffect>},
    {"Effect.dat: an effect of empty frames",
     [](size_t n) { return ClaimThenZeros(D(kVer) + D(1) + D(0) + D(0), n); }, LoadList<cEffect>},
    {"chara effects: empty records", ListOfEmpties<cCharaEffect>, LoadList<cCharaEffect>},
    {"screen effects: empty records", ListOfEmpties<cScrEffect>, LoadList<cScrEffect>},
    {"pictures: empty records", ListOfEmpties<cPicture>, LoadList<cPicture>},
    {"sounds: empty records", ListOfEmpties<cSound>, LoadList<cSound>},
    {"music: empty records", ListOfEmpties<cBgm>, LoadList<cBgm>},
    {"common variables: empty records", ListOfEmpties<cValInfo>, LoadValInfo},
    {"stage palette file: empty characters", [](size_t n) { return ClaimThenZeros(D(kVer) + D(0), n); },
     LoadPaletteFile},
    {"stage palette file: empty blocks", [](size_t n) { return ClaimThenZeros(D(kVer), n); },
     LoadPaletteFile},
    {"a stage's palette: empty characters", [](size_t n) { return ClaimThenZeros(D(kVer) + D(0), n); },
     LoadStagesPalette},
    {"stage: every cell an empty record", StageEveryCell, LoadRecord<cEdStage>},
    {"stage: a character of empty conditions", [](size_t n) { return ClaimThenZeros(StageChara(""), n); },
     LoadRecord<cEdStage>},
    {"stage: a character of empty flows", [](size_t n) { return ClaimThenZeros(StageChara(D(0)), n); },
     LoadRecord<cEdStage>},
    {"stage: a flow of empty move commands", [](size_t n) { return StageCmds(kPartMove, n); },
     LoadRecord<cEdStage>},
    {"stage: a flow of empty shot commands", [](size_t n) { return StageCmds(kPartShot, n); },
     LoadRecord<cEdStage>},
    {"stage: a command of empty flows",
     [](size_t n) {
       return ClaimThenZeros(StageChara(D(0) + D(1) + D(0) + D(0) + D(0) + D(0) + D(1) +
                                        CmdBase(kCmdSetItem, 1) + D(0) + D(0) + D(0)),
                             n);
     },
     LoadRecord<cEdStage>},
    {"stage: flows and commands nested 60 deep", StageNested, LoadRecord<cEdStage>},
    {"world map: empty events", [](size_t n) { return ClaimThenZeros(WorldMapHead(), n); },
     LoadRecord<cEdWorldMap>},
    {"world map: an event of empty entries",
     [](size_t n) { return ClaimThenZeros(WorldMapHead() + D(1) + D(0) + D(0), n); },
     LoadRecord<cEdWorldMap>},
    {"system data: empty status records",
     [](size_t n) { return ClaimThenZeros(D(kVer) + D(0) + D(0) + D(0) + D(0), n); },
     LoadRecord<cSystemData>},
    {"system data: empty terms", [](size_t n) { return ClaimThenZeros(D(kVer) + Zeros(4 * 9), n); },
     LoadRecord<cSystemData>},
    {"save data: empty carried characters",
     [](size_t n) {
       return ClaimThenZeros(D(kVer) + D(0) + D(0) + Zeros(sizeof(cSaveData().m_SaveTime)) + D(0), n);
     },
     LoadRecord<cSaveData>},
};
const size_t kCases = sizeof kCase / sizeof kCase[0];

// Why the file at pPath was refused, from the report its load wrote.
std::string RefusedFor(const std::string& strReport, const char* pPath) {
  std::string strText;
  if (FILE* f = PlatformOpenFile(strReport.c_str(), "rb")) {
    char buf[4096];
    strText.assign(buf, std::fread(buf, 1, sizeof buf, f));
    std::fclose(f);
  }
  const std::string strPrefix = std::string(pPath) + " : ";
  const size_t nAt = strText.rfind(strPrefix);
  if (nAt == std::string::npos) return "(no reason reported)";
  const size_t nFrom = nAt + strPrefix.size();
  return strText.substr(nFrom, strText.find_first_of("\r\n", nFrom) - nFrom);
}

// A damaged file keeps a program's start waiting: each is to be refused
// (or loaded) within this.
const double kGoalSeconds = 1.0;

// Loads the case's file in this process and prints its figures; the time
// also goes to pFigures, for the summary.
int Load(size_t nCase, const char* pPath, const char* pFigures) {
  const Case& c = kCase[nCase];
  const uint64_t nSize = bench::FileSize(pPath);
  const std::string strReport = std::string(pPath) + ".txt";
  ReportCreate(strReport.c_str());
  const uint64_t nBase = ProcessMemoryNow();
  const bool bPeak = ResetProcessMemoryPeak();
  Clock::time_point t = Clock::now();
  const int nLoaded = c.pLoad(pPath);
  const double dLoad = Seconds(t);
  const uint64_t nPeak = ProcessMemoryPeak();
  const uint64_t nAbove = nPeak > nBase ? nPeak - nBase : 0;
  const uint64_t nBound = 16 * nSize + (64u << 20);
  std::printf("%-44s %6.2f MB %-8s %7.3f s%s  peak %7.1f MB = %5.2f x the file; bound %6.1f MB%s%s\n",
              c.pName, Mb(nSize), nLoaded ? "loaded" : "refused", dLoad,
              dLoad > kGoalSeconds ? " SLOW" : "     ", Mb(nAbove),
              nSize ? static_cast<double>(nAbove) / static_cast<double>(nSize) : 0.0, Mb(nBound),
              nAbove > nBound ? "  OVER" : "", bPeak ? "" : " (peak since start)");
  if (FILE* f = PlatformOpenFile(pFigures, "w")) {
    std::fprintf(f, "%.6f\n", dLoad);
    std::fclose(f);
  }
  if (!nLoaded) std::printf("%44s %s\n", "", RefusedFor(strReport, pPath).c_str());
  PlatformRemoveFile(strReport.c_str());
  return nAbove > nBound ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (argc == 5 && std::strcmp(argv[1], "--load") == 0) {
    const size_t nCase = static_cast<size_t>(std::atoi(argv[2]));
    return nCase < kCases ? Load(nCase, argv[3], argv[4]) : 1;
  }
  const size_t nSize = static_cast<size_t>(argc > 1 ? std::atof(argv[1]) * (1 << 20) : 16 << 20);
  std::string strFolder = argc > 2 ? argv[2] : ".";
  if (!strFolder.empty() && strFolder.back() != '/' && strFolder.back() != '\\') strFolder += '/';
  const std::string strPath = strFolder + "read_bench.dat";
  const std::string strFigures = strPath + ".figures";
  double dWorst = 0;
  double dTotal = 0;
  size_t nWorst = 0;
  int nResult = 0;
  for (size_t i = 0; i < kCases; ++i) {
    const std::string bytes = kCase[i].pMake(nSize);
    FILE* f = PlatformOpenFile(strPath.c_str(), "wb");
    if (f == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size()) {
      std::printf("cannot write %s\n", strPath.c_str());
      if (f != nullptr) std::fclose(f);
      return 1;
    }
    std::fclose(f);
    char szCommand[1024];
    std::snprintf(szCommand, sizeof szCommand, "\"%s\" --load %u \"%s\" \"%s\"", argv[0],
                  static_cast<unsigned>(i), strPath.c_str(), strFigures.c_str());
    std::fflush(stdout);
    nResult |= std::system(szCommand) == 0 ? 0 : 1;
    double dLoad = 0;
    if (FILE* f = PlatformOpenFile(strFigures.c_str(), "r")) {
      if (std::fscanf(f, "%lf", &dLoad) != 1) dLoad = 0;
      std::fclose(f);
    }
    PlatformRemoveFile(strFigures.c_str());
    dTotal += dLoad;
    if (dLoad >= dWorst) {
      dWorst = dLoad;
      nWorst = i;
    }
  }
  PlatformRemoveFile(strPath.c_str());
  std::printf("mean %.3f s a file; the worst, %s: %.3f s   goal <= %g s each: %s\n", dTotal / kCases,
              kCase[nWorst].pName, dWorst, kGoalSeconds, dWorst <= kGoalSeconds ? "within" : "OVER");
  return nResult;
}
