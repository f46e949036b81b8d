// The box of a test play whose game ended before it ran: the game's exit
// code (named where it tells why a program cannot load) and the last line
// of the report the game wrote.
#pragma once

#include <cstdint>
#include <string>

extern const char kGameReport[];  // "Report_Game.txt"

// The last line of a report's text that holds more than blanks, without
// its line end; empty when there is none.
std::string LastReportLine(const std::string& strText);

// The box text. bWritten: the game wrote its report during this launch
// (else the report, if any, is an older run's and is not quoted).
std::string GameStartFailureText(uint32_t dwExit, bool bWritten, const std::string& strLastLine);
