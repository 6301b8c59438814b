#pragma once
// Menus as forms and controls declare them: a tree of entries with a caption ("-" is a
// separator), a shortcut text, check mark, enabled and visible states and a Click
// event; entries of one name told apart by Index form a menu array. The platform menu
// is built from the tree when it is shown (a popup) or whenever the tree changes (a
// form's menu bar); hidden entries are left out.
#include "platform/user/User.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace host {

class Menu {
public:
    Menu(std::u16string name, std::u16string caption, int16_t index = -1);
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // A new entry at the end of this menu's list.
    Menu& Add(std::u16string name, std::u16string caption, int16_t index = -1);
    [[nodiscard]] Menu* Find(std::u16string_view name, int16_t index = -1);
    [[nodiscard]] const std::vector<std::unique_ptr<Menu>>& Items() const { return m_items; }

    [[nodiscard]] const std::u16string& Name() const { return m_name; }
    [[nodiscard]] int16_t Index() const { return m_index; }
    [[nodiscard]] const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);
    [[nodiscard]] const std::u16string& Shortcut() const { return m_shortcut; }
    void SetShortcut(std::u16string text); // shown text only, e.g. u"Ctrl+C"
    [[nodiscard]] bool Checked() const { return m_checked; }
    void SetChecked(bool checked);
    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool Visible() const { return m_visible; }
    void SetVisible(bool visible);
    [[nodiscard]] bool IsSeparator() const { return m_caption == u"-"; }

    std::function<void()> Click;

    // The entry with this command id in the tree, or null.
    [[nodiscard]] Menu* FindCommand(UINT id);
    // A popup of this menu's entries; the caller destroys it.
    [[nodiscard]] HMENU BuildPopup() const;
    // A menu bar of this menu's entries; the caller destroys it.
    [[nodiscard]] HMENU BuildBar() const;
    // Raises Click of the entry with this id; false when there is none or it is disabled.
    bool RaiseCommand(UINT id);

    // Called after any change in the tree below (and of) this menu.
    void SetChangeHandler(std::function<void()> handler) { m_onChanged = std::move(handler); }

private:
    void Changed();
    void AppendTo(HMENU menu) const;

    std::u16string m_name;
    std::u16string m_caption;
    std::u16string m_shortcut;
    int16_t m_index;
    bool m_checked = false;
    bool m_enabled = true;
    bool m_visible = true;
    UINT m_id;
    Menu* m_parent = nullptr;
    std::vector<std::unique_ptr<Menu>> m_items;
    std::function<void()> m_onChanged;
};

} // namespace host
