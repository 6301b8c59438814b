#pragma once
// _clElements, the element collection's interface, expanded from ElementsDecl.h, and
// the member table that gives late-bound callers the same members.
#include "model/ElementInterface.h"
#include "platform/ole/Enumerator.h"

#include <cstdint>
#include <string>

class _clElements : public ole::Dispatch {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "model/ElementsDecl.h"
#include "platform/ole/decl/Virtuals.h"
};
