#pragma once
// A control window on a form of the headless display and the scroll bar wrapper bound to
// it through TarnHook (found by ProgID, never linked); every test ends with the live
// counts where they started and no error reported.
#include "platform/display/Display.h"
#include "platform/user/Clock.h"
#include "platform/user/User.h"
#include "render/cScrollBars.h"
#include "tests/support/LiveCountTest.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace rendertest {

// What the owner of the bars hears, with the value the bar had at the time.
struct BarEvent {
    char kind; // 'S' Scroll, 'C' Change
    int32_t bar;
    int32_t value;
    friend bool operator==(const BarEvent&, const BarEvent&) = default;
};

class RecordingSink : public rgn::cScrollBarsEvents {
public:
    void Scroll(int32_t bar) override { Record('S', bar); }
    void Change(int32_t bar) override {
        Record('C', bar);
        if (onChange) onChange();
    }

    rgn::cScrollBars* bars = nullptr;
    std::vector<BarEvent> events;
    std::function<void()> onChange;

private:
    void Record(char kind, int32_t bar) { events.push_back({kind, bar, bars ? bars->Value(bar) : 0}); }
};

class BarsTest : public support::LiveCountTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A control window of width x height at the form's top-left corner.
    HWND MakeControl(int width = 200, int height = 200);
    // A wrapper bound to hwnd, its events going to sink.
    ole::Ref<rgn::cScrollBars> MakeBars(HWND hwnd);
    // Scroll requests (low word of wParam) the window's own procedure received for WM_VSCROLL.
    [[nodiscard]] std::vector<int> VerticalRequests() const;
    [[nodiscard]] std::vector<int> TrackPositions() const;
    void Click(int x, int y);
    void Pump() { user::PumpMessages(); }

    display::HeadlessBackend* screen = nullptr;
    user::VirtualClock clock;
    RecordingSink sink;
    std::vector<std::string> errors;

private:
    static LRESULT ControlProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
    static BarsTest* s_current;

    HWND m_form = 0;
    std::vector<WPARAM> m_vscroll;
};

} // namespace rendertest
