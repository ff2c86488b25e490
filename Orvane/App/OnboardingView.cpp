#include "Orvane/App/OnboardingView.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace orvane {

namespace {

QLabel* paragraph(const QString& text, int pointSize, bool bold, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    return label;
}

} // namespace

OnboardingView::OnboardingView(bool offersLogin, Handler onLater, Handler onEnable, QWidget* parent)
    : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(36, 28, 36, 28);
    column->setSpacing(14);

    auto* icon = new QLabel(this);
    icon->setPixmap(QIcon(QStringLiteral(":/app/orvane.svg")).pixmap(72, 72));
    icon->setAlignment(Qt::AlignHCenter);
    column->addWidget(icon);
    column->addWidget(paragraph(tr("Keep screenshots off the Desktop"), 17, true, this));
    column->addWidget(paragraph(tr("With Keep Screenshots on, every screenshot hangs on the strip the moment you take "
                                   "it and is saved in Orvane's own folder, never on the Desktop."),
                                11, false, this));
    column->addWidget(paragraph(tr("Point at the top of the screen to drop the strip; drag a capture from it into any "
                                   "app. You can change this at any time in the Orvane menu."),
                                11, false, this));
    column->addStretch(1);

    if (offersLogin) {
        openAtLogin_ = new QCheckBox(tr("Open Orvane at login"), this);
        openAtLogin_->setChecked(true);
        column->addWidget(openAtLogin_, 0, Qt::AlignHCenter);
    }

    auto* buttons = new QHBoxLayout;
    later_ = new QPushButton(tr("Later"), this);
    enable_ = new QPushButton(tr("Turn On"), this);
    enable_->setDefault(true);
    const QColor warmColour = warm();
    enable_->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: black; border-radius: 6px; "
                                          "padding: 6px 18px; }")
                               .arg(warmColour.name()));
    buttons->addWidget(later_);
    buttons->addWidget(enable_);
    column->addLayout(buttons);

    connect(later_, &QPushButton::clicked, this, [this, onLater = std::move(onLater)] {
        if (onLater) onLater(loginChoice());
    });
    connect(enable_, &QPushButton::clicked, this, [this, onEnable = std::move(onEnable)] {
        if (onEnable) onEnable(loginChoice());
    });
}

bool OnboardingView::loginChoice() const { return openAtLogin_ && openAtLogin_->isChecked(); }

} // namespace orvane
