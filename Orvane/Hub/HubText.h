#pragma once
#include <QString>

namespace orvane {

// A text of the hub's menus and reports, in the user's language; `n` picks the plural form of a
// text that counts. Called only from the hub's own functions, where the translation tools read
// it as the hub's tr() (and the lantern menu's menuText likewise).
QString hubText(const char* english, const char* comment = nullptr, int n = -1);

} // namespace orvane
