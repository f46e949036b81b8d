// The name a database entry takes from its file: the text after the last
// folder separator, cut at its last ".".
#pragma once

#include <string>

// 1 with the name in strName, or 0 (strName unchanged) when the path
// gives no name ("", "bgm\\", ".ogg").
int DbNameFromPath(std::string& strName, const std::string& strPath);
