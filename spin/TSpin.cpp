/*
 * Connects the text box, the buttons and one timer into a spin control. A press or a hover gives
 * the timer a tag, and m_tm_ThatTime reads that tag to decide whether a tick steps the number or
 * checks if the pointer has left. Steps go through StepText and change the text; Commit then moves
 * the text's number into m_lValue. m_iButton and m_bAccel carry the current button and the repeat
 * count between mouse events and ticks, so they are reset only after the last tick that needs
 * them.
 */
#include "spin/TSpin.h"

#include "hook/HookTypes.h"
#include "platform/core/NumberText.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Binding.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/user/User.h"
#include "render/mAPIAndCallbacks.h"
#include "spin/SpinPictures.h"

namespace {

using spin::SpinButton;

// What m_tm's Tag says it is doing.
constexpr const char16_t* kTagIdle = u"";
constexpr const char16_t* kTagHover = u"1";
constexpr const char16_t* kTagRepeat = u"2";

// Only the tops and sizes last: Resize moves both buttons to the right edge. The second starts 15
// twips below the first one's bottom.
constexpr host::TwipsRect kButtonPlaces[] = {{510, 0, 285, 135}, {510, 150, 285, 135}};
// The text box ends this far left of the buttons.
constexpr float kTextGap = 30;
constexpr int16_t kLeftButton = 1;

std::u16string Digits(int32_t value) {
    return core::FormatGeneral(double(value));
}

ole::Ref<host::StdPicture> Picture(int16_t index, bool hover) {
    return host::StdPicture::FromImage(spin::ButtonPicture(SpinButton(index), hover));
}

} // namespace

// The sink's callback holds a bare this, which is why the destructor detaches it.
TSpin::TSpin() : m_sink(ole::MakeRef<hook::TimerTickSink>([this] { m_tm_ThatTime(); })) {
    txtZoom.SetAlignment(host::TextAlign::Centre);
    txtZoom.SetFont(host::StdFont(u"Sans", 8.25, false, 204));
    for (int16_t i : {0, 1}) {
        // imgButt1 and imgButt2 stay hidden and serve as stores of the plain and hover pictures;
        // ShowPicture takes from them what the visible imgButt shows.
        for (auto [pictures, hover] : {std::pair{&imgButt1, false}, std::pair{&imgButt2, true}}) {
            host::Image& picture = pictures->Load(i, kButtonPlaces[i]);
            picture.SetVisible(false);
            picture.SetPicture(Picture(i, hover));
        }
        host::Image& button = imgButt.Load(i, kButtonPlaces[i]);
        button.SetBorderStyle(1);
        ShowPicture(i, imgButt1);
    }
    pic.SetVisible(false);
    // Set before the handlers are attached, so the first text does not reach txtZoom_Change.
    ApplyDefaults();

    txtZoom.KeyDown = [this](int16_t& KeyCode, int16_t Shift) { txtZoom_KeyDown(KeyCode, Shift); };
    txtZoom.KeyUp = [this](int16_t& KeyCode, int16_t Shift) { txtZoom_KeyUp(KeyCode, Shift); };
    txtZoom.Change = [this] { txtZoom_Change(); };
    imgButt.On(&host::Control::MouseDown, [this](int16_t Index, int16_t Button, int16_t, float, float) {
        imgButt_MouseDown(Index, Button);
    });
    // NOTE: the second press of a quick double click comes as DblClick alone; it steps as
    // a press does, so that fast clicks each count.
    imgButt.On(&host::Control::DblClick, [this](int16_t Index) { imgButt_MouseDown(Index, kLeftButton); });
    imgButt.On(&host::Control::MouseMove, [this](int16_t Index, int16_t Button, int16_t, float, float) {
        imgButt_MouseMove(Index, Button);
    });
    imgButt.On(&host::Control::MouseUp, [this](int16_t Index, int16_t Button, int16_t, float, float) {
        imgButt_MouseUp(Index, Button);
    });
}

TSpin::~TSpin() {
    // The timer goes first, while the sink can still be disconnected from it; Detach then cuts the
    // callback's tie to this object.
    StopTimer();
    m_sink->Detach();
}

int32_t TSpin::GetMax() const {
    return m_lMax;
}

void TSpin::PutMax(int32_t value) {
    m_lMax = value;
}

int32_t TSpin::GetMin() const {
    return m_lMin;
}

void TSpin::PutMin(int32_t value) {
    m_lMin = value;
}

int32_t TSpin::GetValue() const {
    return m_lValue;
}

void TSpin::PutValue(int32_t value) {
    m_lValue = value;
    txtZoom.SetText(Digits(value));
}

int32_t TSpin::GetStep() const {
    return m_lStep;
}

