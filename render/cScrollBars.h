#pragma once
// A window's horizontal and vertical scroll bars as two value ranges with events, on the
// flat scroll bars when the system has them and on the ordinary ones otherwise. It hears
// the window's scroll messages as a client of TarnHook's tScls, which it reaches by ProgID
// at run time: it implements _tSubcls, whose members the hook calls by DISPID.
//
// The range, page and position live in the window's bar; only the small change, the
// visibility last set and the value last reported are kept here. Events go to one
// non-owning sink; the owner clears it (SetEventSink(nullptr)) before it goes away, as
// the hook may still hold this object for the message being dispatched.
#include "control/TRGNTypes.h"
#include "hook/tSubclsInterface.h"
#include "platform/user/UserDefs.h"
#include "render/ScrollRequest.h"
#include "render/cScrollBarsEvents.h"

#include <array>
#include <cstdint>

namespace rgn {

class cScrollBars final : public hook::_tSubcls {
public:
    cScrollBars() = default;
    ~cScrollBars() override;

    void SetEventSink(cScrollBarsEvents* sink) { m_sink = sink; }

    // Binds the bars to a window (detaching from the previous one) and starts listening.
    void Create(HWND hWnd);
    // Stops listening and lets the window go; also runs on destruction.
    void Detach();
    // True while the window's scroll messages are listened to.
    [[nodiscard]] bool Attached() const { return m_bAttached; }

    // 0 horizontal only, 1 vertical only, 2 both.
    [[nodiscard]] int32_t Orientation() const { return m_eOrientation; }
    void SetOrientation(int32_t eOrientation);
    // Ignored, and not stored, without flat scroll bars.
    [[nodiscard]] ECGScrollBarStyles Style() const { return m_eStyle; }
    void SetStyle(ECGScrollBarStyles eStyle);

    [[nodiscard]] bool Visible(int32_t bar) const;
    void SetVisible(int32_t bar, bool bVisible);
    [[nodiscard]] int32_t SmallChange(int32_t bar) const;
    void SetSmallChange(int32_t bar, int32_t lValue);
    [[nodiscard]] int32_t LargeChange(int32_t bar) const;
    void SetLargeChange(int32_t bar, int32_t lValue);
    [[nodiscard]] int32_t Min(int32_t bar) const;
    void SetMin(int32_t bar, int32_t lValue);
    // The largest position at which a whole page still fits: nMax - nPage.
    [[nodiscard]] int32_t Max(int32_t bar) const;
    void SetMax(int32_t bar, int32_t lValue);
    [[nodiscard]] int32_t Value(int32_t bar) const;
    // Raises Change when the window's position moves; the current value does nothing.
    void SetValue(int32_t bar, int32_t lValue);
    // As that many clicks on an arrow (negative: up or left) in one step, stopping at
    // Min and Max; Change is raised once when the value moves.
    void StepLines(int32_t bar, int32_t lines);

    // _tSubcls, as the hook calls it. The window's own procedure always runs after
    // WindowProc; setting MsgResponse changes nothing.
    [[nodiscard]] const ole::MemberTable& Members() const override;
#define TARN_DECL "hook/tSubclsDecl.h"
#include "platform/ole/decl/Overrides.h"

private:
    void Initialise();
    void AttachMessages();
    void RaiseBarEvent(int32_t bar, bool bScroll);
    [[nodiscard]] BarState State(int32_t bar) const;
    void Apply(int32_t bar, const ScrollAction& action);
    [[nodiscard]] SCROLLINFO GetInfo(int32_t bar, UINT mask) const;
    void SetInfo(int32_t bar, SCROLLINFO info, UINT mask);
    void Listen(DISPID method, UINT msg);

    bool m_bAttached = false;
    int32_t m_eOrientation = 2;
    ECGScrollBarStyles m_eStyle = ecgSbrRegular;
    bool m_bNoFlatScrollBars = false;
    HWND m_hWnd = 0;
    std::array<int32_t, 2> m_lSmallChange{1, 1};
    std::array<bool, 2> m_bVisible{false, false};
    std::array<int32_t, 2> m_lLastValue{0, 0};
    ole::Ref<ole::Dispatch> m_scls; // TarnHook.tScls while attached
    cScrollBarsEvents* m_sink = nullptr;
};

} // namespace rgn
