#pragma once
// _tSubcls, the interface a client of the hook implements, expanded from tSubclsDecl.h.
// Header-only, so clients in other libraries implement it without linking TarnTm; the
// hook itself calls them only by DISPID.
#include "hook/HookTypes.h"
#include "platform/ole/Binding.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <string>

namespace hook {

class _tSubcls : public ole::Dispatch {
public:
#define TARN_DECL "hook/tSubclsDecl.h"
#include "platform/ole/decl/Virtuals.h"

protected:
    // A client's member table; source names the client's library in the errors it raises.
    [[nodiscard]] static ole::MemberTable ClientTable(std::u16string source) {
        using Self = _tSubcls;
        return ole::MemberTable(std::move(source),
#define TARN_DECL "hook/tSubclsDecl.h"
#include "platform/ole/decl/Table.h"
        );
    }
};

} // namespace hook
