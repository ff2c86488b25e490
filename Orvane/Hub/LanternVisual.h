#pragma once
#include "OrvaneCore/Model/Lantern.h"

#include <QImage>

#include <optional>
#include <string>

namespace orvane {

// How brightly a lantern burns on the strip: the newest burn brightest.
enum class Glow { bright, warm, dim };

enum class SearchHighlight { none, match, miss };

enum class VeilLevel { clear, veiled, sealed };

// Everything one card of the strip draws, assembled by the hub from the lantern and what it knows of it.
struct LanternVisual {
    Lantern lantern;
    std::optional<QImage> thumbnail;
    std::optional<double> duration;
    Glow glow = Glow::bright;
    // Width over height of the picture; none for files and for lanterns without a picture yet.
    std::optional<double> aspect;
    SearchHighlight highlight = SearchHighlight::none;
    bool isSelected = false;
    bool isFloating = false;
    std::optional<std::string> extraAction;
    bool hasVoiceNote = false;
    bool isRecordingNote = false;
    VeilLevel veil = VeilLevel::clear;
    std::optional<QImage> veilImage;
};

} // namespace orvane
