#pragma once
#include <QString>

// How the studio's sliders write their values beside their titles.
namespace orvane::StudioValueLabels {

// The value to the nearest whole number, halves away from zero, in plain digits: 7.5 → "8".
QString wholeNumber(double value);
// The value with one decimal in the locale in force when it is asked: 1.6 → "1.6", or "1,6" where
// the decimal separator is a comma.
QString oneDecimal(double value);

} // namespace orvane::StudioValueLabels
