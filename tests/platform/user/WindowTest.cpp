// Windows: geometry from styles, parents and owners, longs and procedures, properties,
// hit testing by point, handles after destruction.
#include "UserFixture.h"

namespace usertest {
namespace {

class WindowTest : public UserTest {};

struct FrameRow {
    const char* what;
    DWORD style;
    DWORD exStyle;
    bool menu;
    RECT client; // window coordinates of a 200 x 150 window
};

TEST_F(WindowTest, ClientAreaFollowsEveryFrameAndBar) {
    const DWORD child = WS_CHILD | WS_VISIBLE;
    // Sides add up: border and static edge take 1, client edge 2, dialog frame 3, sizing frame 4;
    // a scroll bar takes 17, a caption 19, a tool window's caption 15, a menu bar 19. In the last
    // row left is 4 + 2 = 6, top 4 + 19 + 19 + 2 = 44, right 200 - 6 - 17 = 177 and bottom 150 - 6
    // - 17 = 127.
    const FrameRow rows[] = {
        {"plain child", child, 0, false, {0, 0, 200, 150}},
        {"thin border", child | WS_BORDER, 0, false, {1, 1, 199, 149}},
        {"client edge", child, WS_EX_CLIENTEDGE, false, {2, 2, 198, 148}},
        {"static edge", child, WS_EX_STATICEDGE, false, {1, 1, 199, 149}},
        {"border and client edge", child | WS_BORDER, WS_EX_CLIENTEDGE, false, {3, 3, 197, 147}},
        {"dialog frame", child | WS_DLGFRAME, 0, false, {3, 3, 197, 147}},
        {"sizing frame", child | WS_THICKFRAME, 0, false, {4, 4, 196, 146}},
        {"vertical bar", child | WS_VSCROLL, 0, false, {0, 0, 183, 150}},
        {"horizontal bar", child | WS_HSCROLL, 0, false, {0, 0, 200, 133}},
        {"both bars", child | WS_VSCROLL | WS_HSCROLL, 0, false, {0, 0, 183, 133}},
        {"both bars in a client edge",
         child | WS_VSCROLL | WS_HSCROLL,
         WS_EX_CLIENTEDGE,
         false,
         {2, 2, 181, 131}},
        {"captioned popup", WS_POPUP | WS_CAPTION, 0, false, {3, 22, 197, 147}},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, false, {3, 18, 197, 147}},
        {"overlapped window", WS_OVERLAPPEDWINDOW, 0, false, {4, 23, 196, 146}},
        {"overlapped window with menu", WS_OVERLAPPEDWINDOW, 0, true, {4, 42, 196, 146}},
        {"menu, edge and bars",
         WS_OVERLAPPEDWINDOW | WS_VSCROLL | WS_HSCROLL,
         WS_EX_CLIENTEDGE,
         true,
         {6, 44, 177, 127}},
    };
    HWND host = Make(WS_POPUP | WS_VISIBLE, 100, 100, 400, 400);
    for (const FrameRow& row : rows) {
        SCOPED_TRACE(row.what);
        HMENU menu = 0;
        if (row.menu) {
            // The window takes the menu over, so DestroyWindow at the end of the loop frees both.
            menu = CreateMenu();
            AppendMenuA(menu, MF_STRING, 1, "&File");
        }
        bool isChild = row.style & WS_CHILD;
        HWND h = Make(row.style, 10, 20, 200, 150, isChild ? host : 0, row.exStyle, menu);
        ASSERT_NE(h, 0u);
        RECT window, client;
        GetWindowRect(h, &window);
        GetClientRect(h, &client);
        POINT origin{0, 0};
        ClientToScreen(h, &origin);
        // The client origin in screen coordinates minus the window's corner gives left and top;
        // the client rectangle starts at 0, so its Right and Bottom are sizes to add. A bordered
        // child at 110, 120 has its client at 111, 121: left 1, right 1 + 198 = 199.
        RECT got{origin.x - window.Left, origin.y - window.Top, origin.x - window.Left + client.Right,
                 origin.y - window.Top + client.Bottom};
        EXPECT_EQ(got, row.client);
        EXPECT_EQ(window.Right - window.Left, 200);
        DestroyWindow(h);
    }
}

TEST_F(WindowTest, BarShownOrHiddenResizesTheClientAndSendsSize) {
    HWND host = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND h = Make(WS_CHILD | WS_VISIBLE, 0, 0, 200, 100, host);
    // Drops whatever creation sent, so that the counts below see the effect of one call.
    Forget();
    ShowScrollBar(h, SB_VERT, TRUE);
    auto sizes = Got(h, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(LOWORD(sizes[0].lParam), 183);
    EXPECT_EQ(HIWORD(sizes[0].lParam), 100);
    Forget();
    ShowScrollBar(h, SB_VERT, TRUE); // no change, no message
    EXPECT_TRUE(Got(h, WM_SIZE).empty());
    // A style change through the window longs waits for SWP_FRAMECHANGED.
    SetWindowLongA(h, GWL_EXSTYLE, WS_EX_CLIENTEDGE);
    RECT client;
    // The client keeps 183 = 200 - 17 until the frame is worked out again, although the edge style
    // is already stored.
    GetClientRect(h, &client);
    EXPECT_EQ(client.Right, 183);
    // The flags make the zero position, size and order ignored; what is left is the new frame. The
    // edge takes 2 on both sides: 183 - 4 = 179 and 100 - 4 = 96.
    SetWindowPos(h, 0, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    GetClientRect(h, &client);
    EXPECT_EQ(client, (RECT{0, 0, 179, 96}));
    ASSERT_EQ(Got(h, WM_SIZE).size(), 1u);
}

TEST_F(WindowTest, MinimiseReportsSizeZeroAndRestoreTheSize) {
    HWND h = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 10, 300, 200);
    Forget();
    ShowWindow(h, SW_MINIMIZE);
    auto sizes = Got(h, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].wParam, SIZE_MINIMIZED);
    EXPECT_EQ(sizes[0].lParam, 0);
    EXPECT_TRUE(IsIconic(h));
    Forget();
    ShowWindow(h, SW_RESTORE);
    sizes = Got(h, WM_SIZE);
    ASSERT_EQ(sizes.size(), 1u);
    EXPECT_EQ(sizes[0].wParam, SIZE_RESTORED);
    // 300 - 2 * 4 = 292 and 200 - 2 * 4 - 19 = 173: the client size inside the sizing frame and
    // below the caption.
    EXPECT_EQ(sizes[0].lParam, MAKELPARAM(292, 173));
}

TEST_F(WindowTest, SetParentToAndFromTheDesktopKeepsTheNumbers) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 100, 50, 400, 300);
    HWND panel = Make(WS_CHILD | WS_VISIBLE, 30, 40, 80, 60, form);
    RECT r;
    GetWindowRect(panel, &r);
    // form has no frame, so its client starts at 100, 50 and panel at 130, 90.
    EXPECT_EQ(r, (RECT{130, 90, 210, 150}));

    HWND previous = SetParent(panel, 0);
    EXPECT_EQ(previous, form);
    EXPECT_EQ(GetParent(panel), 0u);
    GetWindowRect(panel, &r);
    EXPECT_EQ(r, (RECT{30, 40, 110, 100}));                   // the same numbers, now screen coordinates
    EXPECT_TRUE(GetWindowLongA(panel, GWL_STYLE) & WS_CHILD); // styles are the caller's business
    EXPECT_EQ(WindowFromPoint({35, 45}), panel);

    // The desktop is reported as the previous parent here, although GetParent gave 0 for the same
    // state.
    EXPECT_EQ(SetParent(panel, form), GetDesktopWindow());
    EXPECT_EQ(GetParent(panel), form);
    GetWindowRect(panel, &r);
    EXPECT_EQ(r, (RECT{130, 90, 210, 150}));
    EXPECT_EQ(SetParent(form, panel), 0u); // not under its own child
}

