#include "Orvane/Loupe/FloatingLoupe.h"

#include "Orvane/Floating/FloatingLanternPanel.h"
#include "Orvane/Floating/FloatingLanternView.h"
#include "Orvane/Loupe/MagnifierWindow.h"
#include "Orvane/Loupe/RulerOverlayLayer.h"
#include "Orvane/Tools/BackgroundWork.h"
#include "OrvaneCore/Editor/PixelRuler.h"
#include "OrvaneSystem/Imaging/PixelBitmap.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMenu>

#include <algorithm>

namespace orvane {

namespace {

// How long the copied colour's note stays.
constexpr double copiedNoteSeconds = 1.4;
// The magnifier shows this many pixels on each side of the pointer's.
constexpr int magnifierRadius = 5;

} // namespace

FloatingLoupe::FloatingLoupe(FloatingLanternView& view, std::shared_ptr<RulerOverlayLayer> ruler)
    : view_(view), ruler_(std::move(ruler)) {}

FloatingLoupe::~FloatingLoupe() = default;

LoupeMode FloatingLoupe::modeFor(bool pointerOver, Qt::KeyboardModifiers modifiers) {
    if (!pointerOver || FloatingLanternPanel::clickThroughHeld(modifiers)) return LoupeMode::off;
    if (modifiers.testFlag(Qt::ControlModifier)) return LoupeMode::ruler;
    if (modifiers.testFlag(Qt::MetaModifier)) return LoupeMode::picker;
    return LoupeMode::off;
}

void FloatingLoupe::setMode(LoupeMode mode) {
    if (mode == mode_) {
        // The poll's tick keeps a tool in step with a picture that moved under a still pointer.
        if (mode != LoupeMode::off) update();
        return;
    }
    const LoupeMode old = std::exchange(mode_, mode);
    measure_.reset();
    if (mode != LoupeMode::picker) {
        firstPick_.reset();
        comparison_.reset();
        if (magnifier_) magnifier_->hide();
    }
    if (mode == LoupeMode::off) {
        ruler_->hide();
        if (old == LoupeMode::ruler) view_.unsetCursor();
        // The hover controls come back only for a pointer still over the lantern.
        if (view_.isVisible() && view_.rect().contains(view_.mapFromGlobal(QCursor::pos())))
            view_.setShowsControls(!view_.panel() || !view_.panel()->clickThrough());
        return;
    }
    view_.setShowsControls(false);
    if (mode == LoupeMode::picker) ruler_->hide();
    loadBitmap();
    update();
}

void FloatingLoupe::loadBitmap() {
    if (bitmap_ || bitmapLoading_) return;
    const auto from = source ? source() : std::nullopt;
    if (!from) return;
    bitmapLoading_ = true;
    std::weak_ptr<bool> alive = alive_;
    runInBackground([from = *from, shown = view_.image(), alive, this] {
        std::shared_ptr<const PixelBitmap> made;
        if (from.isImage) made = PixelBitmap::make(from.file);
        // A recording, or an image file that cannot be read: the picture on screen, in pixels only.
        if (!made) made = PixelBitmap::make(shown, std::nullopt);
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [alive, made = std::move(made), this]() mutable {
                if (alive.lock()) bitmapLoaded(std::move(made));
            },
            Qt::QueuedConnection);
    });
}

void FloatingLoupe::bitmapLoaded(std::shared_ptr<const PixelBitmap> bitmap) {
    // None is kept too: the next switch into a tool tries again.
    bitmap_ = std::move(bitmap);
    bitmapLoading_ = false;
    update();
}

std::optional<FloatingLoupe::Located> FloatingLoupe::pixelUnderPointer() const {
    if (!view_.isVisible() || !bitmap_) return std::nullopt;
    const QPointF at = view_.mapFromGlobal(QCursor::pos());
    if (!QRectF(view_.rect()).contains(at)) return std::nullopt;
    const AspectFillMapping mapping{{double(bitmap_->width()), double(bitmap_->height())},
                               {double(view_.width()), double(view_.height())}};
    const auto pixel = mapping.pixel({at.x(), at.y()});
    if (!pixel) return std::nullopt;
    return Located{*pixel, mapping, bitmap_};
}

