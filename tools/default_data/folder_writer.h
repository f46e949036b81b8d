// Writing the files of a project folder at build time: project paths of the
// path table placed under a folder, records, record lists and raw files, and
// the first path that could not be written.
#pragma once

#include <string>
#include <vector>

#include "base/path_util.h"
#include "base/platform.h"
#include "data_model/data_path.h"
#include "data_model/serial.h"
#include "data_model/val_info.h"

class cFolderWriter {
 public:
  explicit cFolderWriter(const std::string& strFolder) : m_strFolder(strFolder) {}

  // "<folder>\\<relative>".
  std::string At(const std::string& strRelative) const { return m_strFolder + "\\" + strRelative; }
  std::string At(int nPath) const { return At(std::string(g_DataPath[nPath])); }
  // The folder that holds a table entry, without its final separator.
  std::string FolderOf(int nPath) const {
    std::string str = At(nPath);
    CutFileName(str);
    if (!str.empty()) str.pop_back();
    return str;
  }

  bool Folder(const std::string& strPath) {
    if (PlatformCreateFolder(strPath.c_str())) return true;
    return Fail(strPath);
  }
  // Every folder of a relative path ("a\\b\\c" makes a, a\\b and a\\b\\c).
  bool Folders(const std::string& strRelative) {
    for (size_t i = strRelative.find('\\'); i != std::string::npos; i = strRelative.find('\\', i + 1)) {
      if (!Folder(At(strRelative.substr(0, i)))) return false;
    }
    return Folder(At(strRelative));
  }
  bool Record(cSerial& record, const std::string& strPath) {
    if (record.Save(strPath.c_str())) return true;
    return Fail(strPath);
  }
  template <class T>
  bool List(std::vector<T>& v, const std::string& strPath) {
    if (SaveVector(v, strPath.c_str())) return true;
    return Fail(strPath);
  }
  bool ValInfo(std::vector<cValInfo>& v, const std::string& strPath) {
    if (SaveGValInfo(v, strPath.c_str())) return true;
    return Fail(strPath);
  }
  // A file of exactly these bytes.
  bool Bytes(const std::string& strPath, const std::string& bytes) {
    FILE* fp = PlatformOpenFile(strPath.c_str(), "wb");
    if (!fp) return Fail(strPath);
    bool bOk = std::fwrite(bytes.data(), 1, bytes.size(), fp) == bytes.size();
    bOk = std::fclose(fp) == 0 && bOk;
    return bOk || Fail(strPath);
  }

  const std::string& Root() const { return m_strFolder; }
  const std::string& Failed() const { return m_strFailed; }

 private:
  bool Fail(const std::string& strPath) {
    if (m_strFailed.empty()) m_strFailed = strPath;
    return false;
  }

  std::string m_strFolder;
  std::string m_strFailed;
};
