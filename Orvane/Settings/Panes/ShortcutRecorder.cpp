#include "Orvane/Settings/Panes/ShortcutRecorder.h"

#include "Orvane/Settings/Panes/ShortcutText.h"
#include "Orvane/Settings/Window/SettingsStyle.h"
#include "Orvane/Symbols/Symbols.h"
#include "OrvaneCore/Input/MacKeyCodes.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

namespace orvane {

namespace {

// The Mac key codes that end a recording whatever the modifiers: Delete and Forward Delete remove
// the shortcut, Escape keeps it.
constexpr std::uint32_t macDeleteKey = 51, macForwardDeleteKey = 117, macEscape = 53;

} // namespace

ShortcutRecorder::ShortcutRecorder(Binding<std::optional<KeyCombo>> combo, std::uint32_t hotKeyID,
                                   std::function<void()> onFinish, ReleaseHotKey releaseHotKey, QWidget* parent)
    : QWidget(parent), combo_(std::move(combo)), hotKeyID_(hotKeyID), onFinish_(std::move(onFinish)),
      releaseHotKey_(std::move(releaseHotKey)) {
    auto* line = new QHBoxLayout(this);
    line->setContentsMargins(0, 0, 0, 0);
    line->setSpacing(6);
    QFont font = SettingsStyle::font(13, QFont::Medium);
    label_ = SettingsStyle::label({}, font, SettingsStyle::primaryText(), this);
    label_->setObjectName("ShortcutLabel");
    change_ = new QPushButton(this);
    change_->setObjectName("ShortcutChange");
    remove_ = new QToolButton(this);
    remove_->setObjectName("ShortcutRemove");
    remove_->setAutoRaise(true);
    remove_->setIcon(QIcon(Symbols::tinted("xmark.circle.fill", 14, SettingsStyle::secondaryText(), devicePixelRatioF())));
    remove_->setToolTip(tr("Remove Shortcut"));
    remove_->setAccessibleName(tr("Remove Shortcut"));
    line->addWidget(label_, 0, Qt::AlignVCenter);
    line->addWidget(change_, 0, Qt::AlignVCenter);
    line->addWidget(remove_, 0, Qt::AlignVCenter);
    connect(change_, &QPushButton::clicked, this, [this] { recording_ ? stopRecording() : startRecording(); });
    connect(remove_, &QToolButton::clicked, this, &ShortcutRecorder::remove);
    refresh();
}

// A recorder taken away with its pane ends its recording as leaving the pane does.
ShortcutRecorder::~ShortcutRecorder() { stopRecording(); }

void ShortcutRecorder::refresh() {
    const double fill = recording_ ? 0.15 : 0.07;
    label_->setStyleSheet(QStringLiteral("QLabel { background: rgba(255, 255, 255, %1); border-radius: 6px; "
                                         "padding: 4px 10px; }")
                              .arg(int(fill * 255)));
    label_->setText(recording_ ? tr("Type a shortcut") : shortcutText(combo_.get()));
    change_->setText(recording_ ? tr("Cancel") : tr("Change…"));
    change_->setAccessibleName(recording_ ? tr("Cancel") : tr("Change shortcut"));
    remove_->setVisible(!recording_ && combo_.get().has_value());
}

void ShortcutRecorder::startRecording() {
    if (recording_) return;
    recording_ = true;
    // The shortcut being replaced must not fire while the new one is typed.
    if (releaseHotKey_) releaseHotKey_(hotKeyID_);
    qApp->installEventFilter(this);
    monitoring_ = true;
    refresh();
}

void ShortcutRecorder::stopRecording() {
    if (monitoring_) {
        qApp->removeEventFilter(this);
        monitoring_ = false;
    }
    if (!recording_) return;
    recording_ = false;
    refresh();
    if (onFinish_) onFinish_();
}

void ShortcutRecorder::remove() {
    combo_.set(std::nullopt);
    refresh();
    if (onFinish_) onFinish_();
}

bool ShortcutRecorder::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Accepted, the key is not taken as one of the window's shortcuts and arrives as a press.
        event->accept();
        return true;
    case QEvent::KeyPress:
        handleKeyPress(static_cast<const QKeyEvent&>(*event));
        return true;
    case QEvent::KeyRelease:
        return true;
    default:
        return QWidget::eventFilter(watched, event);
    }
}

void ShortcutRecorder::handleKeyPress(const QKeyEvent& event) {
    const quint32 keysym = event.nativeVirtualKey();
    const std::optional<std::uint32_t> keyCode = macKeyCodeForKeysym(keysym);
    if (keyCode == macDeleteKey || keyCode == macForwardDeleteKey) {
        combo_.set(std::nullopt);
        stopRecording();
        return;
    }
    if (keyCode == macEscape) {
        stopRecording();
        return;
    }
    // Keys that make no shortcut (a letter alone, a modifier on its own) leave the recording waiting.
    const std::optional<KeyCombo> combo = keyComboFromKeyPress(keysym, event.modifiers());
    if (!combo) return;
    combo_.set(combo);
    stopRecording();
}

// Leaving the pane or closing the window ends a recording without a change.
void ShortcutRecorder::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    stopRecording();
}

} // namespace orvane
