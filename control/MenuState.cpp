/*
 * Works out the menu's state and the edit flags from the values passed in, keeping nothing between
 * calls. Entries that UpdateMenuState does not set stay as a new MenuState has them.
 */
#include "control/MenuState.h"

namespace rgn {

MenuState UpdateMenuState(const MenuInputs& in) {
    MenuState state;
    auto set = [&](MenuEntry e) -> EntryState& { return state.entries[static_cast<size_t>(e)]; };
    const bool editing = in.edit.editMode && in.edit.enableEdit;
    for (MenuEntry e :
         {MenuEntry::m_addelement, MenuEntry::m1, MenuEntry::m_delete, MenuEntry::m2, MenuEntry::m_copy,
          MenuEntry::m_paste, MenuEntry::m3, MenuEntry::m4, MenuEntry::m_save})
        set(e).visible = editing;
    set(MenuEntry::m_edit).enabled = in.edit.enableEdit;
    set(MenuEntry::m_edit).checked = in.edit.editMode;
    set(MenuEntry::m_save).enabled = in.hasFileName;
    set(MenuEntry::m_copy).enabled = in.edit.editMode && in.selectedElement > 0;
    set(MenuEntry::m_paste).enabled = in.copiedElement > 0;
    set(MenuEntry::m_data).checked = in.showToolForm;
    return state;
}

EnableEditChange SetEnableEdit(EditFlags current, bool enableEdit) {
    // Disabling while editing also ends edit mode: {true, true} with false gives {false, false}
    // and reports the end. Enabling never starts it.
    const bool endsEditing = current.editMode && !enableEdit;
    return {{current.editMode && !endsEditing, enableEdit}, endsEditing};
}

} // namespace rgn
