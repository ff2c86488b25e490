#include "Orvane/QuickPaste/QuickPasteKeystroke.h"

#include "OrvaneSystem/Clipboard/PasteKeystroke.h"
#include "OrvaneSystem/HotKeys/KeyComboQt.h"
#include "OrvaneSystem/Log/AppLog.h"

#include <QCoreApplication>
#include <QTimer>

namespace orvane::QuickPasteKeystroke {

namespace {

bool autoPasteFlag = false;

QString tr(const char* text) {
    //: The label at the cursor after quick paste.
    return QCoreApplication::translate("orvane::QuickPasteKeystroke", text);
}

} // namespace

bool autoPaste() { return autoPasteFlag; }
void setAutoPaste(bool on) { autoPasteFlag = on; }

std::function<bool()>& trustTest() {
    static std::function<bool()> test = [] { return PasteKeystroke::isAvailable(); };
    return test;
}

std::function<void()>& keystroke() {
    static std::function<void()> send = [] {
        if (!PasteKeystroke::send()) logError("Quick paste could not send the paste keystroke");
    };
    return send;
}

bool inForce() { return autoPasteFlag && trustTest()(); }

QString defaultLabel() { return inForce() ? tr("Pasted") : tr("Copied · %1 to paste").arg(nativeText(QKeySequence::Paste)); }

QString secretsLabel(int count) {
    return (inForce() ? tr("Pasted with %1 secrets hidden") : tr("Copied with %1 secrets hidden")).arg(count);
}

void schedulePasteKeystroke() {
    if (!inForce()) return;
    QTimer::singleShot(80, qApp, [] { keystroke()(); });
}

} // namespace orvane::QuickPasteKeystroke
