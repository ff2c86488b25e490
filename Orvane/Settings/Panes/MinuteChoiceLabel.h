#pragma once
#include <QString>

#include <cstdint>

class QComboBox;

namespace orvane {

// How the privacy pickers name a time in minutes: "Never" for none (0 or less), "1 hour", "1 day",
// else the number of minutes.
QString minuteChoiceLabel(std::int64_t minutes);

// Selects the stored minutes in a picker of minute choices (each item's data its minutes), also a
// time the picker does not offer (written by hand or by an older version): it joins the choices in
// its order of length, so the picker is never blank.
void selectMinuteChoice(QComboBox& picker, std::int64_t minutes);

} // namespace orvane
