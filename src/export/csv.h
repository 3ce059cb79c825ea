#pragma once

#include "views/steuerelemente.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zsf {

// The lists as a table that a spreadsheet program set to German opens with a double click:
// UTF-8 with byte order mark, cells separated by ";", rows ended by "\r\n". Each list is a block
// of a header row (the captions of its shown columns) and its rows; an empty line separates the
// blocks. A cell that shows a number is written as that number (see CsvZahl), every other cell
// as its text (see CsvText).
std::string CsvTabelle(const std::vector<const ListView*>& listen);

// A cell that shows a number, as a spreadsheet reads it: without the padding, with a decimal
// comma and without the dot of a place ("  1." -> "1", " 95.30 " -> "95,30"). Nothing for any
// other cell.
std::optional<std::string> CsvZahl(std::string_view zelle);

// A text cell (Windows-1252) as a field in UTF-8: control characters but line ends shown as
// "¤"; quoted where a separator, a quote, a line end or spaces at its ends would otherwise be
// lost; and a text that a spreadsheet would take for a formula ("=", "+", "-", "@" first, also
// after blanks and line ends, or a carriage return first) led by an apostrophe, so that names
// from a downloaded file never compute.
std::string CsvText(std::string_view zelle);

} // namespace zsf
