#pragma once
#include <optional>
#include <string>

class QDialog;

namespace orvane {

// Modal alerts that ask: a message with an explanation under it, an optional text field, and the
// button that takes the answer before "Cancel". Main thread only.
namespace TextAlert {

// The field's text when the first button ended it; none when cancelled.
std::optional<std::string> askText(const std::string& message, const std::string& informative,
                                   const std::string& text, const std::string& button);
// Whether the first button ended it.
bool confirm(const std::string& message, const std::string& informative, const std::string& button);
// The alert as it is shown, without running it (for the two above and their tests).
QDialog* make(const std::string& message, const std::string& informative, const std::optional<std::string>& text,
              const std::string& button);

} // namespace TextAlert
} // namespace orvane
