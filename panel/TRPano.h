#pragma once
// TRPano, the panel control: shows a client window in a floating panel below an anchor
// window, as a tool window owned by the anchor's form, with an optional caption bar
// (close button, drag to move), borders and sizing zones (drag to resize), and hides it
// on the close button, on HidePanel or, in mouse-hide mode, on a click elsewhere on the
// form; hiding gives the client window back to its former parent at its former place.
// On a form the control itself is a fixed 420 x 420 twips placeholder.
//
// Showing and hiding, placing and the property bag are here (TRPano.cpp); the caption
// bar, the border and the mouse gestures in TRPanoChrome.cpp.
#include "hook/TimerTickSink.h"
#include "panel/CRect.h"
#include "panel/PanelRules.h"
#include "panel/TRPanoInterface.h"
#include "panel/cDropDownToolWindow.h"
#include "platform/host/PictureBox.h"

#include <cstdint>
#include <span>
#include <string>

class TRPano final : public _TRPano, private panel::cDropDownToolWindowEvents {
public:
    static constexpr float kPlaceholderSize = 420; // twips
    // The caption bar's back colour while the mouse is over it, and otherwise.
    static constexpr OLE_COLOR kActiveCaption = 0x80000002;
    static constexpr OLE_COLOR kInactiveCaption = 0x80000003;

    TRPano();
    ~TRPano() override;

    [[nodiscard]] ole::EventSourceBase* Events() override { return &m_events; }
    [[nodiscard]] ole::EventSource<__TRPano>& Sinks() { return m_events; }

    // _TRPano.
#define TARN_DECL "panel/TRPanoDecl.h"
#include "platform/ole/decl/Overrides.h"

protected:
    void InitProperties() override;
    void ReadProperties(host::PropertyBag& bag) override;
    void WriteProperties(host::PropertyBag& bag) override;
    void Terminate() override;
    void Resize() override;

private:
    // The client window and where it came from.
    struct HeldClient {
        HWND hWnd = 0;
        HWND formerParent = 0;
        bool wasVisible = false;
        POINT formerPlace{};
        SIZE size{}; // as the panel gives it
    };

    // Showing and hiding (TRPano.cpp).
    void Showing(HWND anchor, HWND client, bool toggle, HWND command);
    void TakeClient(HWND client);
    void GiveClientBack();
    void Hide();
    // Ask_BeforeHide with bHide true: the cancel flag.
    bool AskToHide();
    POINT PlaceBack();
    [[nodiscard]] panel::Chrome ChromeNow() const;
    [[nodiscard]] std::string CommandPropertyName() const;

    // The caption bar, the border and the gestures (TRPanoChrome.cpp).
    void LayOutChrome();
    // Outside a paint: the whole caption bar or border drawn anew.
    void DrawBorder();
    void DrawCaption();
    // In a paint, over the erased background.
    void PaintBorder();
    void PaintCaption();
    void CaptionMouseMove(int16_t button, float x, float y);
    void CaptionMouseDown(float x, float y);
    void CaptionMouseUp(float x, float y);
    void BackMouseDown(int16_t button);
    void BackMouseMove(int16_t button, float x, float y);
    void BackMouseUp(int16_t button);
    void StartBand();
    void DrawBand() const;
    void FinishGesture();
    void HoverTick();

    // m_tm (TRPanoChrome.cpp).
    void WatchHover(const char16_t* tag);
    void StopTimer();
    void ReleaseTimer();

    // The tool-window object's events.
    void AfterHide() override;
    void BeforeHide() override;
    void PositionRequest(int32_t& x, int32_t& y) override;

    // Persistence.
    struct Setting;
    [[nodiscard]] static std::span<const Setting> Settings();

    host::PictureBox& pBack;
    host::PictureBox& pCap;

    panel::eBorders m_eBorders = panel::BorderNone;
    bool m_bAutoSize = true;
    bool m_bIsVisible = false;
    std::u16string m_sCaption;
    bool m_bMouseDownHide = true;
    OLE_COLOR m_lBackColor = 0x8000000F;
    bool m_bAutoPosition = false;
    bool m_bMoveable = false;
    panel::ControlState m_eState = panel::StateNothing;
    int16_t m_iHitZone = 0;
    panel::CRect m_band;
    POINT m_dragOffset{};
    RECT m_closeButton{};
    POINT m_distance{};  // pixels
    SIZE m_clientSize{}; // pixels, as ShowtoHwnd asked
    HWND m_hAnchor = 0;
    HeldClient m_client;
    ole::Ref<panel::cDropDownToolWindow> m_tool;
    ole::Ref<ole::Dispatch> m_tm;
    ole::Ref<hook::TimerTickSink> m_tmSink;
    uint32_t m_tmCookie = 0;
    ole::EventSource<__TRPano> m_events{Table()};
};
