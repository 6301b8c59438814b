// Each live count of the table reads what it is named after: making one thing of a kind
// moves that count alone, by one, and letting it go moves it back.
#include "platform/gdi/Gdi.h"
#include "platform/ole/Object.h"
#include "platform/user/User.h"
#include "tests/support/LiveCountTest.h"

#include <algorithm>
#include <functional>
#include <set>

namespace support {
namespace {

// The least that counts as an automation object, for the row that needs one.
class Thing : public ole::Object {};

class LiveCounts : public HeadlessTest {
protected:
    // The class is registered before any test body runs, as MakeWindow creates its windows by this
    // name.
    void SetUp() override {
        WNDCLASSA wc;
        wc.lpfnWndProc = &DefWindowProcA;
        wc.lpszClassName = "LiveCountTableWindow";
        RegisterClassA(&wc);
        HeadlessTest::SetUp();
    }

    // A window for the things that need one, made and destroyed around the counting.
    [[nodiscard]] static HWND MakeWindow() {
        // A popup without parent or WS_VISIBLE, so it stays hidden and stands alone; the caller
        // destroys it.
        return CreateWindowExA(0, "LiveCountTableWindow", "", WS_POPUP, 0, 0, 10, 10, 0, 0, 0, nullptr);
    }
};

TEST_F(LiveCounts, EachCountFollowsItsOwnKind) {
    // Made before the first snapshot, so the timer and property rows can use it without moving the
    // window count themselves.
    const HWND window = MakeWindow();
    ASSERT_NE(window, 0u);
    // Each row makes one thing and returns how to let it go.
    const struct {
        std::string_view name;
        // Calling make creates the thing; the function it returns holds the handle and releases it
        // when called.
        std::function<std::function<void()>()> make;
    } rows[] = {
        {"windows", [] { return [w = MakeWindow()] { DestroyWindow(w); }; }},
        {"timers", [&] { return [&, id = SetTimer(window, 7, 100, nullptr)] { KillTimer(window, id); }; }},
        {"menus", [] { return [m = CreateMenu()] { DestroyMenu(m); }; }},
        {"window properties",
         [&] {
             SetPropA(window, "Counted", HANDLE(1));
             return [&] { RemovePropA(window, "Counted"); };
         }},
        {"pens", [] { return [p = CreatePen(PS_SOLID, 1, 0)] { DeleteObject(p); }; }},
        {"brushes", [] { return [b = CreateSolidBrush(0)] { DeleteObject(b); }; }},
        {"fonts",
         [] {
             LOGFONTA font{};
             font.lfHeight = 12;
             return [f = CreateFontIndirectA(&font)] { DeleteObject(f); };
         }},
        {"bitmaps",
         [] {
             // The DC is needed only to create the bitmap. It goes before the second snapshot,
             // otherwise this row would move the device context count too.
             const HDC dc = CreateCompatibleDC(0);
             const HBITMAP bitmap = CreateCompatibleBitmap(dc, 2, 2);
             DeleteDC(dc);
             return [bitmap] { DeleteObject(bitmap); };
         }},
        {"device contexts", [] { return [dc = CreateCompatibleDC(0)] { DeleteDC(dc); }; }},
        {"regions", [] { return [r = CreateRectRgn(0, 0, 2, 2)] { DeleteObject(r); }; }},
        {"automation objects", [] { return [t = ole::MakeRef<Thing>()]() mutable { t = nullptr; }; }},
    };
    const std::span<const LiveCount> table = LiveCountTable();
    std::set<std::string_view> tested;
    for (const auto& row : rows) {
        const auto count =
            std::find_if(table.begin(), table.end(), [&](const LiveCount& c) { return c.name == row.name; });
        ASSERT_NE(count, table.end()) << row.name;
        const Snapshot before = TakeSnapshot();
        // Snapshots follow table order, so the entry's offset in the table is also its index here.
        const int64_t was = before[size_t(count - table.begin())];
        std::function<void()> undo = row.make();
        // Comparing the whole drift checks two things at once: this count rose by exactly one, and
        // no other moved. If one window was alive before, the windows row must give just "windows
        // 1 -> 2".
        EXPECT_EQ(Drift(before, TakeSnapshot()),
                  std::vector<std::string>{std::string(row.name) + " " + std::to_string(was) + " -> " +
                                           std::to_string(was + 1)});
        // The function object outlives this call, so each undo must let go by itself; that is why
        // the automation row sets its reference to null instead of waiting for destruction.
        undo();
        EXPECT_EQ(Drift(before, TakeSnapshot()), std::vector<std::string>{}) << row.name;
        tested.insert(row.name);
    }
    std::set<std::string_view> counted;
    for (const LiveCount& count : table)
        counted.insert(count.name);
    // The lookup above already fails for a row the table lacks; this catches the reverse, a count
    // added to the table without a row here.
    EXPECT_EQ(tested, counted) << "a row for every count of the table";
    // The fixture took its own snapshot before this window existed, so it must be gone before
    // TearDown compares.
    DestroyWindow(window);
}

} // namespace
} // namespace support
