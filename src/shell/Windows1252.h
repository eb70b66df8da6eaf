#pragma once

#include <string>
#include <string_view>

// Conversion at the boundary of the files the outside world reads (settings, statutory files),
// which are in the Windows ANSI code page 1252.

// Characters the code page lacks become '?'.
std::string ParaWindows1252(std::string_view utf8);
std::string DeWindows1252(std::string_view bytes);
