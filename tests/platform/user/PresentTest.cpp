// What reaches the screen and when: only the areas drawn since the last present.
#include "UserFixture.h"
#include "platform/gdi/Gdi.h"

#include <functional>
#include <string>

namespace usertest {
namespace {

class PresentTest : public UserTest {
protected:
    // A shown form with a child, everything painted and presented once.
    void SetUp() override {
        UserTest::SetUp();
        form = Make(WS_POPUP | WS_VISIBLE, 20, 10, 300, 200);
        child = Make(WS_CHILD | WS_VISIBLE, 50, 40, 100, 80, form);
        Pump();
        (void)screen->TakePresented(form);
    }

    HWND form = 0;
    HWND child = 0;
};

TEST_F(PresentTest, OnlyTheDrawnAreaIsPresentedAndOnlyOnce) {
    HDC kept = GetDC(child); // kept across messages, as a control keeps it
    HDC memory = CreateCompatibleDC(kept);
    HBITMAP bitmap = CreateCompatibleBitmap(kept, 30, 30);
    HGDIOBJ old = SelectObject(memory, bitmap);
    HBRUSH brush = CreateSolidBrush(RGB(200, 0, 0));
    struct Case {
        std::string name;
        std::function<void()> draw;
        RECT expected; // in the form's coordinates
    };
    const Case cases[] = {
        {"fill", [&] { RECT r{5, 6, 25, 16}; FillRect(kept, &r, brush); }, {55, 46, 75, 56}},
        {"pixel", [&] { SetPixel(kept, 7, 9, RGB(1, 2, 3)); }, {57, 49, 58, 50}},
        {"block copy", [&] { BitBlt(kept, 60, 50, 30, 30, memory, 0, 0, SRCCOPY); }, {110, 90, 140, 120}},
        {"clipped to the child", [&] { RECT r{90, 70, 400, 400}; FillRect(kept, &r, brush); }, {140, 110, 150, 120}},
        {"outside the child", [&] { RECT r{-50, -50, -10, -10}; FillRect(kept, &r, brush); }, {}},
        {"line", [&] { MoveToEx(kept, 10, 20, nullptr); LineTo(kept, 40, 20); }, {60, 60, 90, 61}},
        {"a memory DC only", [&] { RECT r{0, 0, 30, 30}; FillRect(memory, &r, brush); }, {}},
    };
    for (const Case& c : cases) {
        c.draw();
        Pump();
        display::HeadlessBackend::Presented got = screen->TakePresented(form);
        EXPECT_EQ(got.area, gdi::Region(c.expected)) << c.name;
        EXPECT_EQ(got.presents, c.expected.Right > c.expected.Left ? 1 : 0) << c.name;
    }
    // What was presented is what the store holds.
    RECT r{0, 0, 10, 10};
    FillRect(kept, &r, brush);
    Pump();
    EXPECT_EQ(gdi::ColorFromPixel(screen->Screenshot().At(20 + 50 + 3, 10 + 40 + 3)), RGB(200, 0, 0));
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    DeleteObject(brush);
    ReleaseDC(child, kept);
}

TEST_F(PresentTest, PaintingAndShowingPresentWhatTheyCover) {
    InvalidateRect(child, nullptr, TRUE); // the class erases: the child's client area is drawn
    Pump();
    EXPECT_EQ(screen->TakePresented(form).area, gdi::Region(RECT{50, 40, 150, 120}));
    // A DC released before the loop runs keeps what it drew for the next present.
    HDC once = GetDC(form);
    SetPixel(once, 290, 190, RGB(9, 9, 9));
    ReleaseDC(form, once);
    Pump();
    EXPECT_EQ(screen->TakePresented(form).area, gdi::Region(RECT{290, 190, 291, 191}));
    // A window shown again is presented whole, whatever was drawn.
    ShowWindow(form, SW_HIDE);
    Pump();
    ShowWindow(form, SW_SHOW);
    Pump();
    EXPECT_EQ(screen->TakePresented(form).area, gdi::Region(RECT{0, 0, 300, 200}));
}

} // namespace
} // namespace usertest
