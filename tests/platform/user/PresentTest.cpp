// What reaches the screen and when: only the areas drawn since the last present, a frame
// into an operation and then once a frame, on the virtual clock.
#include "UserFixture.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/FramePacer.h"

#include <functional>
#include <optional>
#include <utility>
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

    // Runs `work` as the handler of a message dispatched from the outermost loop.
    void InOperation(const std::function<void()>& work) {
        handler = [&](HWND, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (msg != WM_USER) return std::nullopt;
            work();
            return 0;
        };
        PostMessageA(form, WM_USER, 0, 0);
        Pump();
        handler = nullptr;
    }
    [[nodiscard]] COLORREF Shown(int x, int y) const {
        return gdi::ColorFromPixel(screen->Screenshot().At(20 + x, 10 + y));
    }
    static void Paint(HDC hdc, COLORREF color, RECT area = {0, 0, 300, 200}) {
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(hdc, &area, brush);
        DeleteObject(brush);
    }

    static constexpr int64_t kFrame = 17; // 60 Hz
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
        {"fill",
         [&] {
             RECT r{5, 6, 25, 16};
             FillRect(kept, &r, brush);
         },
         {55, 46, 75, 56}},
        {"pixel", [&] { SetPixel(kept, 7, 9, RGB(1, 2, 3)); }, {57, 49, 58, 50}},
        {"block copy", [&] { BitBlt(kept, 60, 50, 30, 30, memory, 0, 0, SRCCOPY); }, {110, 90, 140, 120}},
        {"clipped to the child",
         [&] {
             RECT r{90, 70, 400, 400};
             FillRect(kept, &r, brush);
         },
         {140, 110, 150, 120}},
        {"outside the child",
         [&] {
             RECT r{-50, -50, -10, -10};
             FillRect(kept, &r, brush);
         },
         {}},
        {"line",
         [&] {
             MoveToEx(kept, 10, 20, nullptr);
             LineTo(kept, 40, 20);
         },
         {60, 60, 90, 61}},
        {"a memory DC only",
         [&] {
             RECT r{0, 0, 30, 30};
             FillRect(memory, &r, brush);
         },
         {}},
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

TEST(FramePacer, FramesOperationsAndFinishedFrames) {
    for (auto [hz, ms] : {std::pair{60, 17}, {30, 34}, {144, 7}, {0, 17}})
        EXPECT_EQ(user::FramePacer::FrameMs(hz), ms) << hz;
    user::FramePacer pacer;
    pacer.SetFrameMs(10);
    EXPECT_FALSE(pacer.Due(1000)); // nothing drawn
    pacer.OperationStarted(100);
    pacer.Drew(false);
    EXPECT_FALSE(pacer.Due(109));
    EXPECT_TRUE(pacer.Due(110));
    EXPECT_EQ(pacer.ShowFinishedFrameAt(), std::nullopt); // only a block copy finishes a frame
    pacer.Drew(true);
    EXPECT_EQ(pacer.ShowFinishedFrameAt(), 110);
    pacer.Presented(112);
    EXPECT_FALSE(pacer.Due(500));
    EXPECT_EQ(pacer.ShowFinishedFrameAt(), std::nullopt);
    pacer.Drew(true);
    EXPECT_EQ(pacer.ShowFinishedFrameAt(), 122); // a frame after the last present
}

TEST_F(PresentTest, FinishedFramesReachTheScreenOneAFrameWhileAHandlerRuns) {
    HDC kept = GetDC(form);
    HDC memory = CreateCompatibleDC(kept);
    HBITMAP bitmap = CreateCompatibleBitmap(kept, 300, 200);
    HGDIOBJ old = SelectObject(memory, bitmap);
    const COLORREF colors[] = {RGB(10, 0, 0), RGB(20, 0, 0), RGB(30, 0, 0), RGB(40, 0, 0), RGB(50, 0, 0)};
    std::vector<COLORREF> seen;
    std::vector<int64_t> at;
    const COLORREF before = Shown(150, 100);
    const int64_t start = clock.NowMs();
    InOperation([&] {
        // An animation: each pass draws off screen and copies the finished frame over.
        for (COLORREF c : colors) {
            Paint(memory, c);
            BitBlt(kept, 0, 0, 300, 200, memory, 0, 0, SRCCOPY);
            seen.push_back(Shown(150, 100));
            at.push_back(clock.NowMs() - start);
        }
    });
    // Each copy waited for the frame before it to be shown, a frame after the one before.
    EXPECT_EQ(seen, (std::vector<COLORREF>{before, colors[0], colors[1], colors[2], colors[3]}));
    EXPECT_EQ(at, (std::vector<int64_t>{0, kFrame, 2 * kFrame, 3 * kFrame, 4 * kFrame}));
    EXPECT_EQ(Shown(150, 100), colors[4]); // the last one when the operation ended
    EXPECT_EQ(screen->TakePresented(form).presents, 5);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(form, kept);
}

TEST_F(PresentTest, AClearAndItsRefillWithinAFrameNeverShowApart) {
    HDC kept = GetDC(form);
    const COLORREF before = Shown(150, 100), cleared = RGB(255, 255, 255), refilled = RGB(0, 90, 0);
    COLORREF duringEvents = 0, afterAFrame = 0;
    InOperation([&] {
        Paint(kept, cleared);
        clock.Advance(kFrame - 1);
        user::PumpMessages(); // the program lets the loop run in between
        duringEvents = Shown(150, 100);
        Paint(kept, refilled);
        // Drawing later in the operation reaches the screen at once, a frame after the last.
        clock.Advance(kFrame);
        Paint(kept, RGB(0, 0, 90), {0, 0, 10, 10});
        afterAFrame = Shown(5, 5);
    });
    EXPECT_EQ(duringEvents, before);
    EXPECT_EQ(afterAFrame, RGB(0, 0, 90));
    EXPECT_EQ(Shown(150, 100), refilled);
    EXPECT_EQ(screen->TakePresented(form).presents, 1);
    ReleaseDC(form, kept);
}

TEST_F(PresentTest, APaintIsShownWholeFromItsEndPaint) {
    const COLORREF before = Shown(60, 50);
    COLORREF halfway = 0, afterPaint = 0;
    handler = [&](HWND h, UINT msg, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (msg == WM_USER) {
            clock.Advance(kFrame); // well into the operation: drawing shows at once
            InvalidateRect(child, nullptr, FALSE);
            UpdateWindow(child);
            afterPaint = Shown(60, 50);
            return 0;
        }
        if (msg != WM_PAINT || h != child) return std::nullopt;
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(h, &ps);
        Paint(hdc, RGB(0, 0, 200));
        halfway = Shown(60, 50);
        Paint(hdc, RGB(0, 200, 0), {0, 0, 5, 5});
        EndPaint(h, &ps);
        return 0;
    };
    PostMessageA(form, WM_USER, 0, 0);
    Pump();
    handler = nullptr;
    EXPECT_EQ(halfway, before);
    EXPECT_EQ(afterPaint, RGB(0, 0, 200));
}

TEST_F(PresentTest, SleepShowsWhatWasDrawnAndWaitsOnThePlatformClock) {
    HDC kept = GetDC(form);
    COLORREF beforeSleep = 0;
    const int64_t start = clock.NowMs();
    InOperation([&] {
        Paint(kept, RGB(7, 7, 7));
        Sleep(100);
        beforeSleep = Shown(150, 100);
    });
    EXPECT_EQ(beforeSleep, RGB(7, 7, 7));
    EXPECT_EQ(clock.NowMs() - start, 100);
    ReleaseDC(form, kept);
}

} // namespace
} // namespace usertest
