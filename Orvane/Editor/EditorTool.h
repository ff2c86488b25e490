#pragma once
#include "OrvaneCore/Support/RawEnum.h"

#include <QString>

#include <array>
#include <string_view>
#include <utility>

namespace orvane {

// The editor's tools, in the order its toolbar shows them.
enum class EditorTool { select, pen, highlighter, arrow, rectangle, ellipse, text, counter, blur, pixelate, redact, crop, cutOut };

template <> struct RawCases<EditorTool> {
    static constexpr std::array<std::pair<EditorTool, std::string_view>, 13> cases{{
        {EditorTool::select, "select"},
        {EditorTool::pen, "pen"},
        {EditorTool::highlighter, "highlighter"},
        {EditorTool::arrow, "arrow"},
        {EditorTool::rectangle, "rectangle"},
        {EditorTool::ellipse, "ellipse"},
        {EditorTool::text, "text"},
        {EditorTool::counter, "counter"},
        {EditorTool::blur, "blur"},
        {EditorTool::pixelate, "pixelate"},
        {EditorTool::redact, "redact"},
        {EditorTool::crop, "crop"},
        {EditorTool::cutOut, "cutOut"},
    }};
};

// The tool's name on its button, localized.
QString editorToolTitle(EditorTool tool);
// The symbol its toolbar button shows (mapped to the icon theme by the symbol table).
std::string_view editorToolSymbol(EditorTool tool);

} // namespace orvane
