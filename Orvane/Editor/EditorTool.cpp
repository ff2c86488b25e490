/*
 * Turns each editor tool into what a person sees of it, a translated title and a symbol name,
 * through two switches over the same enumerators, so a new tool needs a case in both.
 */
#include "Orvane/Editor/EditorTool.h"

#include <QCoreApplication>

namespace orvane {

// The strings stand as literals inside each translate call because Qt's lupdate collects them from
// the source; the third argument is a note for translators and also part of the key that finds the
// translation.
QString editorToolTitle(EditorTool tool) {
    switch (tool) {
    case EditorTool::select: return QCoreApplication::translate("EditorTool", "Select", "Editor tool");
    case EditorTool::pen: return QCoreApplication::translate("EditorTool", "Pen", "Editor tool");
    case EditorTool::highlighter: return QCoreApplication::translate("EditorTool", "Highlighter", "Editor tool");
    case EditorTool::arrow: return QCoreApplication::translate("EditorTool", "Arrow", "Editor tool");
    case EditorTool::rectangle: return QCoreApplication::translate("EditorTool", "Rectangle", "Editor tool");
    case EditorTool::ellipse: return QCoreApplication::translate("EditorTool", "Ellipse", "Editor tool");
    case EditorTool::text: return QCoreApplication::translate("EditorTool", "Text", "Editor tool");
    case EditorTool::counter: return QCoreApplication::translate("EditorTool", "Numbered callout", "Editor tool");
    case EditorTool::blur: return QCoreApplication::translate("EditorTool", "Blur", "Editor tool");
    case EditorTool::pixelate: return QCoreApplication::translate("EditorTool", "Pixelate", "Editor tool");
    case EditorTool::redact: return QCoreApplication::translate("EditorTool", "Black out", "Editor tool");
    case EditorTool::crop: return QCoreApplication::translate("EditorTool", "Crop", "Editor tool");
    case EditorTool::cutOut:
        return QCoreApplication::translate("EditorTool", "Cut Out",
                                           "Editor tool that removes a band of rows or columns and joins the rest");
    }
    // Reached only by a value outside the enumeration. With no default case, a compiler that warns
    // about unhandled enumerators can point at a forgotten tool.
    return {};
}

// The returned view refers to a string literal, which lives as long as the program, so callers may
// keep it.
std::string_view editorToolSymbol(EditorTool tool) {
    switch (tool) {
    case EditorTool::select: return "cursorarrow";
    case EditorTool::pen: return "pencil.tip";
    case EditorTool::highlighter: return "highlighter";
    case EditorTool::arrow: return "arrow.up.right";
    case EditorTool::rectangle: return "rectangle";
    case EditorTool::ellipse: return "circle";
    case EditorTool::text: return "textformat";
    case EditorTool::counter: return "1.circle";
    case EditorTool::blur: return "drop";
    case EditorTool::pixelate: return "squareshape.split.3x3";
    case EditorTool::redact: return "rectangle.fill";
    case EditorTool::crop: return "crop";
    case EditorTool::cutOut: return "scissors";
    }
    return {};
}

} // namespace orvane
