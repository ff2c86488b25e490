#pragma once
// Keys pressed into a widget as the window system would deliver them, without a display.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace orvane::test {

inline void pressKey(QWidget& widget, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(&widget, &release);
}

// A key with modifiers, as a shortcut is typed: a key press sent this way meets the window's
// shortcuts first, as a typed one does.
inline void pressKey(QWidget& widget, int key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(&widget, &release);
}

inline void typeText(QWidget& widget, const QString& text) {
    for (const QChar c : text) pressKey(widget, c.toUpper().unicode(), QString(c));
}

} // namespace orvane::test
