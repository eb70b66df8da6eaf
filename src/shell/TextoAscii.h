#pragma once

#include <string>
#include <string_view>

// Plain ASCII for files whose readers accept nothing else. A Latin letter loses its accent or
// mark ("ç" becomes "c", "Ã" "A"), and the ligatures and special letters become their usual
// spelling ("æ" "ae", "ß" "ss", "Þ" "TH"); typographic quotes and dashes become ' " and -; a
// control character (a line break included) becomes a blank, so it cannot break a fixed-width
// record; any other character becomes '?', so a loss stays visible. Invalid UTF-8 counts as
// one such character per bad sequence.
std::string ParaAscii(std::string_view utf8);
// ParaAscii in capital letters.
std::string MaiusculasAscii(std::string_view utf8);
