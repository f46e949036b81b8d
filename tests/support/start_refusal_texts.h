// The boxes both programs show when they are started where they cannot
// serve, as the user reads them.
#pragma once

#include <string>

namespace qvtest {

// The working folder holds no project; the program's folder does.
inline std::string NotProjectText(const std::string& strFolder, const std::string& strProgram,
                                  const std::string& strProgramFolder) {
  // Japanese comes first, then a blank line and the same message in English. All three arguments
  // appear in both halves, so a change of wording has to be made twice.
  return "作業フォルダ「" + strFolder +
         "」はプロジェクトのフォルダではありません（data フォルダも default フォルダもありません）。\n" +
         strProgram + " は、そのプロジェクトのフォルダ「" + strProgramFolder +
         "」を作業フォルダにして起動して下さい（エクスプローラーでダブルクリックすれば、そうなります）。\n\n"
         "The working folder \"" +
         strFolder + "\" is not a project folder: it holds neither \"data\" nor \"default\".\nStart " +
         strProgram + " with its project folder \"" + strProgramFolder +
         "\" as the working folder (a double click in Explorer does so).";
}

// Names the folder and the program in both languages, with the advice to copy the whole folder
// elsewhere.
inline std::string ReadOnlyText(const std::string& strFolder, const std::string& strProgram) {
  // Neighbouring literals without a + are joined by the compiler, so the pieces of a split word
  // read as one; a space or comma added between them inside the quotes would show in the text.
  return "フォルダ「" + strFolder + "」に書き込めません。" + strProgram +
         " はこのフォルダに報告やデータを書き込みます。\nフォルダごと書き込みのできる場所（デスクトップやドキ"
         "ュ"
         "メントなど。Program Files の下は不可）にコピーして、そこから起動して下さい。\n\nThe folder \"" +
         strFolder + "\" cannot be written to, and " + strProgram +
         " writes its report and data there.\nCopy the whole folder to a place where you can write (the "
         "desktop "
         "or your documents; not below Program Files) and start it there.";
}

// Takes only the report's name, since the advice is about what may occupy that name or hold the
// file open.
inline std::string NoReportText(const std::string& strReport) {
  return "報告ファイル「" + strReport +
         "」を作れません。\n同じ名前のフォルダや読み取り専用のファイルがないか、ほかのプログラムがそのファイ"
         "ルを"
         "開いていないか確かめて下さい。\n\nThe report file \"" +
         strReport +
         "\" cannot be created.\nCheck that no folder or read-only file of that name is in its way and that "
         "no "
         "other program holds it open.";
}

}  // namespace qvtest
