#pragma once
#include "Orvane/Hub/AskCard.h"

#include <QWidget>

#include <functional>

class QLabel;
class QVBoxLayout;

namespace orvane {

class VeiledPicture;

// The answer card under a search field: a progress line while a question is looked into, then
// the answer with its numbered source images, the images that may hold the answer with their
// matching line, a line saying nothing answers, or a hint when the question named nothing. Its
// width is fixed; a long answer makes it taller. It only shows the card it is given and reports a
// clicked source through `onSelect`. Every text on it comes from other applications' screens or
// from the model and is shown as plain text. Main thread only.
class AskAnswerCard final : public QWidget {
    Q_OBJECT

public:
    // The numbered pictures of an answer and of the closest images, and the rows' smaller ones.
    static constexpr QSize sourcePicture{58, 44};
    static constexpr QSize rowPicture{54, 40};

    AskAnswerCard(int width, QWidget* parent = nullptr);

    void setCard(const AskCard& card);
    const AskCard& card() const { return card_; }

    std::function<void(const LanternID&)> onSelect = [](const LanternID&) {};

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void rebuild();
    QWidget* sourceImage(const AskCard::Source& source);
    QWidget* sourceRow(const AskCard::Source& source);
    QWidget* picture(const AskCard::Source& source, QSize size, QWidget* parent);
    QLabel* text(const QString& text, double points, QFont::Weight weight, double opacity, QWidget* parent = nullptr);

    int width_;
    AskCard card_;
    QVBoxLayout* stack_;
    QWidget* content_ = nullptr;
};

} // namespace orvane