TEST_F(WindowTest, OwnerThroughTheWindowLongsAndWord) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND tool = Make(WS_POPUP | WS_VISIBLE, 50, 50, 100, 100);
    EXPECT_EQ(GetWindowLongPtrA(tool, GWL_HWNDPARENT), 0);
    // tool has no WS_CHILD, so this slot names its owner and does not move it into form.
    SetWindowWord(tool, GWL_HWNDPARENT, LONG_PTR(form));
    EXPECT_EQ(GetWindow(tool, GW_OWNER), form);
    EXPECT_EQ(GetParent(tool), form); // a popup's parent is its owner
    // Raising form would put it above tool if the two were unrelated.
    SetWindowPos(form, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(0), tool); // owned windows stay above their owner
}

TEST_F(WindowTest, PropertiesIgnoreCaseAndGoWithTheWindow) {
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    EXPECT_TRUE(SetPropA(h, "C1234", 5));
    EXPECT_EQ(GetPropA(h, "c1234"), 5);
    EXPECT_TRUE(SetPropA(h, "c1234", 7));
    EXPECT_EQ(GetPropA(h, "C1234"), 7);
    EXPECT_EQ(GetPropA(h, "missing"), 0);
    EXPECT_TRUE(SetPropA(h, reinterpret_cast<const char*>(uintptr_t(42)), 9)); // an atom
    EXPECT_EQ(GetPropA(h, reinterpret_cast<const char*>(uintptr_t(42))), 9);
    EXPECT_EQ(RemovePropA(h, "C1234"), 7);
    EXPECT_EQ(RemovePropA(h, "C1234"), 0);
    SetPropA(h, "left", 1);
    // C1234 is gone by now, which leaves the atom 42 and "left".
    EXPECT_EQ(user::LivePropertyCount(), 2u);
    DestroyWindow(h);
    EXPECT_EQ(user::LivePropertyCount(), 0u);
    EXPECT_FALSE(SetPropA(h, "x", 1));
}

