/*
 * Plain lookups that turn a Shift state, key code or menu index into a command, direction or
 * element kind. They keep no state and change nothing themselves. Input without a meaning comes
 * back as None, nullopt or plgNothing, which the caller has to test for.
 */
#include "edit/CommandRules.h"

#include "platform/core/CodePage.h"
#include "platform/host/KeyCodes.h"

namespace rgn {

using host::KeyCode;

// Compares the whole state, not single bits: Shift and Ctrl together make 3 and so give None.
KeyBlock BlockOf(int16_t shift) {
    switch (shift) {
    case 0:
        return KeyBlock::Plain;
    case 1:
        return KeyBlock::Shift;
    case 2:
        return KeyBlock::Ctrl;
    default:
        return KeyBlock::None;
    }
}

std::optional<eDirection> ArrowOf(int16_t keyCode) {
    switch (KeyCode(keyCode)) {
    case KeyCode::Left:
        return eLeft;
    case KeyCode::Up:
        return eUp;
    case KeyCode::Right:
        return eRight;
    case KeyCode::Down:
        return eDown;
    default:
        return std::nullopt;
    }
}

int32_t SteppedSelection(int32_t selected, eDirection arrow) {
    // Adding in 64 bits avoids signed overflow: 2147483647 plus one wraps to -2147483648 in the
    // cast.
    const bool back = arrow == eUp || arrow == eLeft;
    // An index next to the 32-bit ends is out of range either way.
    return int32_t(int64_t(selected) + (back ? -1 : 1));
}

MoveSteps MoveStepsOf(eDirection arrow) {
    switch (arrow) {
    case eUp:
        return {-1, 0};
    case eDown:
        return {1, 0};
    case eLeft:
        return {0, -1};
    case eRight:
        return {0, 1};
    }
    // Reached only by a value outside the four directions, which then moves nothing.
    return {};
}

std::optional<HistoryCommand> CtrlHistoryKeyOf(int16_t keyCode) {
    switch (KeyCode(keyCode)) {
    case KeyCode::Z:
        return HistoryCommand::Undo;
    case KeyCode::Y:
        return HistoryCommand::Redo;
    default:
        return std::nullopt;
    }
}

std::optional<MenuCommand> CtrlShortcutOf(int16_t keyCode) {
    switch (KeyCode(keyCode)) {
    case KeyCode::C:
        return MenuCommand::Copy;
    case KeyCode::V:
        return MenuCommand::Paste;
    case KeyCode::E:
        return MenuCommand::EditMode;
    case KeyCode::S:
        return MenuCommand::Save;
    default:
        return std::nullopt;
    }
}

PLG_TYPE MenuIndexToType(int16_t index) {
    switch (index) {
    case 1:
        return plgNormal;
    case 2:
        return plgElliptic;
    case 3:
        return plgRectangle;
    case 4:
        return plgRoundRectangle;
    default:
        return plgNothing;
    }
}

// A map of 3 elements gives "Element 4"; the sum is widened so that the largest count cannot
// overflow.
std::u16string NewElementCaption(int32_t elementsCount) {
    return u"Element " + core::Utf8ToWide(std::to_string(int64_t(elementsCount) + 1));
}

} // namespace rgn
