// A fresh copy of the built sample project for one editor test: copied
// into a new current folder (a TempDir), loaded through the data model as
// the editor loads it (variable names, databases, system data, common
// palette, project options, world map) with one of its stages in g_Stage,
// and a report file of its own, so that guarded-access reports and other
// lines can be read back.
//
//   EditorProject project(QV_SAMPLE_PROJECT);   // the test program's define
//   ASSERT_TRUE(project.Loaded());
#pragma once

#include <string>

#include "tests/support/temp_dir.h"

namespace qvtest {

class EditorProject {
 public:
  // strStage: the stage loaded into g_Stage (empty: g_Stage cleared).
  explicit EditorProject(const std::string& strSample,
                         const std::string& strStage = "data\\lumd\\c01-1.lumd_896");
  ~EditorProject();
  EditorProject(const EditorProject&) = delete;
  EditorProject& operator=(const EditorProject&) = delete;

  // The copy was made and every file loaded.
  bool Loaded() const { return m_bLoaded; }
  const TempDir& Dir() const { return m_Dir; }
  // What the report holds so far.
  std::string Report() const;

 private:
  TempDir m_Dir;
  bool m_bLoaded = false;
};

}  // namespace qvtest