// File-level because a window procedure is a plain function and cannot capture.
LRESULT g_subclassResult = 0;
LONG_PTR g_previous = 0;
// Answers WM_USER itself and passes the rest on. WM_USER + 1 goes to the previous procedure twice,
// once to store the result and once to return it. g_previous has to be set before a message other
// than WM_USER arrives.
LRESULT SubclassProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_USER) return 1000 + LRESULT(wParam);
    if (msg == WM_USER + 1) g_subclassResult = CallWindowProcA(g_previous, hwnd, msg, wParam, lParam);
    return CallWindowProcA(g_previous, hwnd, msg, wParam, lParam);
}

TEST_F(WindowTest, SubclassingThroughTheProcedureLong) {
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    handler = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER + 1) return 77;
        return std::nullopt;
    };
    // The 32-bit form hands out a token that CallWindowProcA and SetWindowLongA take back.
    LONG token = SetWindowLongA(h, GWL_WNDPROC, WndProcToken(&SubclassProc));
    ASSERT_NE(token, 0);
    g_previous = token;
    EXPECT_EQ(SendMessageA(h, WM_USER, 5, 0), 1005);
    // The call goes through SubclassProc, the token and the fixture's Proc to the handler, which
    // returns 77.
    EXPECT_EQ(SendMessageA(h, WM_USER + 1, 0, 0), 77);
    EXPECT_EQ(g_subclassResult, 77);
    // The 32-bit form reads back the token, the pointer-sized form the address itself.
    EXPECT_EQ(GetWindowLongA(h, GWL_WNDPROC), WndProcToken(&SubclassProc));
    EXPECT_EQ(GetWindowLongPtrA(h, GWL_WNDPROC), reinterpret_cast<LONG_PTR>(&SubclassProc));
    // Restoring with the token puts the first procedure back.
    SetWindowLongA(h, GWL_WNDPROC, token);
    // Proc has no answer from the handler now, so DefWindowProcA returns 0 instead of 1005.
    EXPECT_EQ(SendMessageA(h, WM_USER, 5, 0), 0);
    // A value that is no token is refused rather than called.
    SetLastError(0);
    EXPECT_EQ(SetWindowLongA(h, GWL_WNDPROC, 0x12345), 0);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(CallWindowProcA(LONG_PTR(-5), h, WM_USER, 0, 0), 0);
}

