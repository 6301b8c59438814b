#pragma once
// _TRGN, the region control's interface, and __TRGN, the typed sink of its events, both
// expanded from TRGNDecl.h; one member table describes both.
#include "control/TRGNTypes.h"
#include "model/ElementsInterface.h"
#include "model/PlgType.h"
#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/host/UserControl.h"
#include "platform/ole/EventSource.h"

#include <cstdint>
#include <string>

class __TRGN : public ole::Object {
public:
#define TARN_DECL "control/TRGNDecl.h"
#include "platform/ole/decl/Sink.h"
};

class _TRGN : public host::UserControl {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "control/TRGNDecl.h"
#include "platform/ole/decl/Virtuals.h"
};
