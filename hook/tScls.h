#pragma once
// The hook's service object, application-global: one instance per thread, reached
// without creating one, holding no state of its own. Everything it does is kept in the
// hooked windows' property lists and in the thread's current-dispatch values.
#include "platform/ole/Dispatch.h"

#include <cstdint>

namespace hook {

// _tScls, expanded from tSclsDecl.h.
class _tScls : public ole::Dispatch {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "hook/tSclsDecl.h"
#include "platform/ole/decl/Virtuals.h"
};

class tScls final : public _tScls {
public:
#define TARN_DECL "hook/tSclsDecl.h"
#include "platform/ole/decl/Overrides.h"
};

} // namespace hook
