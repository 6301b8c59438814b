#pragma once
// The context menu m_pop: its layout and which entries are visible, enabled and checked
// for a given state of the control; and how EnableEdit and EditMode affect each other.
#include <array>
#include <cstdint>
#include <string_view>

namespace rgn {

enum class MenuEntry : uint8_t {
    m_addelement, // the "Add" submenu holding m_add(1) ... m_add(4)
    m1,
    m_delete,
    m2,
    m_copy,
    m_paste,
    m3,
    m_edit,
    m4,
    m_save,
    m5,
    m_data,
};
inline constexpr size_t kMenuEntryCount = 12;

struct MenuEntryLayout {
    MenuEntry entry;
    std::u16string_view name;
    std::u16string_view caption; // "-" is a separator
    std::u16string_view shortcut;
};

// Top to bottom.
inline constexpr std::array<MenuEntryLayout, kMenuEntryCount> kMenuLayout = {{
    {MenuEntry::m_addelement, u"m_addelement", u"Add", u""},
    {MenuEntry::m1, u"m1", u"-", u""},
    {MenuEntry::m_delete, u"m_delete", u"Delete", u"Del"},
    {MenuEntry::m2, u"m2", u"-", u""},
    {MenuEntry::m_copy, u"m_copy", u"Copy", u"Ctrl+C"},
    {MenuEntry::m_paste, u"m_paste", u"Paste", u"Ctrl+V"},
    {MenuEntry::m3, u"m3", u"-", u""},
    {MenuEntry::m_edit, u"m_edit", u"Edit Mode", u"Ctrl+E"},
    {MenuEntry::m4, u"m4", u"-", u""},
    {MenuEntry::m_save, u"m_save", u"Save", u"Ctrl+S"},
    {MenuEntry::m5, u"m5", u"-", u""},
    {MenuEntry::m_data, u"m_data", u"Show Tool Form", u""},
}};

// m_add(1) ... m_add(4), inside "Add".
inline constexpr std::array<std::u16string_view, 4> kAddEntryCaptions = {u"Free Element", u"Oval",
                                                                         u"Rectangle", u"Round Rectangle"};

struct EditFlags {
    bool editMode = false;
    bool enableEdit = false;
    friend bool operator==(const EditFlags&, const EditFlags&) = default;
};

struct MenuInputs {
    EditFlags edit;
    bool hasFileName = false;
    bool showToolForm = false;
    int32_t selectedElement = 0;
    int32_t copiedElement = 0;
};

struct EntryState {
    bool visible = true;
    bool enabled = true;
    bool checked = false;
    friend bool operator==(const EntryState&, const EntryState&) = default;
};

struct MenuState {
    std::array<EntryState, kMenuEntryCount> entries;
    [[nodiscard]] const EntryState& operator[](MenuEntry e) const { return entries[static_cast<size_t>(e)]; }
};

// The editing entries show only while editing is both on and allowed; "Edit Mode" is
// usable while editing is allowed and checked while it is on; "Save" needs a file name;
// "Copy" needs a selection in edit mode; "Paste" needs a copied element.
[[nodiscard]] MenuState UpdateMenuState(const MenuInputs& in);

struct EnableEditChange {
    EditFlags flags;
    // Editing was switched off: the selection is to be drawn again, without grips.
    bool reselect = false;
};

// Taking the permission away also ends editing; giving it does not start editing.
// EditMode itself may be set whatever EnableEdit is.
[[nodiscard]] EnableEditChange SetEnableEdit(EditFlags current, bool enableEdit);

} // namespace rgn
