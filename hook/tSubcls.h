#pragma once
// The library's own class implementing _tSubcls, which does nothing: MsgResponse is a
// stored value and WindowProc returns Empty.
#include "hook/tSubclsInterface.h"

namespace hook {

class tSubcls final : public _tSubcls {
public:
    [[nodiscard]] const ole::MemberTable& Members() const override;

#define TARN_DECL "hook/tSubclsDecl.h"
#include "platform/ole/decl/Overrides.h"

    // Whether an object answers the members the hook calls on a client.
    [[nodiscard]] static bool IsClient(const ole::Dispatch& object);

private:
    EMsgResponse m_eMsgResponse = emrConsume;
};

} // namespace hook
