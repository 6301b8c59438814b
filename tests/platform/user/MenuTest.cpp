// Menus: entries and their states, popups picked or dismissed through injected input,
// the menu bar's WM_COMMAND, and the keyboard on the bar.
#include "UserFixture.h"
#include "platform/user/MenuKeys.h"

#include <array>
#include <string>

namespace usertest {
namespace {

// Gives each test a visible owner window and a popup with four entries. By position they are 0
// Copy (id 10), 1 Paste (11, grayed), 2 the separator and 3 the checked entry (12). The popup is
// never attached to a window, so nothing else would destroy it and TearDown does.
class MenuTest : public UserTest {
protected:
    void SetUp() override {
        UserTest::SetUp();
        owner = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 400, 300);
        popup = CreatePopupMenu();
        AppendMenuA(popup, MF_STRING, 10, "&Copy\tCtrl+C");
        AppendMenuA(popup, MF_STRING | MF_GRAYED, 11, "&Paste\tCtrl+V");
        AppendMenuA(popup, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(popup, MF_STRING | MF_CHECKED, 12, "Show Tool Form");
    }
    void TearDown() override {
        DestroyMenu(popup);
        UserTest::TearDown();
    }
    // Runs the popup; at each idle moment of its loop, `step` gets the count of idles so far.
    UINT Track(std::function<void(int)> step) {
        // TrackPopupMenu runs its own message loop and returns when the menu closes, so a test can
        // act only from inside it. The handler refers to this counter and to the step, both gone
        // after the return, and so must be cleared first.
        int idles = 0;
        handler = [&](HWND, UINT msg, WPARAM wParam, LPARAM) -> std::optional<LRESULT> {
            if (msg == WM_ENTERIDLE && wParam == MSGF_MENU) step(idles++);
            return std::nullopt;
        };
        // With TPM_RETURNCMD the result is the id of the picked entry, or 0 when the menu was
        // dismissed, and no WM_COMMAND is posted.
        UINT id = UINT(TrackPopupMenu(popup, TPM_RETURNCMD, 100, 100, 0, owner, nullptr));
        handler = nullptr;
        return id;
    }

