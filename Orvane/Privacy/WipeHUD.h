#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <functional>

class QScreen;


namespace orvane {

// The small dark capsule under the menu bar after a wipe: a trash symbol, the message and an Undo
// button. At most one capsule is held; a new one replaces the shown one at once. It never takes
// the keyboard and shows on every workspace. Main thread only.
class WipeHUD final : public QObject {
    Q_OBJECT

public:
    static constexpr int capsuleWidth = 220;
    static constexpr int capsuleHeight = 40;
    static constexpr int fadeInMilliseconds = 180;
    static constexpr int fadeOutMilliseconds = 200;

    explicit WipeHUD(QObject* parent = nullptr);
    ~WipeHUD() override;

    // Replaces any shown capsule (and one still fading out) by a new one on the screen under the pointer (else the primary
    // screen) and fades it in; with no screen nothing is shown and the action is not kept. An X
    // server lets every client read the screen, so `hideFromCapture` cannot keep it out of
    // recordings here: the capsule is always readable. Without a button title it has no button.
    void show(const QString& message, const QString& buttonTitle, bool hideFromCapture, bool instantly,
              std::function<void()> undo);
    // Lets the shown capsule go at once (a second dismiss does nothing) and fades it out.
    void dismiss(bool instantly);
    // The Undo button's action: runs the undo; the capsule stays until the undo dismisses it.
    void undoClicked();

    // The capsule held now, and whether one is still on screen (a fading one included).
    QWidget* panel() const { return panel_; }
    // Its frame on a screen of that geometry: centred, its top 10 points under the menu bar; as
    // wide as `capsuleWidth`, or wider where a language's message and button need more.
    static QRect frame(const QRect& screen, int menuBarHeight, int width = capsuleWidth);

private:
    QPointer<QWidget> panel_;
    QPointer<QWidget> fading_;
    std::function<void()> onUndo_ = [] {};
};

} // namespace orvane
