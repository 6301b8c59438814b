#pragma once
// The region control on a headless form of its own, made by its ProgID and called by
// dispatch identifier, as a late-bound host does; closed by Close or at the end.
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/ole/Dispatch.h"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace bench {

class HostedMap {
public:
    // With saved settings the control is loaded as a host loads it at run time, and draws;
    // a control placed anew does not.
    explicit HostedMap(std::string_view settings = {}, host::TwipsRect place = {0, 0, 3495, 1395})
        : m_form(std::make_unique<host::Form>(u"fBench")) {
        m_form->SetUserMode(true);
        if (!settings.empty()) m_form->LoadSettings(settings);
        m_site = &m_form->AddControl(u"TarnRegion.TRGN", u"TRGN1", place);
        m_form->Load();
    }
    ~HostedMap() { Close(); }

    ole::Variant Call(DISPID id, uint16_t flags, std::vector<ole::Variant> args = {}) {
        return ole::CallMember(m_site->Dispatch().Get(), id, flags, std::move(args));
    }
    // The arguments stay the caller's, as a host's own variables.
    void Invoke(DISPID id, uint16_t flags, std::span<ole::Variant> args) {
        ole::Variant result;
        ole::ErrorInfo error;
        if (FAILED(m_site->Dispatch()->Invoke(id, flags, args, &result, &error)))
            throw error.ToRuntimeError();
    }

    void Close() {
        if (!m_form) return;
        m_form->Unload();
        m_form.reset();
    }

private:
    std::unique_ptr<host::Form> m_form;
    host::ControlSite* m_site = nullptr;
};

} // namespace bench
