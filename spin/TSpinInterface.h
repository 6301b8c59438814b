#pragma once
// _TSpin, the spin control's interface, and __TSpin, the typed sink of its events, both
// expanded from TSpinDecl.h; one member table describes both.
#include "platform/host/UserControl.h"
#include "platform/ole/EventSource.h"

#include <cstdint>

class __TSpin : public ole::Object {
public:
#define TARN_DECL "spin/TSpinDecl.h"
#include "platform/ole/decl/Sink.h"
};

class _TSpin : public host::UserControl {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "spin/TSpinDecl.h"
#include "platform/ole/decl/Virtuals.h"
};
