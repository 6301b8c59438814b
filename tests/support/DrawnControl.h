#pragma once
// A region control on a shown form of the headless display, the control's window as the
// screen shows it, small synthetic pictures, and elements added the way a host adds them.
// Every test ends with the live counts where they started.
#include "control/TRGN.h"
#include "platform/display/Display.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/StdPicture.h"
#include "platform/ole/Array.h"
#include "tests/support/LiveCountTest.h"
#include "tests/support/Twips.h"

#include <memory>
#include <string>
#include <string_view>

namespace support {

constexpr std::string_view kNoBorder = "[TRGN1]\nBorderStyle = Long 0\n";

// A shown form with a control of any size.
class DrawnControl : public HeadlessTest {
protected:
    void TearDown() override {
        Close();
        HeadlessTest::TearDown();
    }

    // A control of that outer size in pixels, loaded from saved settings as a host loads it
    // at run time (a control placed anew does not draw until it is saved and loaded).
    TRGN& Place(SIZE pixels, std::string_view settings = kNoBorder, bool userMode = true) {
        Close();
        m_form.reset(new host::Form(u"fTest"));
        m_form->SetBorderStyle(host::FormBorder::None);
        m_form->Move(0, 0, float((pixels.cx + 20) * kTwips), float((pixels.cy + 20) * kTwips));
        m_form->SetUserMode(userMode);
        m_form->LoadSettings(settings);
        // NOTE: the form is shown first: the platform does not yet move a kept window DC
        // with its window, so the control's DC must be taken where the window stays.
        m_form->Show();
        m_site = &m_form->AddControl(u"TarnRegion.TRGN", u"TRGN1",
                                     {0, 0, float(pixels.cx * kTwips), float(pixels.cy * kTwips)});
        user::PumpMessages();
        return *m_site->As<TRGN>();
    }

    host::ControlSite& Site() { return *m_site; }

    // The control's window, border included, as the screen shows it now.
    gdi::Image Shot() {
        user::PumpMessages();
        return display::Headless()->WindowShot(m_site->As<TRGN>()->hWnd());
    }

    void Close() {
        m_site = nullptr;
        m_form.reset();
    }

private:
    struct Unloader {
        void operator()(host::Form* form) const {
            form->Unload();
            delete form;
        }
    };
    std::unique_ptr<host::Form, Unloader> m_form;
    host::ControlSite* m_site = nullptr;
};

// A picture of diagonal stripes in two colours, so that its corners and edges show.
inline ole::Ref<host::StdPicture> Stripes(int32_t width, int32_t height, uint32_t a = 0x3070B0,
                                          uint32_t b = 0x90C8E8) {
    gdi::Image image{width, height, {}};
    image.pixels.resize(size_t(width) * size_t(height));
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            image.pixels[size_t(y) * size_t(width) + size_t(x)] = ((x + y) / 6) % 2 ? a : b;
    return host::StdPicture::FromImage(std::move(image));
}

// Empty when both images are alike, else how many pixels differ and the first of them.
inline std::string PixelDifference(const gdi::Image& actual, const gdi::Image& expected) {
    if (actual.width != expected.width || actual.height != expected.height) return "sizes differ";
    int32_t differing = 0;
    std::string first;
    for (int32_t y = 0; y < expected.height; ++y)
        for (int32_t x = 0; x < expected.width; ++x)
            if (actual.At(x, y) != expected.At(x, y) && differing++ == 0)
                first = " from " + std::to_string(x) + "," + std::to_string(y);
    return differing ? std::to_string(differing) + " pixels" + first : "";
}

// Adds an element in edit mode, as a host does, and leaves edit mode as it was.
inline bool Add(TRGN& control, PLG_TYPE kind, std::vector<POINTAPI> points, std::u16string caption,
                OLE_COLOR back, OLE_COLOR fore = 0, OLE_COLOR border = 0) {
    const bool editMode = control.GetEditMode();
    control.PutEditMode(true);
    int32_t itemData = 0;
    ole::Variant data(ole::Array::OfPoints(std::move(points), 0));
    std::u16string key;
    const bool added = control.AddElement(kind, caption, itemData, back, fore, border, data, key);
    control.PutEditMode(editMode);
    return added;
}

} // namespace support
