/*
 * Supplies the fixed colours, fonts, style sheet and labels of the dark settings window. The
 * palette is meant for the window itself, from which child widgets inherit it; the single colours
 * serve code that paints by hand or recolours one widget. The palette takes its normal text and
 * highlight from those same functions, so a change there reaches both.
 */
#include "Orvane/Settings/Window/SettingsStyle.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPalette>

namespace orvane::SettingsStyle {

QColor primaryText() { return Qt::white; }
// White at 140 of 255, about 55 percent, so it dims by letting the background through.
QColor secondaryText() { return QColor(255, 255, 255, 140); }
QColor divider() { return QColor(255, 255, 255, 26); }
QColor accent() { return QColor(10, 132, 255); }

QString segmentsStyleSheet() {
    return QStringLiteral("QPushButton, QToolButton { background: rgba(255, 255, 255, 0.08); "
                          "border: 1px solid rgba(255, 255, 255, 0.12); color: white; padding: 3px 6px; } "
                          "QPushButton:checked, QToolButton:checked { background: rgba(255, 255, 255, 0.3); }");
}

QLabel* label(const QString& text, const QFont& font, const QColor& colour, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    // Keeps Qt from guessing the format: a text that looks like markup is shown as written.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    // Without a colour group this sets all three, so the label keeps its colour in an inactive
    // window and when disabled.
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QPalette palette() {
    QPalette p;
    const QColor window(30, 30, 32);
    const QColor control(30, 30, 30);
    // Active and Inactive get the same colours, so the window doesn't change its look when it
    // loses focus.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        p.setColor(group, QPalette::Window, window);
        p.setColor(group, QPalette::WindowText, primaryText());
        p.setColor(group, QPalette::Base, control);
        p.setColor(group, QPalette::AlternateBase, QColor(40, 40, 44));
        p.setColor(group, QPalette::Text, primaryText());
        p.setColor(group, QPalette::PlaceholderText, QColor(255, 255, 255, 153));
        p.setColor(group, QPalette::Button, QColor(70, 70, 74));
        p.setColor(group, QPalette::ButtonText, primaryText());
        p.setColor(group, QPalette::BrightText, primaryText());
        p.setColor(group, QPalette::Highlight, accent());
        p.setColor(group, QPalette::HighlightedText, Qt::white);
        p.setColor(group, QPalette::Light, QColor(90, 90, 94));
        p.setColor(group, QPalette::Midlight, QColor(70, 70, 74));
        p.setColor(group, QPalette::Mid, QColor(50, 50, 54));
        p.setColor(group, QPalette::Dark, QColor(20, 20, 22));
        p.setColor(group, QPalette::Shadow, Qt::black);
        p.setColor(group, QPalette::ToolTipBase, QColor(44, 44, 48));
        p.setColor(group, QPalette::ToolTipText, primaryText());
        p.setColor(group, QPalette::Link, accent());
    }
    // Disabled text drops to about 35 percent white, 90 of 255, to stand apart from working
    // controls.
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::Text, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(255, 255, 255, 90));
    p.setColor(QPalette::Disabled, QPalette::Window, window);
    p.setColor(QPalette::Disabled, QPalette::Base, control);
    p.setColor(QPalette::Disabled, QPalette::Button, QColor(50, 50, 54));
    return p;
}

QFont font(int points, QFont::Weight weight) {
    QFont f = QGuiApplication::font();
    // Sizes in pixels, despite the parameter's name; this replaces the point size taken over from
    // the application's font.
    f.setPixelSize(points);
    f.setWeight(weight);
    return f;
}

} // namespace orvane::SettingsStyle