void FloatingLoupe::hideTools() {
    ruler_->hide();
    if (magnifier_) magnifier_->hide();
}

void FloatingLoupe::update() {
    const auto at = mode_ == LoupeMode::off ? std::nullopt : pixelUnderPointer();
    if (!at) {
        hideTools();
        return;
    }
    if (mode_ == LoupeMode::picker) {
        showPicker(*at);
        return;
    }
    view_.setCursor(Qt::CrossCursor);
    const auto [x, y] = at->pixel;
    const PixelBitmap& bitmap = *at->bitmap;
    if (measure_) {
        const auto& [start, end] = *measure_;
        const auto box = RulerSpan::between(start.first, start.second, end.first, end.second);
        ruler_->showRect(box.left, box.right, box.top, box.bottom, bitmap.pixelsPerPoint(), at->mapping);
        return;
    }
    const RulerSpan span = PixelRuler::span(bitmap.rowLuminance(y), bitmap.columnLuminance(x), x, y);
    ruler_->showSpan(x, y, span, bitmap.pixelsPerPoint(), at->mapping);
}

void FloatingLoupe::showPicker(const Located& at) {
    // The magnifier is a window of its own: it never shows the capture while its lantern is off
    // the screen (taken away by the lock, or closing).
    if (!view_.isVisible()) {
        if (magnifier_) magnifier_->hide();
        return;
    }
    if (!magnifier_) magnifier_ = std::make_unique<MagnifierWindow>();
    const auto [x, y] = at.pixel;
    magnifier_->showColours(MagnifierWindow::pixelImage(at.bitmap->neighbourhood(x, y, magnifierRadius)),
                            at.bitmap->colorOverWhite(x, y), firstPick_, comparison_);
    magnifier_->place(QCursor::pos());
    if (!magnifier_->isVisible()) magnifier_->show();
}

bool FloatingLoupe::mouseDown(Qt::KeyboardModifiers modifiers) {
    if (view_.panel()) view_.panel()->applyModifiers(modifiers);
    if (mode_ == LoupeMode::ruler && modifiers.testFlag(Qt::ControlModifier)) {
        // Off the picture nothing starts, and still the window is not dragged.
        if (const auto at = pixelUnderPointer()) {
            measure_ = std::pair(at->pixel, at->pixel);
            update();
        }
        return true;
    }
    if (mode_ == LoupeMode::picker && modifiers.testFlag(Qt::MetaModifier)) {
        pickColor(modifiers.testFlag(Qt::ShiftModifier));
        return true;
    }
    if (!modifiers.testFlag(Qt::MetaModifier)) return false;
    // Super-click anywhere else is the Mac's Control-click: the lantern's menu.
    if (auto menu = view_.makeMenu()) menu->exec(QCursor::pos());
    return true;
}

bool FloatingLoupe::mouseMoved(bool leftButtonHeld) {
    if (mode_ == LoupeMode::off) return false;
    if (mode_ == LoupeMode::ruler && measure_ && leftButtonHeld) {
        if (const auto at = pixelUnderPointer()) measure_->second = at->pixel;
        update();
        return true;
    }
    update();
    return false;
}

void FloatingLoupe::pointerLeft() {
    // The mode stays: the tool comes back when the pointer does, at the next tick.
    hideTools();
}

void FloatingLoupe::pickColor(bool asRGB) {
    const auto at = pixelUnderPointer();
    if (!at || !copy) return;
    const SRGBColor colour = at->bitmap->colorOverWhite(at->pixel.first, at->pixel.second);
    const std::string text = asRGB ? colour.rgbString() : colour.hexString();
    if (!copy(text)) return;
    if (!firstPick_) {
        firstPick_ = colour;
        comparison_.reset();
    } else {
        comparison_ = std::pair(*std::exchange(firstPick_, std::nullopt), colour);
    }
    view_.flashNote(tr("Copied %1").arg(QString::fromStdString(text)), copiedNoteSeconds);
    update();
}

void FloatingLoupe::tearDown() {
    setMode(LoupeMode::off);
    if (magnifier_) magnifier_->close();
    magnifier_.reset();
}

} // namespace orvane
