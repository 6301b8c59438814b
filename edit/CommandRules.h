#pragma once
// The keyboard and context-menu commands of the region control: which block of key-down
// a Shift state picks, what an arrow key does in each, the Ctrl shortcuts of the menu,
// and what the Add and Paste entries make.
#include "control/TRGNTypes.h"
#include "model/PlgType.h"
#include "platform/core/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rgn {

// Key-down is tried as one of three blocks, told apart by Shift alone: other modifier
// combinations do nothing.
enum class KeyBlock { Plain, Shift, Ctrl, None };
[[nodiscard]] KeyBlock BlockOf(int16_t shift);

// The direction an arrow key names (which is also its resize direction); none for other keys.
[[nodiscard]] std::optional<eDirection> ArrowOf(int16_t keyCode);

// The index a plain arrow hands to SelectElement: one back for Up and Left, one on for
// Down and Right. Past either end it is out of range, which deselects.
[[nodiscard]] int32_t SteppedSelection(int32_t selected, eDirection arrow);

// ElementMove's steps for a Ctrl+arrow: one map pixel in the arrow's direction, the
// vertical step first, as ElementMove takes them.
struct MoveSteps {
    int16_t vertical = 0;
    int16_t horizontal = 0;
    friend bool operator==(const MoveSteps&, const MoveSteps&) = default;
};
[[nodiscard]] MoveSteps MoveStepsOf(eDirection arrow);

// The menu's commands, each by the Index its InsideMenuClick reports (1 ... 4 are the Add
// entries, which carry their own index).
enum class MenuCommand : int16_t { Delete = 5, Copy = 6, Paste = 7, EditMode = 8, Save = 9 };

// The command a Ctrl+letter reaches: C Copy, V Paste, E Edit Mode, S Save.
[[nodiscard]] std::optional<MenuCommand> CtrlShortcutOf(int16_t keyCode);

// The edit history's Ctrl+letters: Z takes the last edit back, Y makes it again.
enum class HistoryCommand { Undo, Redo };
[[nodiscard]] std::optional<HistoryCommand> CtrlHistoryKeyOf(int16_t keyCode);

// Key presses that change the selected element; a run of one kind on one element is one
// step of the edit history.
enum class KeyRun : int32_t { Move = 1, Resize = 2 };

// The kind an Add entry m_add(index) makes; plgNothing for an index that names none.
[[nodiscard]] PLG_TYPE MenuIndexToType(int16_t index);

// The caption of an element added from the menu to a map of `elementsCount` elements.
[[nodiscard]] std::u16string NewElementCaption(int32_t elementsCount);

// A pasted element lies this far right of and below the copied one (map pixels).
inline constexpr POINTAPI kPasteOffset{2, 2};

} // namespace rgn