TEST_F(WindowTest, WindowFromPointFindsTheDeepestShownEnabledChild) {
    HWND form = Make(WS_POPUP | WS_VISIBLE, 100, 100, 300, 300);
    HWND frame = Make(WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 10, 200, 200, form);
    HWND inner = Make(WS_CHILD | WS_VISIBLE, 20, 20, 50, 50, frame);
    HWND hidden = Make(WS_CHILD, 100, 100, 50, 50, frame);
    HWND disabled = Make(WS_CHILD | WS_VISIBLE | WS_DISABLED, 20, 120, 50, 50, frame);
    HWND over = Make(WS_CHILD | WS_VISIBLE, 5, 5, 30, 30, form); // above frame's corner
    (void)hidden;
    (void)disabled;
    // In screen coordinates form starts at 100, over covers 105 to 135, frame starts at 110 and
    // inner covers 131 to 181, both ways. The point 106 lies outside frame, while 111 lies in both
    // siblings and so tests their stacking.
    struct {
        POINT pt;
        HWND expected;
    } rows[] = {
        {{140, 140}, inner}, // frame's client starts at 111: inner at 131
        {{221, 221}, frame}, // over the hidden child
        {{141, 241}, frame}, // over the disabled child
        {{106, 106}, over},  // the sibling above
        {{111, 111}, over},  {{150, 150}, inner}, {{390, 390}, form}, {{500, 500}, 0u},
    };
    for (const auto& row : rows)
        EXPECT_EQ(WindowFromPoint(row.pt), row.expected) << row.pt.x << "," << row.pt.y;
}

TEST_F(WindowTest, DestroyedHandlesStayRefusedAfterTheirSlotIsReused) {
    HWND first = Make(WS_POPUP, 0, 0, 10, 10);
    HWND child = Make(WS_CHILD, 0, 0, 5, 5, first);
    Forget();
    DestroyWindow(first);
    EXPECT_FALSE(IsWindow(first));
    EXPECT_FALSE(IsWindow(child));
    // Children get WM_DESTROY after their parent and WM_NCDESTROY before it.
    std::vector<std::pair<HWND, UINT>> order;
    for (const Received& r : received)
        if (r.msg == WM_DESTROY || r.msg == WM_NCDESTROY) order.push_back({r.hwnd, r.msg});
    std::vector<std::pair<HWND, UINT>> expected{
        {first, WM_DESTROY}, {child, WM_DESTROY}, {child, WM_NCDESTROY}, {first, WM_NCDESTROY}};
    EXPECT_EQ(order, expected);

    // Freed slots come back oldest first: make windows until one takes the parent's slot.
    HWND second = 0;
    // The low 20 bits of a handle are its slot. The windows made here stay alive until TearDown,
    // so each turn takes another slot and the search gets through the free ones to the parent's.
    for (int i = 0; i < 1000 && !second; ++i)
        if (HWND h = Make(WS_POPUP, 0, 0, 10, 10); (h & 0xFFFFF) == (first & 0xFFFFF)) second = h;
    ASSERT_NE(second, 0u);
    EXPECT_NE(second, first); // another generation
    EXPECT_FALSE(IsWindow(first));
    // first has the slot of a live window but an older generation, so these calls must fail
    // instead of reaching second.
    EXPECT_EQ(GetWindowLongA(first, GWL_STYLE), 0);
    EXPECT_FALSE(SetWindowPos(first, 0, 1, 1, 1, 1, 0));
    EXPECT_EQ(SendMessageA(first, WM_USER, 0, 0), 0);
    EXPECT_FALSE(PostMessageA(first, WM_USER, 0, 0));
}

TEST_F(WindowTest, ProcessOfAWindowAndTheTestHook) {
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    DWORD pid = 0;
    EXPECT_NE(GetWindowThreadProcessId(h, &pid), 0u);
    EXPECT_EQ(pid, GetCurrentProcessId());
    // Makes the window report another process id without a second process.
    user::SetWindowProcessIdForTest(h, pid + 1);
    GetWindowThreadProcessId(h, &pid);
    EXPECT_EQ(pid, GetCurrentProcessId() + 1);
    EXPECT_EQ(GetWindowThreadProcessId(0, &pid), 0u);
}

TEST_F(WindowTest, ExceptionsFromAProcedureGoToTheErrorHook) {
    std::vector<std::string> reports;
    user::SetErrorHook([&](const std::string& what) { reports.push_back(what); });
    HWND h = Make(WS_POPUP, 0, 0, 10, 10);
    handler = [](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER) throw std::runtime_error("boom");
        return std::nullopt;
    };
    PostMessageA(h, WM_USER, 0, 0);
    // The posted message throws inside the loop and the sent one inside SendMessageA; both are
    // caught and reported, which gives the two reports.
    Pump();
    EXPECT_EQ(SendMessageA(h, WM_USER, 0, 0), 0);
    // Removed before the assertion, which may return early, because the hook holds a reference to
    // the local reports.
    user::SetErrorHook(nullptr);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_NE(reports[0].find("boom"), std::string::npos);
}

} // namespace
} // namespace usertest
