#pragma once
#include <QWidget>

#include <filesystem>
#include <functional>
#include <vector>

class QPainter;

namespace orvane {

// What hangs from the wire while the strip holds no lantern: a card clipped to the wire by a short
// string, with the dashed outline of an unlit lantern, the invitation to take a screenshot and the
// the desktop's screenshot shortcuts. Its colours follow the menu bar's darkness; it has no behaviour and
// sizes itself to its content (at least 400 points wide).
class EmptyStripView final : public QWidget {
    Q_OBJECT

public:
    // A shortcut hint, key cap and label.
    struct Hint {
        QString keyCap;
        QString label;
    };
    // With the hints of the desktop this runs on, or with the hints given.
    explicit EmptyStripView(bool isDark, QWidget* parent = nullptr);
    EmptyStripView(bool isDark, std::vector<Hint> hints, QWidget* parent = nullptr);

    bool isDark() const { return isDark_; }
    // The invitation, and the shortcut hints in the order shown.
    static QString invitation();
    // The hints for the desktop this runs on (XDG_CURRENT_DESKTOP), and for a given desktop list,
    // programs found on the PATH and folder Orvane watches. The keys are shown only where a
    // screenshot tool of that desktop answers them; elsewhere one hint, with no key, says that no
    // screenshot tool is set up and names the folder.
    static std::vector<Hint> hints();
    static std::vector<Hint> hints(const QString& currentDesktop);
    static std::vector<Hint> hints(const QString& currentDesktop, const std::function<bool(const QString&)>& installed,
                                   const std::filesystem::path& watchedFolder);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Layout;
    Layout layout() const;
    void paintHanger(QPainter& painter, double centerX) const;
    void paintOutline(QPainter& painter, QPointF center) const;

    std::vector<Hint> hints_;
    bool isDark_;
};

} // namespace orvane
