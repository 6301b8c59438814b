#pragma once
// A region control on a form of the headless display, made by its ProgID as a host
// makes it. Every test ends with the live counts where they started, so nothing the
// control made is left behind.
#include "control/TRGN.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/ole/Array.h"
#include "tests/support/LiveCountTest.h"

#include <memory>
#include <string>
#include <string_view>

namespace trgn_test {

class HostedControl : public support::HeadlessTest {
protected:
    void TearDown() override {
        Close();
        HeadlessTest::TearDown();
    }

    // A control placed anew, or loaded from saved settings ("[TRGN1]" and its entries).
    TRGN& Place(std::string_view settings = {}, bool userMode = true) {
        Close();
        m_form = std::make_unique<host::Form>(u"fTest");
        m_form->SetUserMode(userMode);
        if (!settings.empty()) m_form->LoadSettings(settings);
        m_site = &m_form->AddControl(u"TarnRegion.TRGN", u"TRGN1",
                                     {0, 0, TRGN::kDefaultWidth, TRGN::kDefaultHeight});
        m_form->Load();
        return *m_site->As<TRGN>();
    }

    // The settings text the form saves for the control.
    std::string Saved() { return m_form->SaveSettings(); }

    host::ControlSite& Site() { return *m_site; }

    void Close() {
        if (!m_form) return;
        m_form->Unload();
        m_form.reset();
        m_site = nullptr;
    }

private:
    std::unique_ptr<host::Form> m_form;
    host::ControlSite* m_site = nullptr;
};

// AddElement with every argument in a variable, as the interface takes them by reference.
inline bool AddElement(TRGN& control, PLG_TYPE kind, ole::Variant data = ole::Variant::Missing(),
                       std::u16string key = {}, std::u16string caption = u"e") {
    int32_t itemData = 0;
    OLE_COLOR back = 0xFFFFFF, fore = 0, border = 0xFF;
    return control.AddElement(kind, caption, itemData, back, fore, border, data, key);
}

inline ole::Variant Points(std::vector<POINTAPI> points, int32_t lowerBound = 0) {
    return ole::Variant(ole::Array::OfPoints(std::move(points), lowerBound));
}

inline ole::Ref<_Element> ElementOf(TRGN& control, int32_t index) {
    return control.GetElements()->GetItem(ole::Variant(index));
}

inline RECT RegionBox(HRGN region) {
    RECT box{};
    EXPECT_NE(GetRgnBox(region, &box), ERROR);
    return box;
}

} // namespace trgn_test
