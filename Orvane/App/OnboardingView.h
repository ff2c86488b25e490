#pragma once
#include <QColor>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPushButton;

namespace orvane {

// The first-run window's content: what keeping screenshots means, how captures land now and how
// they would with Orvane in two small pictured cards, an open-at-login choice when that offer is
// due (on at first), and the buttons "Later" and "Turn On", each handing on that choice (false
// whenever it is not offered). Always drawn light, whatever the desktop's colours.
class OnboardingView final : public QWidget {
    Q_OBJECT

public:
    using Handler = std::function<void(bool openAtLogin)>;

    OnboardingView(bool offersLogin, Handler onLater, Handler onEnable, QWidget* parent = nullptr);

    // The accent of the "with" card and of the lanterns' glow: sRGB 1, 196/255, 128/255.
    static QColor warm() { return QColor::fromRgbF(1.0f, 196.0f / 255.0f, 128.0f / 255.0f); }

    // The window's fixed size: 420 points wide and 470 high, 500 with the open-at-login offer, or
    // as much higher as its texts need at that width in a language that says more.
    QSize windowSize() const;

    QCheckBox* openAtLogin() const { return openAtLogin_; }
    QPushButton* laterButton() const { return later_; }
    QPushButton* enableButton() const { return enable_; }

private:
    bool loginChoice() const;

    QCheckBox* openAtLogin_ = nullptr;
    QPushButton* later_;
    QPushButton* enable_;
};

} // namespace orvane
