// Prints what the data model reads from a project's files, for the desktop
// tests to check what the editor saved:
//   stage_cells palette <palette file> <entry>   the block entry's graphic
//   stage_cells stage <stage file> <x> <y> ...   each block cell's graphic
// A graphic is printed as "<sheet kind> <graphic number>"; a cell's line
// starts with its column and row. Exit code 1 when a file does not load or
// an entry or cell lies outside it.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "data_model/ed_palette.h"
#include "data_model/ed_stage.h"
#include "data_model/serial.h"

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

int Stage(const char* pPath, int argc, char** argv) {
  std::unique_ptr<cEdStage> p(new cEdStage());
  if (!p->Load(pPath)) {
    std::fprintf(stderr, "stage_cells: %s does not load\n", pPath);
    return 1;
  }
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

}  // namespace

int main(int argc, char** argv) {
  cSerial::SetSerialVersion(cSerial::kVersion, 0);
  if (argc == 4 && std::strcmp(argv[1], "palette") == 0) return Palette(argv[2], std::atoi(argv[3]));
  if (argc >= 3 && argc % 2 == 1 && std::strcmp(argv[1], "stage") == 0)
    return Stage(argv[2], argc - 3, argv + 3);
  std::fprintf(stderr,
               "usage: stage_cells palette <palette file> <entry>\n"
               "       stage_cells stage <stage file> <x> <y> ...\n");
  return 2;
}