    HWND owner = 0;
    HMENU popup = 0;
};

TEST_F(MenuTest, EntriesKeepTheirStates) {
    EXPECT_EQ(GetMenuItemCount(popup), 4);
    EXPECT_EQ(GetMenuItemID(popup, 1), 11u);
    EXPECT_EQ(GetMenuState(popup, 11, MF_BYCOMMAND), MF_GRAYED);
    // CheckMenuItem and EnableMenuItem return the state from before the change, so the new one has
    // to be read back separately.
    EXPECT_EQ(CheckMenuItem(popup, 12, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(GetMenuState(popup, 12, MF_BYCOMMAND), 0u);
    EXPECT_EQ(EnableMenuItem(popup, 11, MF_BYCOMMAND | MF_ENABLED), BOOL(MF_GRAYED));
    // The separator was added with id 0 and is looked up by position instead.
    EXPECT_EQ(GetMenuState(popup, 2, MF_BYPOSITION), MF_SEPARATOR);
    char text[32];
    // The length leaves out the ending zero: 5 for "&Copy", 1 for the tab and 6 for "Ctrl+C" make
    // 12.
    EXPECT_EQ(GetMenuStringA(popup, 10, text, sizeof text, MF_BYCOMMAND), 12);
    EXPECT_STREQ(text, "&Copy\tCtrl+C");
    EXPECT_EQ(GetMenuState(popup, 99, MF_BYCOMMAND), kMenuNoEntry);
    HMENU sub = CreatePopupMenu();
    AppendMenuA(sub, MF_STRING, 20, "Oval");
    AppendMenuA(popup, MF_POPUP, UINT_PTR(sub), "Add");
    EXPECT_EQ(GetSubMenu(popup, 4), sub);
    EXPECT_EQ(GetMenuState(popup, 20, MF_BYCOMMAND), 0u); // found through the submenu
    DeleteMenu(popup, 4, MF_BYPOSITION);                  // destroys the submenu too
    EXPECT_EQ(GetMenuItemCount(sub), -1);
}

TEST_F(MenuTest, ClickOnAnEntryPicksIt) {
    size_t windows = user::LiveWindowCount();
    size_t during = 0;
    UINT id = Track([&](int idle) {
        // Counted while the menu is open, since its window exists only then.
        during = user::LiveWindowCount();
        if (idle == 0) {
            EXPECT_TRUE(screen->ClickMenuItem(popup, 0));
        }
    });
    EXPECT_EQ(id, 10u);
    EXPECT_EQ(Got(owner, WM_INITMENUPOPUP).size(), 1u);
    EXPECT_EQ(during, windows + 1); // the popup's own window, gone again afterwards
    EXPECT_EQ(user::LiveWindowCount(), windows);
    RECT r;
    // An entry has a box on the screen only while its popup is open; after that the call fails.
    EXPECT_FALSE(GetMenuItemRect(0, popup, 0, &r));
}

TEST_F(MenuTest, ClickOutsideOrEscapeDismisses) {
    UINT id = Track([&](int idle) {
        // The point 5, 5 lies outside both the popup at 100, 100 and the owner at 50, 50.
        if (idle == 0) screen->Click(5, 5);
    });
    EXPECT_EQ(id, 0u);
    id = Track([&](int idle) {
        if (idle == 0) screen->KeyDown(VK_ESCAPE);
    });
    EXPECT_EQ(id, 0u);
    screen->KeyUp(VK_ESCAPE);
}

TEST_F(MenuTest, DisabledAndSeparatorEntriesAreNotPickable) {
    // Each idle after a useless click shows that the menu is still open. If the grayed entry or
    // the separator closed it, the third step would not run and the result would not be 12.
    UINT id = Track([&](int idle) {
        if (idle == 0) screen->ClickMenuItem(popup, 1); // grayed
        if (idle == 1) screen->ClickMenuItem(popup, 2); // separator
        if (idle == 2) screen->ClickMenuItem(popup, 3); // still open: pick the checked one
    });
    EXPECT_EQ(id, 12u);
}

TEST_F(MenuTest, HiddenEntriesTakeNoRoomAndTheReleaseThatOpenedItIsIgnored) {
    RECT before, after;
    UINT id = Track([&](int idle) {
        if (idle == 0) {
            // The first run only measures where the last entry stands while everything is shown.
            GetMenuItemRect(0, popup, 3, &before);
            screen->KeyDown(VK_ESCAPE);
        }
    });
    EXPECT_EQ(id, 0u);
    screen->KeyUp(VK_ESCAPE);
    // Hiding an entry keeps its position number: the checked entry is still 3 in the second run,
    // although it is drawn higher.
    ShowMenuItem(popup, 0, MF_BYPOSITION, FALSE);
    id = Track([&](int idle) {
        if (idle == 0) {
            EXPECT_FALSE(GetMenuItemRect(0, popup, 0, &after));
            GetMenuItemRect(0, popup, 3, &after);
            // A release without a press or a move inside the menu picks nothing.
            screen->Release();
        }
        if (idle == 1) screen->KeyDown(VK_ESCAPE);
    });
    EXPECT_EQ(id, 0u);
    screen->KeyUp(VK_ESCAPE);
    // The hidden entry had taken 17 pixels, so everything below it moves up by that much.
    EXPECT_EQ(after.Top, before.Top - 17);
}

TEST_F(MenuTest, PickWithoutReturnCmdPostsWmCommand) {
    handler = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_ENTERIDLE) screen->ClickMenuItem(popup, 0);
        return std::nullopt;
    };
    // Without TPM_RETURNCMD the result says only that the call succeeded. The id comes later in a
    // posted WM_COMMAND, which is why messages are pumped before looking for it.
    EXPECT_TRUE(TrackPopupMenu(popup, 0, 100, 100, 0, owner, nullptr));
    handler = nullptr;
    Pump();
    auto commands = Got(owner, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(LOWORD(commands[0].wParam), 10u);
}

TEST_F(MenuTest, MenuBarOpensItsSubmenuAndSendsTheCommand) {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    AppendMenuA(file, MF_STRING, 101, "&Open");
    AppendMenuA(file, MF_STRING, 102, "&Save");
    AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
    AppendMenuA(bar, MF_STRING, 103, "&Help");
    ASSERT_TRUE(SetMenu(owner, bar));
    RECT fileBox, helpBox;
    ASSERT_TRUE(GetMenuItemRect(owner, bar, 0, &fileBox));
    ASSERT_TRUE(GetMenuItemRect(owner, bar, 1, &helpBox));
    EXPECT_EQ(fileBox.Right, helpBox.Left);
    EXPECT_EQ(fileBox.Top, 50 + 4 + 19); // under the frame and the caption
    // The click on the bar is handled inside Pump, which then sits in the menu's loop until an
    // entry is picked. The handler must be in place beforehand, or nothing would close the menu.
    // Position 1 is "Save", id 102.
    handler = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_ENTERIDLE) screen->ClickMenuItem(file, 1);
        return std::nullopt;
    };
    screen->Click(fileBox.Left + 5, fileBox.Top + 5);
    Pump();
    handler = nullptr;
    // "Help" has no submenu, so a click on it sends its command straight away and no idle handler
    // is needed.
    screen->Click(helpBox.Left + 5, helpBox.Top + 5);
    Pump();
    std::vector<WPARAM> ids;
    for (const Received& r : Got(owner, WM_COMMAND))
        ids.push_back(r.wParam);
    EXPECT_EQ(ids, (std::vector<WPARAM>{102, 103}));
    // The bar goes with its window.
    DestroyWindow(owner);
    EXPECT_EQ(GetMenuItemCount(bar), -1);
}

// The mnemonic is the character after a single "&", in lower case. A doubled "&&" stands for the
// sign itself, so "R&&D" has none while "R&&D &x" gives 'x'; a "&" at the very end marks nothing.
TEST(MenuKeys, MnemonicsAndSteps) {
    const struct {
        const char* caption;
        char mnemonic;
    } captions[] = {{"&File", 'f'},   {"Save &As", 'a'}, {"R&&D", 0},      {"R&&D &x", 'x'},
                    {"Trailing&", 0}, {"", 0},           {"&9 lives", '9'}};
    for (const auto& c : captions)
        EXPECT_EQ(user::MnemonicOf(c.caption), c.mnemonic) << c.caption;
    EXPECT_EQ(user::MnemonicKey('F'), 'f');
    EXPECT_EQ(user::MnemonicKey('7'), '7');
    // Only letters and digits can be mnemonics; other virtual keys give 0, and a key of 0 must
    // find no entry, as the last row of finds checks.
    EXPECT_EQ(user::MnemonicKey(VK_RETURN), 0);

    user::Menu menu;
    for (const char* caption : {"&Add", "&Back", "", "&Again", "&Hidden"})
        menu.items.push_back({0, 0, caption, "", UINT(*caption ? 0 : MF_SEPARATOR), false});
    // The hidden entry stays in the list of shown indexes, so the search itself has to respect the
    // flag; 'h' finds nothing.
    menu.items[4].hidden = true;
    const std::vector<size_t> shown{0, 1, 2, 3, 4};
    // The search starts behind the given entry and wraps round. From 0, 'a' finds "Again" at 3 and
    // not "Add" itself; from 3 it comes back to 0. Starting at -1 includes the first entry, and -1
    // as the result means that none matched.
    const struct {
        int after;
        char key;
        int found;
    } finds[] = {{-1, 'a', 0},  {0, 'a', 3},   {3, 'a', 0}, {-1, 'b', 1},
                 {-1, 'h', -1}, {-1, 'z', -1}, {-1, 0, -1}};
    for (const auto& f : finds)
        EXPECT_EQ(user::FindMnemonic(menu, shown, f.after, f.key), f.found) << f.after << " " << f.key;
    // Steps stay within the count: 2 plus 1 of 3 gives 0, and 0 minus 1 gives 2. The position is
    // unsigned, so the step back from 0 must wrap at the count and not at the type's limit. A
    // single entry stays on itself.
    for (auto [count, from, step, to] :
         {std::array<int, 4>{3, 0, 1, 1}, {3, 2, 1, 0}, {3, 0, -1, 2}, {1, 0, -1, 0}})
        EXPECT_EQ(user::StepAround(size_t(count), size_t(from), step), size_t(to)) << from << "+" << step;
}

// Adds a bar to the owner: File with Open (101), Save (102) and the submenu Recent holding One
// (301), then Edit with Undo (201), then the plain command Help (103). The bar goes with the owner
// window, so this class needs no TearDown of its own.
class MenuBarKeysTest : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        HMENU bar = CreateMenu(), file = CreatePopupMenu(), recent = CreatePopupMenu(),
              edit = CreatePopupMenu();
        AppendMenuA(file, MF_STRING, 101, "&Open");
        AppendMenuA(file, MF_STRING, 102, "&Save");
        AppendMenuA(recent, MF_STRING, 301, "&One");
        AppendMenuA(file, MF_POPUP, UINT_PTR(recent), "&Recent");
        AppendMenuA(edit, MF_STRING, 201, "&Undo");
        AppendMenuA(bar, MF_POPUP, UINT_PTR(file), "&File");
        AppendMenuA(bar, MF_POPUP, UINT_PTR(edit), "&Edit");
        AppendMenuA(bar, MF_STRING, 103, "&Help");
        ASSERT_TRUE(SetMenu(owner, bar));
    }
    // Types the keys (a name per key, "+" joining keys held together) and returns the commands they picked.
    std::vector<WPARAM> Type(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            std::vector<int> held;
            // Splits at each "+": "Alt+E" gives Alt and E, pressed in that order and released in
            // reverse, so Alt encloses the other key. After the last part start is one past the
            // size, which ends the loop.
            for (size_t start = 0; start <= key.size();) {
                size_t end = key.find('+', start);
                if (end == std::string::npos) end = key.size();
                held.push_back(Vk(key.substr(start, end - start)));
                start = end + 1;
            }
            for (int vk : held)
                screen->KeyDown(vk);
            for (auto it = held.rbegin(); it != held.rend(); ++it)
                screen->KeyUp(*it);
        }
        // The typed keys are still waiting in the queue here, so this clears only the record of
        // earlier runs, and Pump then handles the keys. Forgetting after the Pump would throw the
        // results away.
        Forget();
        Pump();
        std::vector<WPARAM> ids;
        for (const Received& r : Got(owner, WM_COMMAND))
            ids.push_back(r.wParam);
        return ids;
    }
    static int Vk(const std::string& name) {
        if (name == "Alt") return VK_LMENU;
        if (name == "F10") return VK_F10;
        if (name == "Esc") return VK_ESCAPE;
        if (name == "Enter") return VK_RETURN;
        if (name == "Left") return VK_LEFT;
        if (name == "Right") return VK_RIGHT;
        if (name == "Up") return VK_UP;
        if (name == "Down") return VK_DOWN;
        // For letters and digits the virtual key equals the ASCII code of the capital letter or
        // the digit, so a letter must be written in upper case.
        return name[0];
    }
};

