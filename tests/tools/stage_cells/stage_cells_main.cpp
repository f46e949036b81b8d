// Prints what the data model reads from a project's files, for the desktop
// tests to check what the editor saved:
//   stage_cells palette <palette file> <entry>   the block entry's graphic
//   stage_cells stage <stage file> <x> <y> ...   each block cell's graphic
//   stage_cells same <stage file> <stage file>  whether both stages hold the
//                                                same placed records
// A graphic is printed as "<sheet kind> <graphic number>"; a cell's line
// starts with its column and row. Exit code 1 when a file does not load, an
// entry or cell lies outside it, or the stages' cells differ (their first
// differing cells are printed).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"
#include "data_model/serial_file.h"

namespace {

void PrintGraphic(const cEdBlock& block) {
  std::printf("%d %d\n", block.m_byGraphicKind, block.m_wGraphicNo);
}

int Palette(const char* pPath, int nEntry) {
  std::unique_ptr<cEdPalette> p(new cEdPalette());
  if (!p->Load(pPath)) {
    std::fprintf(stderr, "stage_cells: %s does not load\n", pPath);
    return 1;
  }
  if (nEntry < 0 || static_cast<size_t>(nEntry) >= p->m_vBlock.size()) {
    std::fprintf(stderr, "stage_cells: no block entry %d\n", nEntry);
    return 1;
  }
  PrintGraphic(p->m_vBlock[static_cast<size_t>(nEntry)]);
  return 0;
}

std::unique_ptr<cEdStage> LoadStage(const char* pPath) {
  std::unique_ptr<cEdStage> p(new cEdStage());
  if (!p->Load(pPath)) {
    std::fprintf(stderr, "stage_cells: %s does not load\n", pPath);
    p.reset();
  }
  return p;
}

int Stage(const char* pPath, int argc, char** argv) {
  std::unique_ptr<cEdStage> p = LoadStage(pPath);
  if (!p) return 1;
  for (int i = 0; i + 1 < argc; i += 2) {
    const int x = std::atoi(argv[i]);
    const int y = std::atoi(argv[i + 1]);
    if (x < 0 || y < 0 || x >= p->m_nWidth || y >= p->m_nHeight) {
      std::fprintf(stderr, "stage_cells: no cell %d,%d\n", x, y);
      return 1;
    }
    std::printf("%d %d ", x, y);
    PrintGraphic(p->BlockAt(x, y));
  }
  return 0;
}

// A record's bytes as the stage file holds them. An empty cell counts as
// empty whatever else its record holds: the undo history keeps only the
// emptiness of a cell it empties.
template <class R>
std::string CellBytes(const R& cell) {
  if (cell.m_wGraphicNo == 0) return std::string();
  R copy = cell;
  std::unique_ptr<cSerialFile> fp(cSerialFile::ToMemory());
  copy.Write(fp.get());
  return fp->Bytes();
}

int Same(const char* pPathA, const char* pPathB) {
  std::unique_ptr<cEdStage> a = LoadStage(pPathA), b = LoadStage(pPathB);
  if (!a || !b) return 1;
  if (a->m_nWidth != b->m_nWidth || a->m_nHeight != b->m_nHeight) {
    std::printf("size %dx%d %dx%d\n", a->m_nWidth, a->m_nHeight, b->m_nWidth, b->m_nHeight);
    return 1;
  }
  const cEdStage& ca = *a;
  const cEdStage& cb = *b;
  int nDiffer = 0;
  for (int y = 0; y < ca.m_nHeight; ++y) {
    for (int x = 0; x < ca.m_nWidth; ++x) {
      const char* apLayer[3] = {"block", "chara", "item"};
      const bool abSame[3] = {CellBytes(ca.BlockAt(x, y)) == CellBytes(cb.BlockAt(x, y)),
                              CellBytes(ca.CharaAt(x, y)) == CellBytes(cb.CharaAt(x, y)),
                              CellBytes(ca.ItemAt(x, y)) == CellBytes(cb.ItemAt(x, y))};
      const int anGraphic[3][2] = {{ca.BlockAt(x, y).m_wGraphicNo, cb.BlockAt(x, y).m_wGraphicNo},
                                   {ca.CharaAt(x, y).m_wGraphicNo, cb.CharaAt(x, y).m_wGraphicNo},
                                   {ca.ItemAt(x, y).m_wGraphicNo, cb.ItemAt(x, y).m_wGraphicNo}};
      for (int n = 0; n < 3; ++n) {
        if (abSame[n]) continue;
        if (++nDiffer <= 20) {
          std::printf("%d %d %s %d %d\n", x, y, apLayer[n], anGraphic[n][0], anGraphic[n][1]);
        }
      }
    }
  }
  if (nDiffer > 20) std::printf("... %d differing cells\n", nDiffer);
  if (nDiffer == 0) std::printf("same\n");
  return nDiffer == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (argc == 4 && std::strcmp(argv[1], "palette") == 0) return Palette(argv[2], std::atoi(argv[3]));
  if (argc >= 3 && argc % 2 == 1 && std::strcmp(argv[1], "stage") == 0)
    return Stage(argv[2], argc - 3, argv + 3);
  if (argc == 4 && std::strcmp(argv[1], "same") == 0) return Same(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: stage_cells palette <palette file> <entry>\n"
               "       stage_cells stage <stage file> <x> <y> ...\n"
               "       stage_cells same <stage file> <stage file>\n");
  return 2;
}
