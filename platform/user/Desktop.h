#pragma once
// The state of the window services on the one user-interface thread: the window table,
// the classes, the top-level z-order and who has activation, focus and capture.
// Internal to user/; every call re-reads windows after sending a message, because the
// message may have destroyed them.
#include "platform/core/HandleTable.h"
#include "platform/user/Window.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace user {

class Desktop {
public:
    static Desktop& Get();

    [[nodiscard]] Window* Find(HWND hwnd) { return m_windows.Get(hwnd); }
    // 0 when the window table is full.
    [[nodiscard]] HWND Add(Window window);
    void Remove(HWND hwnd);
    [[nodiscard]] size_t LiveCount() const { return m_windows.LiveCount(); }
    template <class F> void ForEach(F&& visit) {
        m_windows.ForEach([&visit](HWND, Window& w) { visit(w); });
    }

    [[nodiscard]] std::shared_ptr<const WindowClass> FindClass(const std::string& name) const;
    bool AddClass(WindowClass wc);
    bool RemoveClass(const std::string& name);

    // Siblings of a window, topmost first: the parent's children or the top-level list.
    [[nodiscard]] std::vector<HWND>& SiblingsOf(const Window& w);
    [[nodiscard]] std::vector<HWND>& TopLevels() { return m_topLevels; }

    // The top-level window a window belongs to (itself when it is one).
    [[nodiscard]] HWND TopLevelOf(HWND hwnd);
    // Offset from a window's window rectangle to its top-level's window rectangle origin.
    [[nodiscard]] POINTAPI OffsetInTopLevel(HWND hwnd);
    // Screen position of a window's top-left corner.
    [[nodiscard]] POINTAPI ScreenOrigin(HWND hwnd);
    // Client rectangle in window coordinates.
    [[nodiscard]] RECT ClientInWindow(const Window& w);
    // The window and all its ancestors are visible.
    [[nodiscard]] bool IsShown(HWND hwnd);
    [[nodiscard]] bool IsAncestor(HWND ancestor, HWND hwnd);

    HWND active = 0;
    HWND focus = 0;
    HWND capture = 0;
    DWORD lastError = 0;

private:
    Desktop() = default;

    core::HandleTable<Window> m_windows{core::HandleKind::Window};
    std::map<std::string, std::shared_ptr<const WindowClass>> m_classes; // by upper-cased name
    std::vector<HWND> m_topLevels;
};

// Upper-cases ASCII letters, the way class and property names compare.
[[nodiscard]] std::string FoldCase(std::string_view text);

} // namespace user