void TSpin::PutStep(int32_t value) {
    m_lStep = value;
}

int32_t TSpin::GetOldValue() const {
    return m_lOldValue;
}

int32_t TSpin::Setting(spin::SpinProperty id) const {
    switch (id) {
    case spin::SpinProperty::Max:
        return GetMax();
    case spin::SpinProperty::Min:
        return GetMin();
    case spin::SpinProperty::Step:
        return GetStep();
    case spin::SpinProperty::Value:
        return GetValue();
    }
    return 0;
}

void TSpin::ApplySetting(spin::SpinProperty id, int32_t value) {
    switch (id) {
    case spin::SpinProperty::Max:
        return PutMax(value);
    case spin::SpinProperty::Min:
        return PutMin(value);
    case spin::SpinProperty::Step:
        return PutStep(value);
    case spin::SpinProperty::Value:
        return PutValue(value);
    }
}

void TSpin::ApplyDefaults() {
    for (const spin::SpinSetting& setting : spin::kSpinSettings)
        ApplySetting(setting.id, setting.defaultValue);
}

void TSpin::InitProperties() {
    ApplyDefaults();
}

void TSpin::ReadProperties(host::PropertyBag& bag) {
    // A key the bag lacks takes its default from the table, which also fixes the order.
    for (const spin::SpinSetting& setting : spin::kSpinSettings)
        ApplySetting(setting.id, bag.ReadProperty(setting.key, ole::Variant(setting.defaultValue)).ToInt32());
}

void TSpin::WriteProperties(host::PropertyBag& bag) {
    for (const spin::SpinSetting& setting : spin::kSpinSettings)
        bag.WriteProperty(setting.key, ole::Variant(Setting(setting.id)));
}

void TSpin::Resize() {
    // The height follows the text box, so a host can choose only the width.
    SetHeight(txtZoom.Height());
    const float left = Width() - imgButt(0).Width();
    imgButt(0).SetLeft(left);
    imgButt(1).SetLeft(left);
    // NOTE: a control narrower than its buttons leaves the text box empty rather than failing.
    txtZoom.SetWidth(std::max(0.0f, imgButt(1).Left() - kTextGap));
}

// NOTE: focus given to the control (by Tab or by the host) goes on to the text box, where
// the keys step and commit.
void TSpin::EnterFocus() {
    txtZoom.SetFocus();
}

void TSpin::Terminate() {
    StopTimer();
}

void TSpin::StepText(SpinButton direction) {
    // Tells txtZoom_Change that the text about to be written comes from a step.
    m_bStepping = true;
    const int32_t a = spin::WholeTextNumber(txtZoom.Text());
    int32_t NewValue = spin::StepFrom(a, direction, Bounds());
    txtZoom.SetText(Digits(NewValue));
    // Compares what the text now holds with the number before the step. With Max 10 and Step 5, a
    // step up from 7 gives 10 and raises Change(10, 7); another gives 10 again and raises nothing.
    if (spin::TextNumber(txtZoom.Text()) != a) {
        // Change takes both numbers by reference, so handlers get locals; what they write there is
        // not read back.
        int32_t OldValue = a;
        m_events.Raise<&__TSpin::Change>(NewValue, OldValue);
    }
    m_bStepping = false;
}

void TSpin::Commit(bool bStore) {
    const std::optional<int32_t> v = spin::CommittedNumber(txtZoom.Text(), Bounds());
    if (bStore && v) {
        // Saved before PutValue overwrites it. ValueChanged follows even when the number is the
        // same as before, and then OldValue equals Value.
        m_lOldValue = m_lValue;
        PutValue(*v);
        m_events.Raise<&__TSpin::ValueChanged>();
    }
    m_bStepping = false;
}

void TSpin::txtZoom_KeyDown(int16_t& KeyCode, int16_t) {
    // Arrow keys step on key down without committing; the number waits in the text until Enter is
    // released.
    if (KeyCode == VK_UP) StepText(SpinButton::Up);
    if (KeyCode == VK_DOWN) StepText(SpinButton::Down);
}

void TSpin::txtZoom_KeyUp(int16_t& KeyCode, int16_t) {
    if (KeyCode == VK_RETURN) Commit(true);
}

void TSpin::txtZoom_Change() {
    if (!m_bStepping) Commit(false);
}

// NOTE: only the left button steps, as in other spin boxes; the others do nothing here.
void TSpin::imgButt_MouseDown(int16_t Index, int16_t Button) {
    if (Button != kLeftButton) return;
    core::ResumeNext onError;
    // Remembers the text at the press, so that imgButt_MouseUp can tell whether a repeat tick has
    // stepped it since.
    onError.Run([&] { txtZoom.Tag = txtZoom.Text(); });
    onError.Run([&] {
        m_iButton = SpinButton(Index);
        SetTimer(kTagRepeat, spin::kRepeatDelay);
    });
}

