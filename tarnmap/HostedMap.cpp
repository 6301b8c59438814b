/*
 * Runs the region control on a form and turns plain C++ calls into late-bound ones. The
 * constructor builds the form, loads its settings, shows it and adds the control; from then on
 * reading, saving, counting and exchanging elements all go through Call with a DISPID. Elements
 * travel as one data string, formatted and parsed on this side.
 */
#include "tarnmap/HostedMap.h"

#include "control/DataString.h"
#include "control/TRGNIds.h"
#include "platform/core/CodePage.h"
#include "platform/display/Display.h"
#include "platform/host/StdPicture.h"
#include "platform/user/User.h"

namespace tarnmap {

namespace {

// The host boundary speaks twips; the headless screen has 15 to a pixel.
constexpr float kTwips = 15;

ole::Variant PathVariant(const std::filesystem::path& file) {
    return ole::Variant(core::Utf8ToWide(file.string()));
}

} // namespace

bool UseHeadlessScreen(SIZE screen) {
    return display::UseHeadless(screen) != nullptr;
}

HostedMap::HostedMap(SIZE pixels, POINT at) : m_form(std::make_unique<host::Form>(u"fTarnmap")) {
    m_form->SetBorderStyle(host::FormBorder::None);
    // Pixels become twips here, with 20 pixels to spare each way: 64 pixels make a form of (64 +
    // 20) * 15 = 1260 twips and a control of 960.
    m_form->Move(float(at.x) * kTwips, float(at.y) * kTwips, float(pixels.cx + 20) * kTwips,
                 float(pixels.cy + 20) * kTwips);
    m_form->SetUserMode(true);
    // A control draws once it is loaded from saved settings, as a host loads it at run time.
    m_form->LoadSettings("[TRGN1]\nBorderStyle = Long 0\n");
    m_form->Show();
    // The control's name is that of the settings section loaded above.
    m_site = &m_form->AddControl(u"TarnRegion.TRGN", u"TRGN1",
                                 {0, 0, float(pixels.cx) * kTwips, float(pixels.cy) * kTwips});
    user::PumpMessages();
}

HostedMap::~HostedMap() {
    // Cleared first, so the pointer is not left over once the form that gave it is unloaded.
    m_site = nullptr;
    m_form->Unload();
}

ole::Variant HostedMap::Call(DISPID id, uint16_t flags, std::vector<ole::Variant> args) {
    return ole::CallMember(m_site->Dispatch().Get(), id, flags, std::move(args));
}

bool HostedMap::Read(const std::filesystem::path& file) {
    // A named variable, since the argument goes by reference and must live through the call.
    ole::Variant name = PathVariant(file);
    return Call(TRGNIds::kFileRead.id, DISPATCH_METHOD, {ole::Variant::ByRef(name)}).ToBool();
}

bool HostedMap::Save(const std::filesystem::path& file) {
    ole::Variant name = PathVariant(file);
    return Call(TRGNIds::kFileSave.id, DISPATCH_METHOD, {ole::Variant::ByRef(name)}).ToBool();
}

int32_t HostedMap::Count() {
    return Call(TRGNIds::kElementsCount.id, DISPATCH_PROPERTYGET).ToInt32();
}

std::u16string HostedMap::Data() {
    ole::Variant out(std::u16string{});
    // The answer comes back in out, not as the call's result.
    Call(TRGNIds::kGetPLGData.id, DISPATCH_METHOD, {ole::Variant::ByRef(out)});
    return out.ToString();
}

void HostedMap::SetData(const std::u16string& data) {
    Call(TRGNIds::kSetPLGData.id, DISPATCH_METHOD, {ole::Variant(data)});
}

std::vector<rgn::ElementRecord> HostedMap::Records() {
    return rgn::ParsePLGData(Data());
}

// An empty span makes no call, so the control keeps the elements it had.
void HostedMap::SetRecords(std::span<const rgn::ElementRecord> records) {
    // NOTE: the data string of no element holds no marker, which the control refuses.
    if (!records.empty()) SetData(rgn::FormatPLGData(records));
}

bool HostedMap::Render(double zoom, const std::optional<std::filesystem::path>& picture,
                       const std::string& png, std::string* error) {
    Call(TRGNIds::kZoomFactor.id, DISPATCH_PROPERTYPUT, {ole::Variant(zoom)});
    if (picture) {
        ole::Ref<host::StdPicture> loaded = host::StdPicture::Load(*picture);
        // Set by reference, as a picture is an object and not a plain value.
        Call(TRGNIds::kBackgroundPicture.id, DISPATCH_PROPERTYPUTREF, {ole::Variant(loaded)});
    }
    // Lets waiting messages, paints among them, be handled before the window is captured.
    user::PumpMessages();
    return display::WriteScreenshot(png, m_site->hWnd(), error);
}

} // namespace tarnmap