TEST_F(MenuBarKeysTest, AltF10MnemonicsArrowsEnterAndEscape) {
    using Ids = std::vector<WPARAM>;
    const struct {
        std::vector<std::string> keys;
        Ids picked;
    } cases[] = {
        {{"Alt", "Right", "Right", "Enter"}, {103}},         // along the bar to a command entry
        {{"Alt", "Left", "Down", "Enter"}, {103}},           // the bar wraps; Down on a command picks it
        {{"F10", "Down", "Down", "Enter"}, {102}},           // opened on its first entry
        {{"F10", "Down", "Up", "Up", "Enter"}, {102}},       // Up wraps round to the last
        {{"Alt+E", "Enter"}, {201}},                         // Alt and a mnemonic open that menu
        {{"Alt+F", "Right", "Enter"}, {201}},                // Right goes to the next bar menu
        {{"Alt+F", "Esc", "Right", "Down", "Enter"}, {201}}, // Esc goes back to the bar
        {{"Alt+F", "S"}, {102}},                             // a mnemonic in the menu picks
        {{"Alt+F", "Up", "Right", "Enter"}, {301}},          // Right opens a submenu
        {{"Alt+F", "R", "Left", "Up", "Enter"}, {102}},      // Left closes it again
        {{"Alt+F", "Esc", "Esc", "Enter"}, {}},              // out of the bar, Enter is the window's
        {{"Alt", "Alt", "Enter"}, {}},                       // Alt again leaves the bar
        {{"Alt+X"}, {}},                                     // no entry has that mnemonic
    };
    // The cases share one window, so each has to leave the bar and its menus closed or the next
    // would start in the wrong state. In "Alt+F, R, Left, Up, Enter", R opens Recent, Left returns
    // to its entry in File, Up goes to Save, and Enter gives 102.
    for (const auto& c : cases) {
        std::string name;
        for (const std::string& k : c.keys)
            name += k + " ";
        EXPECT_EQ(Type(c.keys), c.picked) << name;
    }
}

