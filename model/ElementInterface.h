#pragma once
// _Element, the element record's interface, expanded from ElementDecl.h, and the member
// table that gives late-bound callers the same members.
#include "model/PlgType.h"
#include "platform/core/Geometry.h"
#include "platform/ole/Dispatch.h"

#include <cstdint>
#include <string>

class _Element : public ole::Dispatch {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "model/ElementDecl.h"
#include "platform/ole/decl/Virtuals.h"
};