void TSpin::imgButt_MouseMove(int16_t Index, int16_t Button) {
    if (Button != 0) return;
    core::ResumeNext onError;
    // Runs a hover tick at once, before m_iButton changes. When the pointer has just crossed from
    // one button to the other, this gives the old button its plain picture back; over the same
    // button it changes nothing.
    onError.Run([&] { m_tm_ThatTime(); });
    onError.Run([&] {
        m_iButton = SpinButton(Index);
        ShowPicture(Index, imgButt2);
        const host::Image& button = imgButt(Index);
        // m_tm_ThatTime tests the pointer against this window's rectangle, so it must cover the
        // button now hovered.
        pic.Move(button.Left(), button.Top(), button.Width(), button.Height());
        txtZoom.Tag = Digits(Index);
    });
    onError.Run([&] { SetTimer(kTagHover, spin::kHoverInterval); });
}

void TSpin::imgButt_MouseUp(int16_t Index, int16_t Button) {
    if (Button != kLeftButton) return;
    core::ResumeNext onError;
    // No step since the press: a click steps once.
    onError.Run([&] {
        // The tag is still kTagRepeat and m_iButton still names the button, so this call makes the
        // step that a quick click has not yet had. At a bound the text never moves, and the extra
        // step leaves it there.
        if (txtZoom.Text() == txtZoom.Tag) m_tm_ThatTime();
    });
    onError.Run([&] {
        // Stopped before it is released, because ReleaseTimer only drops the reference.
        SetTimer(kTagIdle, 0);
        ReleaseTimer();
        Timer();
    });
    onError.Run([&] {
        ShowPicture(Index, imgButt1);
        m_iButton = SpinButton::None;
        m_bAccel = 0;
    });
    // Comes last, so that the step made above is part of what is stored.
    onError.Run([&] { Commit(true); });
}

void TSpin::m_tm_ThatTime() {
    // imgButt_MouseMove calls this directly, possibly before a timer exists.
    if (!m_tm) return;
    const std::u16string tag =
        ole::CallMember(m_tm.Get(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYGET).ToString();
    if (tag == kTagHover) {
        POINT cursor{};
        RECT area{};
        GetCursorPos(&cursor);
        GetWindowRect(pic.hWnd(), &area);
        if (rgn::PointInRect(area, cursor.x, cursor.y)) return;
        // Needs m_iButton, which therefore becomes None only at the end of this branch.
        ShowPicture(int16_t(m_iButton), imgButt1);
        SetInterval(0);
        ReleaseTimer();
        m_bAccel = 0;
        txtZoom.Tag.clear();
        m_iButton = SpinButton::None;
    } else if (tag == kTagRepeat) {
        // While a button is held, ticks come about 300, 600, 900 and 1200 ms after the press; the
        // fourth sets the fast interval, and later ones follow 100 ms apart.
        const spin::RepeatTick tick = spin::NextRepeat(m_bAccel);
        m_bAccel = tick.count;
        if (tick.interval) SetInterval(*tick.interval);
        StepText(m_iButton);
    }
}

ole::Dispatch& TSpin::Timer() {
    if (!m_tm) {
        m_tm = ole::CreateObject(hook::kProgIdTimer);
        // The cookie is what ReleaseTimer needs to undo this connection.
        m_tmCookie = m_tm->Events()->Connect(ole::Ref<ole::Dispatch>(m_sink));
    }
    return *m_tm;
}

void TSpin::SetTimer(const char16_t* tag, int32_t interval) {
    // The tag goes in before the interval, so a tick at the new pace finds the new tag.
    ole::CallMember(&Timer(), hook::tTimerIds::kTag.id, DISPATCH_PROPERTYPUT, {ole::Variant(tag)});
    SetInterval(interval);
}

void TSpin::SetInterval(int32_t interval) {
    ole::CallMember(&Timer(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYPUT, {ole::Variant(interval)});
}

void TSpin::ReleaseTimer() {
    if (!m_tm) return;
    m_tm->Events()->Disconnect(m_tmCookie);
    m_tmCookie = 0;
    m_tm = nullptr;
}

void TSpin::StopTimer() {
    // Without this test, SetTimer would create a timer just to stop it.
    if (!m_tm) return;
    core::ResumeNext onError;
    onError.Run([&] { SetTimer(kTagIdle, 0); });
    ReleaseTimer();
}

void TSpin::ShowPicture(int16_t index, const host::ControlArray<host::Image>& pictures) {
    imgButt(index).SetPicture(pictures(index).Picture());
}
