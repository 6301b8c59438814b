/*
 * Builds the Tools window in code and turns what the user does in it into numbered messages, which
 * Send passes to the owner through Msg. The constructor creates the section frames, fills them and
 * then wires the labels; OnLoad sets the spin boxes' ranges and connects them last. The owner
 * writes values into the controls and their Tags, and the handlers read those Tags to see what is
 * selected and what was edited. Colours take a longer path: a click on a colour box opens the
 * panel, and the mouse over the palette previews and then sends the colour. A timer runs while a
 * label is highlighted, to notice the cursor leaving it.
 */
#include "tools/fData.h"

#include "hook/TimerTickSink.h"
#include "panel/TRPano.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "platform/ole/Binding.h"
#include "platform/ole/ClassRegistry.h"
#include "render/mAPIAndCallbacks.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Object.h"
#include "spin/TSpin.h"
#include "tools/ToolRules.h"

#include <cmath>

namespace tools {

namespace {

// Fixes the scale at 96 dots per inch, 1440 twips to the inch; the palette and the hot label's
// rectangle both depend on it.
constexpr float kTwipsPerPixel = 15;
constexpr float kSpinWidth = 765;
constexpr float kSpinHeight = 285;
constexpr float kClosedHeight = 195;
constexpr float kSectionLeft = 30;
constexpr float kSectionWidth = 2625;

// The tops are starting positions with small gaps between the sections; AdjustCntrPos later
// replaces all but the first. The open height is also saved in the frame's Tag.
struct SectionDesign {
    const char16_t* title;
    float openHeight;
    float top;
};
constexpr std::array<SectionDesign, kSections> kSectionDesign{{
    {u"Colors", 585, 870},
    {u"Data", 915, 1500},
    {u"Position", 945, 2460},
    {u"Commands", 1635, 3450},
    {u"Options", 1065, 5130},
}};

// The index serves as the label's key in lbl4 and as the message number sent on a click.
// LabelHovered finds the frame by rounding index / 100, so a command's number has to round to 3,
// as 311 does.
struct CommandDesign {
    int16_t index;
    const char16_t* caption;
    float left;
    float top;
};
constexpr std::array<CommandDesign, 12> kCommands{{
    {300, u"Add Line X", 90, 240},     {301, u"Add Line Y", 90, 450},      {302, u"Dot Add", 90, 690},
    {303, u"Dot Remove", 90, 900},     {306, u"Add Rectangle", 90, 1140},  {307, u"Add Round Rect.", 90, 1350},
    {308, u"Draw Grid", 1680, 240},    {309, u"Clear Grid", 1680, 450},    {310, u"File Open", 1680, 690},
    {311, u"File Save", 1680, 900},    {305, u"Add Oval", 1680, 1140},     {304, u"Add Free", 1680, 1350},
}};

// Hands a spin box's events to the window.
class SpinSink final : public __TSpin {
public:
    SpinSink(std::function<void()> committed, std::function<void(int32_t, int32_t)> stepped)
        : m_committed(std::move(committed)), m_stepped(std::move(stepped)) {}
    // Called without a test, so the first callback must be set; the second may be null, as it is
    // for the zoom box.
    void ValueChanged() override { m_committed(); }
    void Change(int32_t& NewValue, int32_t& OldValue) override {
        if (m_stepped) m_stepped(NewValue, OldValue);
    }

private:
    std::function<void()> m_committed;
    std::function<void(int32_t, int32_t)> m_stepped;
};

} // namespace

fData::fData() : Form(u"fData") {
    SetCaption(u"Tools");
    SetBorderStyle(host::FormBorder::FixedToolWindow);
    SetShowInTaskbar(false);
    host::StdFont font(u"Tahoma", 8.25);
    font.SetCharset(204);
    SetFont(font);
    Move(150, 1485, 2730, 6255);
    AddStatus();
    // The frames come first because the Add functions below place their controls inside them.
    for (int i = 0; i < kSections; ++i) {
        const SectionDesign& design = kSectionDesign[size_t(i)];
        host::Frame& frame = Add<host::Frame>(u"fr1(" + std::u16string(1, char16_t(u'0' + i)) + u")",
                                              {kSectionLeft, design.top, kSectionWidth, design.openHeight});
        frame.SetCaption(std::u16string(11, u' '));
        fr1[size_t(i)] = &frame;
    }
    AddColors();
    AddData();
    AddPosition();
    AddCommands();
    AddOptions();
    for (int i = 0; i < kSections; ++i) {
        host::Frame& frame = *fr1[size_t(i)];
        const SectionDesign& design = kSectionDesign[size_t(i)];
        std::string height = std::to_string(int(design.openHeight));
        // Keeps the open height as digits, for example "585", so that ShowItem can restore it
        // after the section was closed.
        frame.Tag = std::u16string(height.begin(), height.end());
        const int16_t title = int16_t(kFirstTitle + i);
        lbl4[title] = &AddLabel(frame, u"lbl4", {330, 0, 1200, 195}, design.title, true);
        lbl4[title]->SetAutoSize(true);
        imgS1[size_t(i)] = &frame.Add<host::Image>(u"imgS1", {150, 40, 135, 135});
        imgS1[size_t(i)]->Click = [this, i] { SectionClicked(int16_t(i)); };
    }
    // Two invisible images hold the icons: imgS[0] the one for an open section, imgS[1] the one
    // for a closed section. ShowItem copies from them.
    for (int open = 0; open < 2; ++open) {
        imgS[size_t(open)] = &Add<host::Image>(u"imgS", {2760, 0, 135, 135});
        imgS[size_t(open)]->SetPicture(host::StdPicture::FromImage(SectionIcon(open == 0)));
        imgS[size_t(open)]->SetVisible(false);
    }
    for (host::Image* icon : imgS1)
        icon->SetPicture(imgS[0]->Picture());
    // Runs after every label is in lbl4; one added later would get no handlers.
    for (auto& [index, label] : lbl4) {
        const int16_t i = index;
        host::Label* hot = label;
        label->MouseMove = [this, i](int16_t, int16_t, float, float) { LabelHovered(i); };
        label->MouseDown = [hot](int16_t, int16_t, float, float) { hot->SetForeColor(0xC0); };
        label->MouseUp = [hot](int16_t, int16_t, float, float) { hot->SetForeColor(0xFF0000); };
        // One handler serves three kinds of label, told apart by index. The highest range is
        // tested first, and what is left, 0 to 2, names a colour box.
        label->Click = [this, i] {
            if (i >= kFirstTitle) SectionClicked(int16_t(i - kFirstTitle));
            else if (i >= kFirstCommand) CommandClicked(i);
            else ColorBoxClicked(i);
        };
    }
    picColor = &Add<host::PictureBox>(u"picColor", {2760, 480, 5715, 375});
    picColor->SetBorderStyle(0);
    // Keeps the drawn palette in the box's own bitmap, which BuildPalette fills while the box is
    // still hidden and PaletteMouse later reads by pixel.
    picColor->SetAutoRedraw(true);
    picColor->SetVisible(false);
    picColor->MouseMove = [this](int16_t button, int16_t, float x, float y) { PaletteMouse(button, x, y, false); };
    picColor->MouseUp = [this](int16_t button, int16_t, float x, float y) { PaletteMouse(button, x, y, true); };
    TPano1 = &AddControl(u"TarnRegion.TRPano", u"TPano1", {2760, 960, 420, 420});
}

fData::~fData() {
    // Does nothing if OnUnload already released the timer. Otherwise the timer's sink would keep a
    // pointer to a destroyed window.
    ReleaseTimer();
}

host::Label& fData::AddLabel(host::Container& where, std::u16string name, const host::TwipsRect& rect,
                             std::u16string caption, bool bold) {
    host::Label& label = where.Add<host::Label>(std::move(name), rect);
    label.SetCaption(std::move(caption));
    if (bold) label.SetFontBold(true);
    return label;
}

void fData::AddStatus() {
    lbl1[1] = &AddLabel(*this, u"lbl1(1)", {60, 60, 600, 195}, u"Active", true);
    lbl2[1] = &AddLabel(*this, u"lbl2(1)", {900, 60, 1725, 195}, u"n.a.");
    lbl1[0] = &AddLabel(*this, u"lbl1(0)", {60, 300, 600, 195}, u"Selected", true);
    lbl2[0] = &AddLabel(*this, u"lbl2(0)", {900, 300, 1725, 195}, u"n.a.");
    lbl1[2] = &AddLabel(*this, u"lbl1(2)", {60, 570, 600, 195}, u"Zoom %");
    for (host::Label* label : lbl1)
        label->SetAutoSize(true);
    TSpin1 = &AddControl(u"TarnRegion.TSpin", u"TSpin1", {780, 540, kSpinWidth, kSpinHeight});
}

void fData::AddColors() {
    host::Frame& frame = *fr1[0];
    static constexpr std::array<const char16_t*, 3> kNames{u"Fore", u"Back", u"Border"};
    for (int i = 0; i < 3; ++i) {
        const float left = 90 + 810 * float(i);
        host::PictureBox& box = frame.Add<host::PictureBox>(u"pic1", {left, 240, 225, 225});
        // The box and its label share the index i, so clicking either one leads to ColorBoxClicked
        // with the same number.
        box.Click = [this, i] { ColorBoxClicked(i); };
        pic1[size_t(i)] = &box;
        host::Label& label = AddLabel(frame, u"lbl4", {left + 300, 255, 500, 195}, kNames[size_t(i)]);
        label.SetAutoSize(true);
        lbl4[int16_t(i)] = &label;
    }
}

void fData::AddData() {
    host::Frame& frame = *fr1[1];
    static constexpr std::array<const char16_t*, 2> kNames{u"Caption", u"Data"};
    for (int i = 0; i < 2; ++i) {
        const float top = 210 + 330 * float(i);
        lbl3[size_t(i)] = &AddLabel(frame, u"lbl3", {90, top + 45, 600, 195}, kNames[size_t(i)]);
        lbl3[size_t(i)]->SetAutoSize(true);
        host::TextBox& box = frame.Add<host::TextBox>(u"txt1", {720, top, 1815, 285});
        // Both Return and leaving the box confirm the text; TextConfirmed compares it with the
        // Tag, so doing one after the other sends it once.
        box.KeyUp = [this, i](int16_t& key, int16_t) {
            if (key == VK_RETURN) TextConfirmed(i);
        };
        box.LostFocus = [this, i] { TextConfirmed(i); };
        txt1[size_t(i)] = &box;
    }
}

void fData::AddPosition() {
    host::Frame& frame = *fr1[2];
    // The order matters beyond the layout: even indexes are positions and odd ones sizes, which
    // OnLoad uses for the minimum, and the index is added to 400 and 500 to form the message
    // numbers.
    static constexpr std::array<const char16_t*, 4> kNames{u"Left", u"Width", u"Top", u"Height"};
    for (int i = 0; i < 4; ++i) {
        const float left = i % 2 == 0 ? 450 : 1770;
        const float top = i < 2 ? 240 : 570;
        lbl5[size_t(i)] = &AddLabel(frame, u"lbl5", {i % 2 == 0 ? 90.0f : 1260.0f, top + 45, 380, 195}, kNames[size_t(i)]);
        lbl5[size_t(i)]->SetAutoSize(true);
        TSpin2[size_t(i)] = &frame.AddControl(u"TarnRegion.TSpin", u"TSpin2(" + std::u16string(1, char16_t(u'0' + i)) + u")",
                                              {left, top, kSpinWidth, kSpinHeight});
    }
}

void fData::AddCommands() {
    for (const CommandDesign& command : kCommands) {
        host::Label& label = AddLabel(*fr1[3], u"lbl4", {command.left, command.top, 900, 195}, command.caption);
        label.SetAutoSize(true);
        label.SetBackStyle(0);
        lbl4[command.index] = &label;
    }
}

void fData::AddOptions() {
    static constexpr std::array<const char16_t*, 3> kNames{u"Animation", u"Selection Box", u"Move Grid Lines"};
    for (int i = 0; i < 3; ++i) {
        host::CheckBox& box = fr1[4]->Add<host::CheckBox>(u"Check1", {120, 270 + 240 * float(i), 2400, 195});
        box.SetCaption(kNames[size_t(i)]);
        box.Click = [this, i] {
            // The visibility test keeps the values the owner sets before Show from being sent back
            // as commands.
            if (Visible()) Send(int16_t(200 + i), int32_t(Check1[size_t(i)]->Value()));
        };
        Check1[size_t(i)] = &box;
    }
}

TSpin& fData::Spin1() const {
    return *TSpin1->As<TSpin>();
}

TSpin& fData::Spin2(int i) const {
    return *TSpin2[size_t(i)]->As<TSpin>();
}

TRPano& fData::Pano() const {
    return *TPano1->As<TRPano>();
}

// Each position box has two messages: 400 + i with the change from the old value once a value is
// committed, and 500 + i with the change of a single step. Zoom sends just 50, with the full
// value.
void fData::ConnectSpins() {
    auto& zoom = Spin1();
    m_cookies.push_back(zoom.Sinks().Connect(ole::MakeRef<SpinSink>(
        [this, &zoom] { Send(50, zoom.GetValue()); }, nullptr)));
    for (int i = 0; i < 4; ++i) {
        auto& spin = Spin2(i);
        m_cookies.push_back(spin.Sinks().Connect(ole::MakeRef<SpinSink>(
            [this, &spin, i] { Send(int16_t(400 + i), spin.GetValue() - spin.GetOldValue()); },
            [this, i](int32_t now, int32_t before) { Send(int16_t(500 + i), now - before); })));
    }
}

void fData::OnLoad() {
    Spin1().PutMin(10);
    Spin1().PutMax(500);
    Spin1().PutStep(10);
    Spin1().PutValue(100);
    for (int i = 0; i < 4; ++i) {
        TSpin& spin = Spin2(i);
        const bool size = i % 2 == 1;
        spin.PutMin(size ? 10 : -1000);
        spin.PutMax(1000);
        spin.PutStep(1);
        spin.PutValue(0);
    }
    Pano().PutBorders(panel::Border3D);
    // Connected after the starting values are set, so that setting them sends nothing to the
    // owner.
    ConnectSpins();
    BuildPalette();
}

void fData::OnUnload(int16_t& /*cancel*/) {
    // Tells the owner that the window is going. When the owner itself closes the window it clears
    // Msg first, and this sends nothing.
    Send(0, int32_t(0));
    ReleaseTimer();
}

// Makes label i the highlighted one. The timer check runs first, so a highlight whose label the
// cursor has left is cleared before the comparison; otherwise going back to that label could look
// like no change.
void fData::LabelHovered(int16_t i) {
    m_tm_ThatTime();
    if (i == m_iHotLabel) return;
    if (auto old = lbl4.find(m_iHotLabel); old != lbl4.end()) {
        old->second->SetForeColor(ForeColor());
        old->second->SetFontUnderline(false);
    }
    host::Label& label = *lbl4.at(i);
    m_iHotLabel = i;
    label.SetForeColor(0xFF0000);
    label.SetFontUnderline(true);
    // Half of the extra width is taken as the side border, and the extra height less one such
    // border as the title bar with the top border. With 90 twips of extra width and 400 of extra
    // height, dx is 45 and dy 355.
    const float dx = std::round((Width() - ScaleWidth()) / 2);
    const float dy = std::round(Height() - ScaleHeight() - dx);
    // Finds the section holding the label: a title gives its own number, the colour labels 0 to 2
    // round to 0, and command 302 gives 3.02, which rounds to 3.
    const int f = i >= kFirstTitle ? i - kFirstTitle : core::RoundToInt32(i / 100.0);
    const host::Frame& frame = *fr1[size_t(f)];
    const int32_t left = core::RoundToInt32((Left() + frame.Left() + label.Left() + dx) / kTwipsPerPixel);
    const int32_t top = core::RoundToInt32((Top() + frame.Top() + label.Top() + dy) / kTwipsPerPixel);
    // Stored in screen pixels, the units GetCursorPos reports, so that the timer can compare the
    // two directly.
    m_rcHotLabel = {left, top, left + core::RoundToInt32(label.Width() / kTwipsPerPixel),
                    top + core::RoundToInt32(label.Height() / kTwipsPerPixel)};
    core::ResumeNext onError;
    onError.Run([&] { SetTimerInterval(100); });
}

// Only mouse moves over a label are hooked, so leaving it is found by polling the cursor. Once it
// is outside the rectangle, the highlight is removed and the timer released.
void fData::m_tm_ThatTime() {
    if (!m_tm) return;
    POINT cursor{};
    GetCursorPos(&cursor);
    if (rgn::PointInRect(m_rcHotLabel, cursor.x, cursor.y)) return;
    if (auto hot = lbl4.find(m_iHotLabel); hot != lbl4.end()) {
        hot->second->SetForeColor(lbl2[0]->ForeColor());
        hot->second->SetFontUnderline(false);
    }
    // No label has the key -1, so later lookups find nothing and the next label hovered counts as
    // new.
    m_iHotLabel = -1;
    ReleaseTimer();
}

void fData::SetTimerInterval(int32_t interval) {
    // The timer is created on first use and its sink connected before the interval is set, so no
    // tick is missed.
    if (!m_tm) {
        m_tm = ole::CreateObject(hook::kProgIdTimer);
        m_tmSink = ole::MakeRef<hook::TimerTickSink>([this] { m_tm_ThatTime(); });
        m_tmCookie = m_tm->Events()->Connect(ole::Ref<ole::Dispatch>(m_tmSink));
    }
    ole::CallMember(m_tm.Get(), hook::tTimerIds::kInterval.id, DISPATCH_PROPERTYPUT, {ole::Variant(interval)});
}

void fData::ReleaseTimer() {
    // Without this test SetTimerInterval(0) would create a timer merely to stop it.
    if (!m_tm) return;
    // A running timer keeps itself alive.
    core::ResumeNext onError;
    onError.Run([&] { SetTimerInterval(0); });
    m_tm->Events()->Disconnect(m_tmCookie);
    // The sink's callback points at this window, so it is cut off before the references are
    // dropped.
    m_tmSink->Detach();
    m_tmSink = nullptr;
    m_tm = nullptr;
}

void fData::Send(int16_t index, ole::Variant value) {
    // With no handler the message is dropped. The handler gets this function's own copies, so
    // changes it makes to them do not reach the caller.
    if (Msg) Msg(index, value);
}

// Reads the selected element's index from the label's Tag: "12" gives 1, then 12. An empty Tag, or
// one with any character that is not a digit, gives 0, meaning no selection.
int32_t fData::SelectedIndex() const {
    const std::u16string& tag = lbl2[0]->Tag;
    int32_t index = 0;
    for (char16_t c : tag) {
        if (c < u'0' || c > u'9') return 0;
        index = index * 10 + (c - u'0');
    }
    return index;
}

void fData::TextConfirmed(int i) {
    host::TextBox& box = *txt1[size_t(i)];
    if (box.Text() == box.Tag || SelectedIndex() <= 0) return;
    // Updated before sending, so that a second confirmation of the same text is ignored. If the
    // owner refuses the text, its refresh writes the old text and Tag back.
    box.Tag = box.Text();
    Send(int16_t(61 + i), box.Text());
}

void fData::CommandClicked(int16_t i) {
    // Selection Box is unticked before either dot command goes out.
    if ((i == 302 || i == 303) && Check1[1]->Value() == host::CheckState::Checked)
        Check1[1]->SetValue(host::CheckState::Unchecked);
    if (i == 310 || i == 311) Send(i, std::u16string());
    else Send(i, int32_t(0));
}

void fData::SectionClicked(int16_t i) {
    ShowItem(i, false);
    AdjustCntrPos();
}

// With hide false this toggles the section: an empty icon Tag means open, "1" means closed. With
// hide true the height becomes 0. Callers must run AdjustCntrPos afterwards to move the sections
// below.
void fData::ShowItem(int16_t i, bool hide) {
    host::Frame& frame = *fr1[size_t(i)];
    host::Image& icon = *imgS1[size_t(i)];
    if (hide || icon.Tag.empty()) {
        frame.SetHeight(hide ? 0 : kClosedHeight);
        frame.SetBorderStyle(0);
        icon.SetPicture(imgS[1]->Picture());
        icon.Tag = hide ? u"" : u"1";
        return;
    }
    // Rebuilds the height from the digits in the Tag: "585" gives 5, 58, 585.
    double height = 0;
    for (char16_t c : frame.Tag)
        height = height * 10 + (c - u'0');
    frame.SetHeight(float(height));
    frame.SetBorderStyle(1);
    icon.SetPicture(imgS[0]->Picture());
    icon.Tag.clear();
}

void fData::AdjustCntrPos() {
    std::array<Section, kSections> sections;
    for (size_t i = 0; i < sections.size(); ++i)
        sections[i] = {fr1[i]->Top(), fr1[i]->Height()};
    const float bottom = StackSections(sections);
    for (size_t i = 1; i < sections.size(); ++i)
        fr1[i]->SetTop(sections[i].top);
    // The window ends one side margin below the last section, plus its own borders and title bar.
    // With all sections open at their design heights and the first at 870, the bottom is 6015, so
    // the inner height becomes 6045.
    Move(Left(), Top(), Width(), bottom + fr1[4]->Left() + (Height() - ScaleHeight()));
}

void fData::BuildPalette() {
    const int32_t columns = int32_t(picColor->ScaleWidth() / kTwipsPerPixel);
    const std::vector<int32_t> colours = PaletteColumns(columns);
    const float height = picColor->ScaleHeight();
    for (size_t x = 0; x < colours.size(); ++x) {
        const float at = float(x) * kTwipsPerPixel;
        picColor->Line(at, 0, at, height, colours[x]);
    }
    // A palette shorter than the box is followed by a trim to the columns drawn. With 5715 twips
    // of inner width there are 381 columns for 360 colours, so the inner width shrinks to 5400.
    if (int32_t(colours.size()) >= columns) return;
    const float width = float(colours.size()) * kTwipsPerPixel + (picColor->Width() - picColor->ScaleWidth());
    picColor->SetWidth(width);
    picColor->SetLeft(std::floor((ScaleWidth() - width) / 2));
}

void fData::ColorBoxClicked(int i) {
    std::string tag = std::to_string(i);
    // Records which box is being edited, and below the colour it had, before the panel opens;
    // PaletteMouse relies on both.
    TPano1->Tag = std::u16string(tag.begin(), tag.end());
    m_colorBefore = pic1[size_t(i)]->BackColor();
    int32_t box = int32_t(pic1[size_t(i)]->hWnd());
    int32_t client = int32_t(picColor->hWnd());
    int32_t zero = 0;
    int32_t distanceY = 0, width = 0, height = 0, command = box;
    bool canMove = false;
    Pano().ShowtoHwnd(box, client, zero, distanceY, width, height, command, canMove);
}

void fData::PaletteMouse(int16_t button, float x, float y, bool release) {
    // Reacts only with the left button, bit 1, and after a colour box was clicked. Moving with the
    // button held previews the colour in the box, and releasing it sends the colour.
    if ((button & 1) == 0 || TPano1->Tag.empty()) return;
    const int i = TPano1->Tag[0] - u'0';
    const int32_t colour = picColor->Point(x, y);
    // Outside the palette there is no colour: a release there gives the box back the
    // colour it had and sends nothing.
    if (colour < 0) {
        if (!release) return;
        pic1[size_t(i)]->SetBackColor(m_colorBefore);
        Pano().HidePanel();
        return;
    }
    pic1[size_t(i)]->SetBackColor(OLE_COLOR(colour));
    if (!release) return;
    Pano().HidePanel();
    const int32_t selected = SelectedIndex();
    if (selected == 0) {
        // With nothing selected, box 0 sends 99 and box 1 sends 98, the control's fore and back
        // colours. Box 2, the border, has no such message.
        if (i < 2) Send(int16_t(99 - i), colour);
    } else {
        Send(int16_t(100 + i), colour);
    }
}

} // namespace tools
