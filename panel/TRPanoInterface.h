#pragma once
// _TRPano, the panel control's interface, and __TRPano, the typed sink of its events,
// both expanded from TRPanoDecl.h; one member table describes both.
#include "panel/PanelRules.h"
#include "platform/host/UserControl.h"
#include "platform/ole/EventSource.h"
#include "platform/ole/Variant.h"

#include <cstdint>
#include <string>

class __TRPano : public ole::Object {
public:
#define TARN_DECL "panel/TRPanoDecl.h"
#include "platform/ole/decl/Sink.h"
};

class _TRPano : public host::UserControl {
public:
    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }

#define TARN_DECL "panel/TRPanoDecl.h"
#include "platform/ole/decl/Virtuals.h"
};
