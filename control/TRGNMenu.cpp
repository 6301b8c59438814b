// The context menu m_pop: its entries as the form declares them, and their state.
#include "control/TRGN.h"

void TRGN::BuildPopupMenu() {
    m_pop.SetVisible(false);
    for (size_t i = 0; i < rgn::kMenuLayout.size(); ++i) {
        const rgn::MenuEntryLayout& layout = rgn::kMenuLayout[i];
        host::Menu& item = m_pop.Add(std::u16string(layout.name), std::u16string(layout.caption));
        item.SetShortcut(std::u16string(layout.shortcut));
        m_menuItems[i] = &item;
    }
    host::Menu& add = MenuItem(rgn::MenuEntry::m_addelement);
    for (size_t i = 0; i < rgn::kAddEntryCaptions.size(); ++i)
        add.Add(u"m_add", std::u16string(rgn::kAddEntryCaptions[i]), static_cast<int16_t>(i + 1));
}

host::Menu& TRGN::MenuItem(rgn::MenuEntry entry) const {
    return *m_menuItems[static_cast<size_t>(entry)];
}

void TRGN::UpdateMenuState() {
    const rgn::MenuState state = rgn::UpdateMenuState({{m_props.EditMode, m_props.EnableEdit},
                                                       !m_props.FileName.empty(),
                                                       m_tool.ShowToolForm,
                                                       m_select.SelectedElement,
                                                       m_select.CopiedElement});
    for (const rgn::MenuEntryLayout& layout : rgn::kMenuLayout) {
        host::Menu& item = MenuItem(layout.entry);
        const rgn::EntryState& s = state[layout.entry];
        item.SetVisible(s.visible);
        item.SetEnabled(s.enabled);
        item.SetChecked(s.checked);
    }
}
