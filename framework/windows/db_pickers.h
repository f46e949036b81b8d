// The labels of the combo boxes in which the editor picks an entry of a
// database, a palette or a variable-name table: one label per entry, the
// entry number zero-padded to a digit count, a blank and the entry's name.
// Position p of such a combo box stands for entry p + first (bind it with
// that offset), so the value it stores is the entry index itself.
#pragma once

#include <string>
#include <vector>

// The number in decimal, zero-padded on the left to nDigits; a number that
// needs more digits is written in full.
std::string EntryNumberText(int nNumber, int nDigits);

// Fills the labels from entry nFirst of the records on: entry i is
// numbered nBase + i; with a first text, the label of entry nFirst is that
// text alone. No records from nFirst on: no labels. Records are any with a
// name m_strName (database records, palette entries, variable names).
template <class R>
void MakeDbNumNameList(std::vector<std::string>& vLabels, const std::vector<R>& vRecords,
                       const char* pFirstText, int nFirst, int nDigits, int nBase);

// Palette entries and variable names: from entry 1 (entry 0 is never
// listed) with three digits.
template <class R>
void MakeNumNameList(std::vector<std::string>& vLabels, const std::vector<R>& vEntries) {
  MakeDbNumNameList(vLabels, vEntries, nullptr, 1, 3, 0);
}

// The label of one entry: the number text, a blank and the name.
std::string EntryLabel(int nNumber, int nDigits, const std::string& strName);

template <class R>
void MakeDbNumNameList(std::vector<std::string>& vLabels, const std::vector<R>& vRecords,
                       const char* pFirstText, int nFirst, int nDigits, int nBase) {
  vLabels.clear();
  if (nFirst < 0) nFirst = 0;
  for (size_t i = static_cast<size_t>(nFirst); i < vRecords.size(); ++i) {
    if (i == static_cast<size_t>(nFirst) && pFirstText != nullptr) {
      vLabels.push_back(pFirstText);
    } else {
      vLabels.push_back(EntryLabel(nBase + static_cast<int>(i), nDigits, vRecords[i].m_strName));
    }
  }
}
