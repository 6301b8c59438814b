#pragma once
// TSpin, the spin control: a centred text box holding a whole number and, at its right
// edge, an up and a down button that step the number by Step within Min and Max, once on
// a click and repeatedly while held, faster after the first repeats; the arrow keys step
// it too. A step changes only the text and raises Change; the number becomes Value, with
// ValueChanged, when a button is released or Enter is pressed. The buttons show a hover
// picture while the pointer is over them. The timer that paces the repeats and watches
// the hover is TarnHook's tTimer, reached by ProgID.
#include "hook/TimerTickSink.h"
#include "platform/host/Image.h"
#include "platform/host/PictureBox.h"
#include "platform/host/TextBox.h"
#include "spin/SpinProperties.h"
#include "spin/SpinRules.h"
#include "spin/TSpinInterface.h"

#include <cstdint>
#include <string>

class TSpin final : public _TSpin {
public:
    TSpin();
    ~TSpin() override;

    [[nodiscard]] ole::EventSourceBase* Events() override { return &m_events; }
    [[nodiscard]] ole::EventSource<__TSpin>& Sinks() { return m_events; }

    // _TSpin.
#define TARN_DECL "spin/TSpinDecl.h"
#include "platform/ole/decl/Overrides.h"

protected:
    void InitProperties() override;
    void ReadProperties(host::PropertyBag& bag) override;
    void WriteProperties(host::PropertyBag& bag) override;
    void Resize() override;
    void EnterFocus() override;
    void Terminate() override;

private:

    [[nodiscard]] spin::SpinBounds Bounds() const {
        return {m_lMax, m_lMin, m_lStep};
    }
    [[nodiscard]] int32_t Setting(spin::SpinProperty id) const;
    void ApplySetting(spin::SpinProperty id, int32_t value);
    void ApplyDefaults();

    // The number in the text one step on; raises Change when it moved.
    void StepText(spin::SpinButton direction);
    // Stores the text's number as Value when bStore and the text holds a whole number
    // within Min..Max.
    void Commit(bool bStore);

    void txtZoom_KeyDown(int16_t& KeyCode, int16_t Shift);
    void txtZoom_KeyUp(int16_t& KeyCode, int16_t Shift);
    void txtZoom_Change();
    void imgButt_MouseDown(int16_t Index, int16_t Button);
    void imgButt_MouseMove(int16_t Index, int16_t Button);
    void imgButt_MouseUp(int16_t Index, int16_t Button);
    void m_tm_ThatTime();

    // m_tm, made when there is none, with the sink connected.
    ole::Dispatch& Timer();
    void SetTimer(const char16_t* tag, int32_t interval);
    void SetInterval(int32_t interval);
    // Lets go of m_tm without stopping it.
    void ReleaseTimer();
    // Stops m_tm and lets go of it, so no tick outlives the control.
    void StopTimer();
    void ShowPicture(int16_t index, const host::ControlArray<host::Image>& pictures);

    host::TextBox& txtZoom = Add<host::TextBox>(u"txtZoom", {0, 0, 465, 285});
    host::ControlArray<host::Image>& imgButt = AddArray<host::Image>(u"imgButt");
    host::ControlArray<host::Image>& imgButt1 = AddArray<host::Image>(u"imgButt1");
    host::ControlArray<host::Image>& imgButt2 = AddArray<host::Image>(u"imgButt2");
    // Placed over the hovered button; its screen rectangle is the hover's hit area.
    host::PictureBox& pic = Add<host::PictureBox>(u"pic", {870, 690, 495, 225});

    int32_t m_lMax = 0;
    int32_t m_lMin = 0;
    int32_t m_lStep = 0;
    int32_t m_lValue = 0;
    int32_t m_lOldValue = 0;
    bool m_bStepping = false; // a step writes the text: its change is not the user's
    spin::SpinButton m_iButton = spin::SpinButton::None; // pressed or hovered
    uint8_t m_bAccel = 0;                                // repeat ticks before the fast pace
    ole::Ref<ole::Dispatch> m_tm;                        // TarnHook.tTimer; Tag says what it does
    uint32_t m_tmCookie = 0;
    ole::Ref<hook::TimerTickSink> m_sink;
    ole::EventSource<__TSpin> m_events{Table()};
};
