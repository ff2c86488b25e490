#pragma once
#include <QWidget>

class QLineEdit;

namespace orvane {

// The search field at the top of the settings sidebar: a magnifying glass and a plain text field
// on a faint rounded background.
class SidebarSearchField : public QWidget {
    Q_OBJECT

public:
    explicit SidebarSearchField(QWidget* parent = nullptr);

    QLineEdit* field() const { return field_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QLineEdit* field_;
};

} // namespace orvane
