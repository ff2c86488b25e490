#pragma once
#include <QString>
#include <QStringList>

namespace orvane {

// The name of a translation language (a code such as "de", "en-US" or "zh-hans") in the
// interface language, with its first letter upper-cased as that language does it, so names a
// language writes in lower case ("allemand") read as titles in menus and pickers. A code the
// locale cannot name is shown as the code itself.
QString translationLanguageName(const QString& code);
QString translationLanguageName(const QString& code, const QString& interfaceLanguage);

// The codes in the order of their names in the interface language: case ignored, digits compared
// by value, as the language sorts its words.
QStringList sortedByLanguageName(QStringList codes);
QStringList sortedByLanguageName(QStringList codes, const QString& interfaceLanguage);

} // namespace orvane
