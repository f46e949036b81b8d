// The project options ("data\\PrjOption.dat"): the default records of new
// palette entries, the inheritance defaults that new heirs receive, what a
// stage save does with an older version's stage file, and how the editor
// finds the game program for test play.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data_model/ed_block.h"
#include "data_model/ed_chara.h"
#include "data_model/ed_item.h"
#include "data_model/serial.h"

class cPrjOption : public cSerial {
 public:
  SERIAL_RECORD(cPrjOption)

  // Relations of the inheritance defaults.
  static const int kRelStage = 0;        // "ステージ": a new stage palette entry
  static const int kRelCommonPlace = 1;  // "コモン→配置": a common entry placed
  static const int kRelStagePlace = 2;   // "ステージ→配置": a stage entry placed
  static const int kRelations = 3;
  static const int kKinds = 3;  // block, character, item
  // The longest game program path kept, in bytes (a path buffer less its zero).
  static const size_t kMaxGamePath = 259;

  cPrjOption();

  void Regist(uint32_t dwVersion) override;
  void Read(cSerialFile* fp) override;
  void Write(cSerialFile* fp) override;

  void Init();
  // The number of inherit groups of an entry kind.
  static size_t GroupCount(int nKind);
  // Copies the game program path into a buffer of nSize bytes: 1, or 0 and
  // an empty text when the path (with its zero) does not fit.
  int CopyGamePath(char* pBuf, size_t nSize) const;

  // Default parent palette per relation and kind (0 none, 1 common, 2 stage).
  uint32_t DefInheritPlt[kRelations][kKinds] = {};
  uint32_t m_bAutoGamePath = 1;  // "自動で取得"
  std::string m_strGamePath;     // the game program for test play
  uint32_t m_nOldStageFile = 2;  // g_strOldStageFile
  // Its values: the older file is moved into "old_ver", kept, or deleted.
  static const uint32_t kOldStageFileMove = 0;
  static const uint32_t kOldStageFileKeep = 1;
  static const uint32_t kOldStageFileDelete = 2;

  cEdBlock m_DefBlock;
  cEdChara m_DefChara;
  cEdItem m_DefItem;
  // Default inherit flags per relation and kind.
  std::vector<uint8_t> DefInheritCheck[kRelations][kKinds];

 private:
  // Brings every member in range: the flag arrays to their group counts,
  // the enumerations into their tables, the path into its buffer. Valid
  // values are never changed.
  void Validate();
};

extern cPrjOption g_PrjOption;
