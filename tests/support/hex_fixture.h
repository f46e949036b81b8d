// Hand-made files kept as text under tests/fixtures: bytes in hexadecimal,
// "..." for a run of ASCII characters taken as they stand (no escapes), and
// "#" to the end of a line for comments.
#pragma once

#include <string>

namespace qvtest {

// The bytes of the fixture tests/fixtures/<relative>; a malformed text
// fails the running test and gives what was read up to the fault.
std::string HexFixture(const std::string& relative);
// The same from the text itself.
std::string ParseHex(const std::string& text, const std::string& where);

}  // namespace qvtest
