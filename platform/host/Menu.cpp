/*
 * Keeps a tree of entries and turns it into native menus on request. Each entry gets a command id
 * when it is made; the native menu carries that id, and RaiseCommand follows it back to the entry
 * and its Click. Changes travel the other way, from the changed entry up through its parents.
 */
#include "platform/host/Menu.h"

#include "platform/core/CodePage.h"

namespace host {

namespace {

// One counter serves all menus, so an id found in one tree does not also name an entry of another.
UINT NextCommandId() {
    static UINT next = 1000;
    return next++;
}

} // namespace

Menu::Menu(std::u16string name, std::u16string caption, int16_t index)
    : m_name(std::move(name)), m_caption(std::move(caption)), m_index(index), m_id(NextCommandId()) {}

Menu& Menu::Add(std::u16string name, std::u16string caption, int16_t index) {
    m_items.push_back(std::make_unique<Menu>(std::move(name), std::move(caption), index));
    // The plain back pointer holds because the parent owns the entry and menus cannot be copied.
    m_items.back()->m_parent = this;
    Changed();
    return *m_items.back();
}

Menu* Menu::Find(std::u16string_view name, int16_t index) {
    // The menu itself is tested first, then its entries depth first, so the first match in list
    // order wins.
    if (m_name == name && m_index == index) return this;
    for (auto& item : m_items)
        if (Menu* found = item->Find(name, index)) return found;
    return nullptr;
}

void Menu::SetCaption(std::u16string caption) {
    m_caption = std::move(caption);
    Changed();
}

void Menu::SetShortcut(std::u16string text) {
    m_shortcut = std::move(text);
    Changed();
}

void Menu::SetChecked(bool checked) {
    m_checked = checked;
    Changed();
}

void Menu::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Changed();
}

void Menu::SetVisible(bool visible) {
    m_visible = visible;
    Changed();
}

void Menu::Changed() {
    // Handlers run from the changed entry up to the root, so one set on the root hears of changes
    // at any depth.
    for (Menu* m = this; m; m = m->m_parent)
        if (m->m_onChanged) m->m_onChanged();
}

Menu* Menu::FindCommand(UINT id) {
    if (m_id == id) return this;
    for (auto& item : m_items)
        if (Menu* found = item->FindCommand(id)) return found;
    return nullptr;
}

void Menu::AppendTo(HMENU menu) const {
    for (const auto& item : m_items) {
        if (!item->m_visible) continue;
        if (item->IsSeparator()) {
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
            continue;
        }
        std::u16string text = item->m_caption;
        // A tab in the text makes the menu show what follows in its own shortcut column.
        if (!item->m_shortcut.empty()) text += u"\t" + item->m_shortcut;
        UINT flags = MF_STRING | (item->m_checked ? MF_CHECKED : 0) | (item->m_enabled ? 0 : MF_GRAYED);
        std::string caption = core::WideToAnsi(text);
        // An entry with children passes its popup's handle where a plain entry passes its command
        // id.
        if (item->m_items.empty())
            AppendMenuA(menu, flags, item->m_id, caption.c_str());
        else
            AppendMenuA(menu, flags | MF_POPUP, UINT_PTR(item->BuildPopup()), caption.c_str());
    }
}

HMENU Menu::BuildPopup() const {
    HMENU menu = CreatePopupMenu();
    AppendTo(menu);
    return menu;
}

HMENU Menu::BuildBar() const {
    HMENU menu = CreateMenu();
    AppendTo(menu);
    return menu;
}

bool Menu::RaiseCommand(UINT id) {
    Menu* item = FindCommand(id);
    // An enabled entry without a Click handler still counts as handled and gives true.
    if (!item || !item->m_enabled) return false;
    if (item->Click) item->Click();
    return true;
}

} // namespace host