TEST_F(MenuBarKeysTest, AltWithAClickOrAKeyBetweenLeavesTheBarAlone) {
    screen->MoveMouse(200, 200);
    // Alt alone enters the bar when it is released. The click in between uses that Alt up, so its
    // release must not enter the bar and Enter has to go to the window.
    screen->KeyDown(VK_LMENU);
    screen->Press();
    screen->Release();
    screen->KeyUp(VK_LMENU);
    screen->KeyDown(VK_RETURN);
    screen->KeyUp(VK_RETURN);
    Pump();
    EXPECT_TRUE(Got(owner, WM_COMMAND).empty());
    EXPECT_EQ(Got(owner, WM_KEYDOWN).size(), 1u); // Enter reached the window: no menu took it
    Forget();
    // A key pressed while Alt is down has the same effect as the click, even one that is no
    // mnemonic. Had the release of Alt entered the bar, Enter would act on the bar and not reach
    // the window.
    EXPECT_TRUE(Type({"Alt+Left", "Enter"}).empty());
    // A menu the mouse opened closes whole on Esc: the next key, typed once the menu is
    // idle or gone, is the window's again.
    RECT fileBox;
    ASSERT_TRUE(GetMenuItemRect(owner, GetMenu(owner), 0, &fileBox));
    screen->Click(fileBox.Left + 5, fileBox.Top + 5);
    screen->KeyDown(VK_ESCAPE);
    screen->KeyUp(VK_ESCAPE);
    // The handler may see both an idle message and the end of the menu loop; the flag makes it
    // type Enter only once, so that exactly one key press can be expected.
    bool typed = false;
    handler = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if ((msg == WM_ENTERIDLE || msg == WM_EXITMENULOOP) && !typed) {
            typed = true;
            screen->KeyDown(VK_RETURN);
            screen->KeyUp(VK_RETURN);
        }
        return std::nullopt;
    };
    Forget();
    Pump();
    handler = nullptr;
    // One press only: Enter arrives, while the Escape that closed the menu was used up by the
    // menu.
    EXPECT_EQ(Got(owner, WM_KEYDOWN).size(), 1u);
}

} // namespace
} // namespace usertest
