/*
 * Shows the region control on a form with a menu and drives it late-bound through m_trgn. The
 * constructor makes the controls and the menu; OnLoad then fills m_trgn, which the handlers talk
 * through, and shows Test2.rgn, and OnUnload empties it again. The picture box picBackground stays
 * hidden and only holds the picture that ShowMap hands to the control. A handler that lets
 * messages run must check that the form is still loaded before it touches the control again.
 */
#include "demo/fDemo.h"

#include "control/TRGNIds.h"
#include "model/ElementIds.h"
#include "platform/core/CodePage.h"
#include "platform/host/ExtenderIds.h"
#include "platform/host/Screen.h"
#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/EventSource.h"
#include "platform/user/User.h"

namespace demo {

namespace {

constexpr std::u16string_view kFirstMap = u"/Test1.rgn";
constexpr std::u16string_view kSecondMap = u"/Test2.rgn";
constexpr std::u16string_view kPicture = u"/park.png";

// The control's design settings as the form stores them.
constexpr std::string_view kStoredSettings =
    "[TRGN1]\n"
    "BackgroundPictureHeight = Long 0\n"
    "BackgroundPictureWidth = Long 0\n"
    "Font = Font(Name=\"Tahoma\", Size=8.25, Bold=False, Italic=False, Underline=False, Strikethrough=False, "
    "Charset=0)\n";

// The Add entries, m_add(1) ... m_add(4), and what each makes; every new element carries
// item data 1.
struct AddEntry {
    const char16_t* caption;
    int32_t kind;
    const char16_t* elementCaption;
    // Colours are 0xBBGGRR: 0xFF is red, 0xFF0000 is blue.
    int32_t backColor;
    int32_t foreColor;
    int32_t borderColor;
};
// The position is not the kind: m_add(1) makes kind 3 and m_add(4) makes kind 1. The menu counts
// from 1 and the array from 0, hence the index - 1 where it is read.
constexpr std::array<AddEntry, 4> kAddEntries{{
    {u"Add Rectangle", 3, u"Rectangle", 0x80FFFF, 0xFF, 50},
    {u"Add Oval", 2, u"Oval", 0x80FF80, 0xFF, 100},
    {u"Add Round Rectangle", 4, u"Round Rectangle", 0xFF0000, 0xFFFFFF, 0x80FFFF},
    {u"Add Free", 1, u"Free", 0xFF0000, 0xFFFFFF, 0x80FFFF},
}};

// The path is joined as it stands, so the name must begin with the slash.
[[nodiscard]] std::u16string InProgramFolder(std::u16string_view name) {
    return host::App::Path() + std::u16string(name);
}

} // namespace

fDemo::fDemo(const DemoLog& log) : Form(u"fDemo"), m_log(log) {
    SetCaption(u"Demo");
    SetWindowState(host::FormState::Maximised);
    SetFont(host::StdFont(u"Tahoma", 8.25));

    picBackground = &Add<host::PictureBox>(u"picBackground", {0, 0, 1215, 1215});
    picBackground->SetVisible(false);
    picBackground->SetBorderStyle(0);
    picBackground->SetBackColor(0x80000005);
    picBackground->SetForeColor(0x80000008);
    picBackground->SetPicture(host::StdPicture::Load(core::WideToUtf8(InProgramFolder(kPicture))));

    // Stands before AddControl, so that the settings are there when the control named in the
    // section is made.
    LoadSettings(kStoredSettings);
    TRGN1 = &AddControl(u"TarnRegion.TRGN", u"TRGN1", {0, 30, 3495, 1395});
    BuildMenu();
}

fDemo::~fDemo() {
    // Unloading is done here and not left to the base class: while this destructor runs, OnUnload
    // is still the one of fDemo and its members still exist.
    Unload();
}

void fDemo::BuildMenu() {
    host::Menu& m_demo = Menus().Add(u"m_demo", u"Demo");
    m_edit = &m_demo.Add(u"m_edit", u"Edit");
    m_edit->Click = [this] { m_edit_Click(); };
    m_demo.Add(u"m3", u"-");
    for (int16_t i = 1; i <= 4; ++i) {
        m_add[i] = &m_demo.Add(u"m_add", kAddEntries[i - 1].caption, i);
        m_add[i]->SetEnabled(false);
        m_add[i]->Click = [this, i] { m_add_Click(i); };
    }
    m_demo.Add(u"m1", u"-");
    m_demo.Add(u"m_open", u"Open File").Click = [this] { m_open_Click(); };
    m_demo.Add(u"m2", u"-");
    m_demo.Add(u"m_show", u"Show elements ", 0).Click = [this] { m_show_Click(0); };
    m_demo.Add(u"m_show", u"Show elements (animation)", 1).Click = [this] { m_show_Click(1); };
    m_demo.Add(u"m4", u"-");
    m_demo.Add(u"m_exit", u"Exit").Click = [this] { m_exit_Click(); };
}

void fDemo::OnLoad() {
    m_trgn.emplace(TRGN1->Dispatch(), m_log);
    // Connected before ShowMap, so the events of the first load are logged too. With the log off
    // no sink is made.
    if (m_log.Enabled()) {
        ole::EventSourceBase* events = Trgn().Object()->Events();
        m_sink = ole::MakeRef<EventSink>(events->Table(), m_log);
        m_cookie = events->Connect(m_sink);
    }
    // A missing map file leaves the control empty: FileRead answers False.
    ShowMap(InProgramFolder(kSecondMap));
    Trgn().Let(TRGNIds::kShowToolForm, true);
}

void fDemo::ShowMap(const std::u16string& fileName) {
    // FileRead takes no argument, so the name must be set first.
    Trgn().Let(TRGNIds::kFileName, fileName);
    Trgn().Call(TRGNIds::kFileRead);
    Trgn().Let(TRGNIds::kZoomFactor, 2.0);
    Trgn().Set(TRGNIds::kBackgroundPicture, picBackground->Picture());
}

void fDemo::OnResize() {
    // m_trgn is empty before OnLoad and after OnUnload.
    if (!m_trgn) return;
    // A minimised form leaves no room: the negative size is refused and the control stays.
    core::ResumeNext onError;
    onError.Run([&] {
        const ole::Variant left = Trgn().Get(host::ExtenderIds::kLeft),
                           top = Trgn().Get(host::ExtenderIds::kTop);
        // The corner stays and 30 units are left free at the right and the bottom: a ScaleWidth of
        // 9000 with left at 0 gives a width of 8970.
        Trgn().Call(host::ExtenderIds::kMove, {left, top, ole::Variant(ScaleWidth() - left.ToSingle() - 30),
                                               ole::Variant(ScaleHeight() - top.ToSingle() - 30)});
    });
}

void fDemo::OnUnload(int16_t&) {
    // Disconnecting goes through the control, so m_trgn is reset last.
    if (m_cookie) Trgn().Object()->Events()->Disconnect(m_cookie);
    m_cookie = 0;
    m_sink = nullptr;
    m_trgn.reset();
}

void fDemo::m_edit_Click() {
    const bool editing = !m_edit->Checked();
    m_edit->SetChecked(editing);
    Trgn().Let(TRGNIds::kEnableEdit, editing);
    Trgn().Let(TRGNIds::kEditMode, editing);
    for (int16_t i = 1; i <= 4; ++i)
        m_add[i]->SetEnabled(m_edit->Checked());
}

void fDemo::m_add_Click(int16_t index) {
    const AddEntry& e = kAddEntries[index - 1];
    Trgn().Call(TRGNIds::kAddElement,
                {ole::Variant(e.kind), ole::Variant(e.elementCaption), ole::Variant(int32_t(1)),
                 ole::Variant(e.backColor), ole::Variant(e.foreColor), ole::Variant(e.borderColor)});
    // The highest index: the new element when the add succeeded.
    Trgn().Call(TRGNIds::kSelectElement, {Trgn().Get(TRGNIds::kElementsCount)});
}

void fDemo::m_open_Click() {
    const std::u16string first = InProgramFolder(kFirstMap);
    // Any other name counts as the second map, so after OnLoad the first click opens Test1.rgn and
    // the next one Test2.rgn again.
    const bool showingFirst = Trgn().Get(TRGNIds::kFileName).ToString() == first;
    ShowMap(showingFirst ? InProgramFolder(kSecondMap) : first);
}

void fDemo::m_show_Click(int16_t index) {
    const bool animated = index != 0;
    const int32_t count = Trgn().Get(TRGNIds::kElementsCount).ToInt32();
    for (int32_t k = 1; k <= count; ++k) {
        ShowCaption(ElementCaption(k));
        Trgn().Call(TRGNIds::kEnsureVisible, {ole::Variant(k), ole::Variant(animated)});
        host::DoEvents();
        // What DoEvents ran may have closed the form, and its control with it.
        if (!IsLoaded()) return;
        Trgn().Call(TRGNIds::kSelectElement, {ole::Variant(k)});
        // The form handles no messages during this wait; 20 elements take at least 2 seconds.
        Sleep(100);
    }
}

void fDemo::m_exit_Click() {
    Unload();
}

std::u16string fDemo::ElementCaption(int32_t index) const {
    const ole::Ref<ole::Dispatch> elements = Trgn().Get(TRGNIds::kElements).ToObject();
    // Item is asked for as a property and a method at once, so either form can answer. This call
    // and the one for the caption bypass m_trgn and leave no line in the log.
    const ole::Ref<ole::Dispatch> element =
        ole::CallMember(elements.Get(), clElementsIds::kItem.id, DISPATCH_PROPERTYGET | DISPATCH_METHOD,
                        {ole::Variant(index)})
            .ToObject();
    return ole::CallMember(element.Get(), ElementIds::kCaption.id, DISPATCH_PROPERTYGET).ToString();
}

void fDemo::ShowCaption(std::u16string caption) {
    // Logged first, because caption must not be read after the move.
    m_log.Line("caption", FormatValue(ole::Variant(caption)));
    SetCaption(std::move(caption));
}

} // namespace demo
