// Reports, the error log, message boxes and text formatting, shared by both
// programs.
//
// The report ("Report_Editor.txt" / "Report_Game.txt") is created empty at
// start and gains one line per entry; the error log ("EC_*.txt") writes only
// while its switch is on. Both files are opened and closed around every
// write, so lines from several threads interleave whole.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <string>

#if defined(__GNUC__)
#define QV_PRINTF(f, a) __attribute__((format(printf, f, a)))
#else
#define QV_PRINTF(f, a)
#endif

// Formats like printf and assigns the result to out; never overflows, and
// a long result is kept whole.
std::string& StrFormat(std::string& out, const char* pFormat, ...) QV_PRINTF(2, 3);
std::string StrFormatV(const char* pFormat, va_list args) QV_PRINTF(1, 0);

// The text cut to fit a buffer of nSize bytes (nSize > 0) with its
// terminating zero, never inside a double-byte character.
std::string CutToFit(std::string str, size_t nSize);

// Texts of error boxes, ReportErr and DebugBox fit this buffer with their
// terminating zero; longer ones are cut, never inside a double-byte character.
const size_t kBoxTextSize = 1024;
// Formats into a box text of at most kBoxTextSize - 1 bytes.
std::string FormatBoxTextV(const char* pFormat, va_list args) QV_PRINTF(1, 0);

// Creates the report empty and remembers its path: 1, or 0 on failure.
int ReportCreate(const char* pPath);
// Appends a formatted line: 1, or 0 when the report cannot be opened.
int Report(const char* pFormat, ...) QV_PRINTF(1, 2);
// Appends a ready-made line, "%" and all.
int ReportText(const char* pText);
// As Report, and the same line to the error log.
int ReportErr(const char* pFormat, ...) QV_PRINTF(1, 2);
// As ReportErr, then shows the line in an error box.
int ReportErrBox(const char* pFormat, ...) QV_PRINTF(1, 2);
// The path of the report, empty before ReportCreate succeeded.
const std::string& ReportPath();

void ErrLogSet(uint32_t bOn, const char* pPath);
void ErrLog(const char* pText);
void ErrLogF(const char* pFormat, ...) QV_PRINTF(1, 2);
uint32_t ErrLogIsOn();

// Message boxes; each returns the button that closed it. Over the game's
// full-screen display they go through the drawing layer instead
// (framework/windows/display_hook_win.h), which gives 0 when it cannot show one.
int MsgBox(const char* pText, const char* pCaption, unsigned nType);
// The same, owned by the given window (a window handle).
int MsgBoxOwned(void* hOwner, const char* pText, const char* pCaption, unsigned nType);
// An error box ("エラー", OK) with the text as it stands.
int ErrBoxText(const char* pText);
// Error boxes of a formatted text, cut to kBoxTextSize - 1 bytes.
int ErrBox(const char* pFormat, ...) QV_PRINTF(1, 2);
int ErrBoxOwned(void* hOwner, const char* pFormat, ...) QV_PRINTF(2, 3);
// An error box shown only while the error log is on; 0 otherwise.
int DebugBox(const char* pFormat, ...) QV_PRINTF(1, 2);
// Tells the user memory ran out and posts WM_CLOSE to the main window; the
// result of posting.
int NoMemoryExit();

extern const char kErrCaption[];  // "エラー"
