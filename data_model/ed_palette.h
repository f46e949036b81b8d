// Palettes: the common palette ("data\\CommonPalette.tosva") shared by every
// stage, and the way entries reach the palettes they inherit from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/plt_sizes.h"
#include "data_model/serial.h"

// The three entry arrays of a palette; entry 0 of each is the empty entry.
// The commands' palette-reference checks see it through its sizes.
struct cPltArrays : public cPltSizes {
  std::vector<cEdBlock> m_vBlock;
  std::vector<cEdChara> m_vChara;
  std::vector<cEdItem> m_vItem;

  // The size of the array of an entry kind (0 blocks, 1 characters, 2
  // items); 0 for any other kind.
  size_t Size(int nEntryKind) const override;

  // The three arrays as files store them, blocks, characters, items. A
  // reader that read them whole gives entry 0 of each back its empty state.
  void ReadEntries(cSerialFile* fp);
  void WriteEntries(cSerialFile* fp);
};

class cEdPalette : public cSerial, public cPltArrays {
 public:
  SERIAL_RECORD(cEdPalette)

  cEdPalette();

  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  // Each array holds one entry in its Init state.
  void Init();
  // At least two entries per array (entry 1 from the project's default
  // record), then every entry checked with its palette references.
  void Validate();
  // Every entry's Validate; with bRefs also its palette-reference checks.
  void ValidateEntries(uint32_t bRefs);
};

// The common palette of the program.
extern cEdPalette g_CommonPlt;

// The palettes that inheritance and the reference checks look at: the
// common palette, and the palette of the open stage. Each is the global one
// unless a reader has bound the palette it is filling (cPltBinding).
cPltArrays& CommonPlt();
cPltArrays& StagePlt();
// The stage document binds its own palette for good; null gives an empty one.
void SetStagePlt(cPltArrays* pPlt);

// Binds a palette as the common or the stage palette for its lifetime, so
// that entries read into it or validated in it see their own palette.
class cPltBinding {
 public:
  enum eWhich { kCommon, kStage };
  cPltBinding(eWhich which, cPltArrays* pPlt);
  ~cPltBinding();
  cPltBinding(const cPltBinding&) = delete;
  cPltBinding& operator=(const cPltBinding&) = delete;

 private:
  eWhich m_which;
  cPltArrays* m_pPrevious;
};
