#pragma once
#include "OrvaneCore/Analysis/TextTable.h"

#include <string>
#include <string_view>

// A table as tab-separated text, CSV and an HTML document.
namespace orvane::TableWriter {

// Tabs and line feeds inside cells become blanks; rows end with line feeds, the last excepted.
std::string tsv(const TextTable& table);
// Fields joined by commas; every row, the last too, ends with CR LF.
std::string csv(const TextTable& table);
// Quoted when it holds a comma, a double quote, CR or LF, or starts or ends with a blank; a cell
// that starts like a spreadsheet formula is first given a leading apostrophe.
std::string csvField(std::string_view cell);
// The byte order mark, then the UTF-8 CSV: what a saved CSV file holds.
std::string csvData(const TextTable& table);
std::string html(const TextTable& table);

} // namespace orvane::TableWriter
