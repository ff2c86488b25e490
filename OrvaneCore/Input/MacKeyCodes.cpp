#include "OrvaneCore/Input/MacKeyCodes.h"

#include <cctype>
#include <utility>

namespace orvane {
namespace {

// {Mac virtual key code, X keysym}
constexpr std::pair<std::uint32_t, std::uint32_t> table[] = {
    {0, 'a'}, {1, 's'}, {2, 'd'}, {3, 'f'}, {4, 'h'}, {5, 'g'}, {6, 'z'}, {7, 'x'}, {8, 'c'}, {9, 'v'},
    {10, 0xa7 /* section */}, {11, 'b'}, {12, 'q'}, {13, 'w'}, {14, 'e'}, {15, 'r'}, {16, 'y'}, {17, 't'},
    {18, '1'}, {19, '2'}, {20, '3'}, {21, '4'}, {22, '6'}, {23, '5'}, {24, '='}, {25, '9'}, {26, '7'},
    {27, '-'}, {28, '8'}, {29, '0'}, {30, ']'}, {31, 'o'}, {32, 'u'}, {33, '['}, {34, 'i'}, {35, 'p'},
    {36, 0xff0d /* Return */}, {37, 'l'}, {38, 'j'}, {39, '\''}, {40, 'k'}, {41, ';'}, {42, '\\'},
    {43, ','}, {44, '/'}, {45, 'n'}, {46, 'm'}, {47, '.'}, {48, 0xff09 /* Tab */}, {49, ' '},
    {50, '`'}, {51, 0xff08 /* BackSpace */}, {53, 0xff1b /* Escape */},
    {64, 0xffce /* F17 */}, {65, 0xffae /* KP_Decimal */}, {67, 0xffaa /* KP_Multiply */},
    {69, 0xffab /* KP_Add */}, {71, 0xff7f /* Num_Lock, the Mac's keypad Clear */},
    {75, 0xffaf /* KP_Divide */}, {76, 0xff8d /* KP_Enter */}, {78, 0xffad /* KP_Subtract */},
    {79, 0xffcf /* F18 */}, {80, 0xffd0 /* F19 */}, {81, 0xffbd /* KP_Equal */},
    {82, 0xffb0}, {83, 0xffb1}, {84, 0xffb2}, {85, 0xffb3}, {86, 0xffb4}, {87, 0xffb5}, {88, 0xffb6},
    {89, 0xffb7}, {90, 0xffd1 /* F20 */}, {91, 0xffb8}, {92, 0xffb9} /* KP_0 .. KP_9 */,
    {96, 0xffc2 /* F5 */}, {97, 0xffc3 /* F6 */}, {98, 0xffc4 /* F7 */}, {99, 0xffc0 /* F3 */},
    {100, 0xffc5 /* F8 */}, {101, 0xffc6 /* F9 */}, {103, 0xffc8 /* F11 */}, {105, 0xffca /* F13 */},
    {106, 0xffcd /* F16 */}, {107, 0xffcb /* F14 */}, {109, 0xffc7 /* F10 */}, {111, 0xffc9 /* F12 */},
    {113, 0xffcc /* F15 */}, {114, 0xff63 /* Insert, where the Mac has Help */}, {115, 0xff50 /* Home */},
    {116, 0xff55 /* Page_Up */}, {117, 0xffff /* Delete */}, {118, 0xffc1 /* F4 */}, {119, 0xff57 /* End */},
    {120, 0xffbf /* F2 */}, {121, 0xff56 /* Page_Down */}, {122, 0xffbe /* F1 */},
    {123, 0xff51 /* Left */}, {124, 0xff53 /* Right */}, {125, 0xff54 /* Down */}, {126, 0xff52 /* Up */},
};

} // namespace

std::optional<std::uint32_t> keysymForMacKeyCode(std::uint32_t keyCode) {
    for (const auto& [code, sym] : table)
        if (code == keyCode) return sym;
    return std::nullopt;
}

std::optional<std::uint32_t> macKeyCodeForKeysym(std::uint32_t keysym) {
    // Shifted letters arrive as upper-case keysyms but sit on the same key.
    if (keysym < 0x100 && std::isupper(static_cast<int>(keysym))) keysym = std::tolower(static_cast<int>(keysym));
    for (const auto& [code, sym] : table)
        if (sym == keysym) return code;
    return std::nullopt;
}

} // namespace orvane
