// The context menu m_pop: its entries as the form declares them, their state, and the
// commands they run. Every command but "Show Tool Form" reports itself to the host
// after it ran, also when it did nothing.
#include "control/ElementConvert.h"
#include "control/TRGN.h"
#include "edit/CommandRules.h"
#include "edit/DragRules.h"
#include "platform/core/RuntimeError.h"

// Builds the popup menu and keeps it in step with the control. Building fills m_menuItems, which
// MenuItem and so UpdateMenuState read, so it must run before either. The add entries lead to
// AddFromMenu and the table of commands to RunMenuCommand, and both raise InsideMenuClick at their
// end. UpdateMenuState derives what is visible, enabled and checked from the settings and the
// selection, and has to be called after a change to what it reads.
void TRGN::BuildPopupMenu() {
    m_pop.SetVisible(false);
    for (size_t i = 0; i < rgn::kMenuLayout.size(); ++i) {
        const rgn::MenuEntryLayout& layout = rgn::kMenuLayout[i];
        host::Menu& item = m_pop.Add(std::u16string(layout.name), std::u16string(layout.caption));
        item.SetShortcut(std::u16string(layout.shortcut));
        // The slot is the row number here but the enum value in MenuItem, so kMenuLayout must list
        // its rows in the order of MenuEntry.
        m_menuItems[i] = &item;
    }
    host::Menu& add = MenuItem(rgn::MenuEntry::m_addelement);
    for (size_t i = 0; i < rgn::kAddEntryCaptions.size(); ++i) {
        const int16_t index = static_cast<int16_t>(i + 1);
        add.Add(u"m_add", std::u16string(rgn::kAddEntryCaptions[i]), index).Click = [this, index] {
            AddFromMenu(index);
        };
    }
    const std::pair<rgn::MenuEntry, rgn::MenuCommand> commands[] = {
        {rgn::MenuEntry::m_delete, rgn::MenuCommand::Delete},
        {rgn::MenuEntry::m_copy, rgn::MenuCommand::Copy},
        {rgn::MenuEntry::m_paste, rgn::MenuCommand::Paste},
        {rgn::MenuEntry::m_edit, rgn::MenuCommand::EditMode},
        {rgn::MenuEntry::m_save, rgn::MenuCommand::Save},
    };
    for (const auto& entryCommand : commands) {
        const rgn::MenuCommand command = entryCommand.second;
        MenuItem(entryCommand.first).Click = [this, command] { RunMenuCommand(command); };
    }
    // The handler does not set the check mark, UpdateMenuState does. A click therefore asks for
    // the opposite of the mark it finds.
    MenuItem(rgn::MenuEntry::m_data).Click = [this] {
        PutShowToolForm(!MenuItem(rgn::MenuEntry::m_data).Checked());
    };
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

// Out of edit mode CreateElement refuses, and nothing is added.
void TRGN::AddFromMenu(int16_t Index) {
    // The scope lasts until the method returns, so the host's handler for InsideMenuClick also
    // runs inside this step.
    const StepScope step = RecordStep();
    core::ResumeNext steps;
    steps.Run([&] {
        // The caption is made from the count before the add, and the text colour serves for the
        // border as well.
        const int32_t added =
            CreateElement(rgn::MenuIndexToType(Index), rgn::NewElementCaption(m_store.ElementsCount), 0,
                          m_props.BackColor, m_props.ForeColor, m_props.ForeColor, ole::Variant(), u"");
        if (added > 0) RedrawChangedElement(added);
    });
    // The add entries and the commands share this event, so the number alone tells the host which
    // entry ran.
    m_events.Raise<&__TRGN::InsideMenuClick>(Index);
}

void TRGN::RunMenuCommand(rgn::MenuCommand command) {
    const StepScope step = RecordStep();
    core::ResumeNext steps;
    steps.Run([&] {
        switch (command) {
        case rgn::MenuCommand::Delete:
            // The key Delete deletes; the entry only tells the host.
            break;
        case rgn::MenuCommand::Copy:
            if (m_select.SelectedElement > 0) {
                // CopiedElement is one of the inputs of the menu state, so the update must follow
                // the assignment.
                m_select.CopiedElement = m_select.SelectedElement;
                UpdateMenuState();
            }
            break;
        case rgn::MenuCommand::Paste:
            PasteCopiedElement();
            break;
        case rgn::MenuCommand::EditMode:
            if (m_props.EnableEdit) PutEditMode(!m_props.EditMode);
            break;
        case rgn::MenuCommand::Save:
            if (m_props.EnableEdit && !m_props.FileName.empty()) {
                // FileSave works on a local copy, so nothing it may write to its argument reaches
                // the setting. Its answer is dropped: the host gets the same event whether or not
                // the save succeeded.
                std::u16string name = m_props.FileName;
                (void)FileSave(name);
            }
            break;
        }
    });
    int16_t index = int16_t(command);
    m_events.Raise<&__TRGN::InsideMenuClick>(index);
}

// The copy lies kPasteOffset right of and below the copied element, on top of the others,
// and becomes the selected element; the element's values are read now, not at the copy.
void TRGN::PasteCopiedElement() {
    if (m_select.CopiedElement <= 0) return;
    const ole::Ref<_Element> copied = ElementAt(m_select.CopiedElement);
    const PLG_TYPE kind = copied->GetItemType();
    const int32_t pasted = CreateElement(kind, copied->GetCaption(), copied->GetItemData(),
                                         copied->GetBackColor(), copied->GetForeColor(),
                                         copied->GetBorderColor(), copied->GetRegData(), u"");
    if (pasted <= 0) return;
    const ole::Ref<_Element> element = ElementAt(pasted);
    // CreateElement got the copied points unchanged, so the new element lies on the old one until
    // this shift. The redraw must come after it.
    element->PutRegData(
        rgn::PointsVariant(rgn::ShiftPoints(rgn::PointsOf(element->GetRegData()), kind, rgn::kPasteOffset)));
    if (RedrawChangedElement(pasted)) {
        SelectAfterEdit(pasted);
        return;
    }
    bool repaint = false;
    SelectElement(pasted, repaint);
}
