// Every declared interface a host reaches by ProgID, checked against its declaration
// through the C entry point: each slot's name resolves to its DISPID, its kind answers,
// and a kind its name does not declare is no member. The element collection and an
// element are reached through a control's Elements, as hosts reach them.
#include "control/TRGNIds.h"
#include "hook/HookTypes.h"
#include "model/ElementIds.h"
#include "panel/TRPanoIds.h"
#include "platform/ole/ClassRegistry.h"
#include "platform/ole/TarnAutomation.h"
#include "spin/TSpinIds.h"
#include "tests/support/LiveCountTest.h"

#include <array>
#include <cctype>
#include <span>
#include <string>

namespace {

// More arguments than any member takes: a member that exists refuses them before it runs.
constexpr uint32_t kTooMany = 16;

constexpr std::array kKinds{ole::MemberKind::Method, ole::MemberKind::Get, ole::MemberKind::Let,
                            ole::MemberKind::Set};

bool Declares(std::span<const ole::SlotId> slots, DISPID id, ole::MemberKind kind) {
    for (const ole::SlotId& slot : slots)
        if (slot.id == id && slot.kind == kind) return true;
    return false;
}

void ExpectDeclared(TarnObject* object, std::span<const ole::SlotId> slots, const char* what) {
    ASSERT_NE(object, nullptr) << what;
    std::array<TarnVariant, kTooMany> args{};
    for (const ole::SlotId& slot : slots) {
        const std::string name(slot.name.begin(), slot.name.end());
        std::string shouted = name;
        for (char& c : shouted)
            c = char(std::toupper(static_cast<unsigned char>(c)));
        for (const std::string& asked : {name, shouted}) {
            int32_t id = DISPID_UNKNOWN;
            EXPECT_EQ(TarnGetIDOfName(object, asked.c_str(), &id), 0) << what << "." << asked;
            EXPECT_EQ(id, slot.id) << what << "." << asked;
        }
        for (ole::MemberKind kind : kKinds) {
            const TarnResult expected =
                Declares(slots, slot.id, kind) ? DISP_E_BADPARAMCOUNT : DISP_E_MEMBERNOTFOUND;
            EXPECT_EQ(TarnInvoke(object, slot.id, uint16_t(kind), args.data(), kTooMany, nullptr), expected)
                << what << "." << name << " kind " << int(kind);
        }
    }
}

// The object a member gives, which the caller releases.
TarnObject* ObjectOf(TarnObject* object, DISPID id, std::span<TarnVariant> args = {}) {
    TarnVariant result{};
    const uint16_t kind = args.empty() ? TARN_PROPERTYGET : TARN_METHOD;
    if (TarnInvoke(object, id, kind, args.data(), uint32_t(args.size()), &result) != 0 ||
        result.type != TARN_VT_OBJECT) {
        TarnVariantClear(&result);
        return nullptr;
    }
    return result.u.obj;
}

// The one leak check also covers the thread's tScls, which it releases before counting.
class DeclaredInterfaces : public support::HeadlessTest {};

TEST_F(DeclaredInterfaces, TheControlItsElementsAndAnElementAnswerAsDeclared) {
    TarnObject* trgn = nullptr;
    ASSERT_EQ(TarnCreateObject("TarnRegion.TRGN", &trgn), 0);
    ExpectDeclared(trgn, TRGNIds::kSlots, "TRGN");

    TarnObject* elements = ObjectOf(trgn, TRGNIds::kElements.id);
    ExpectDeclared(elements, clElementsIds::kSlots, "clElements");

    // BackColor, Caption, ForeColor, BorderColor, Rectangle, Handle, ItemData, ItemType, RegData.
    std::array<TarnVariant, 9> add{};
    for (size_t i : {0, 2, 3, 5, 6, 7})
        add[i].type = TARN_VT_I4;
    TarnVariantSetString(&add[1], "Pond", -1);
    add[4].type = TARN_VT_RECT;
    TarnObject* element = ObjectOf(elements, clElementsIds::kAdd.id, add);
    TarnVariantClear(&add[1]);
    ExpectDeclared(element, ElementIds::kSlots, "Element");

    TarnRelease(element);
    TarnRelease(elements);
    TarnRelease(trgn);
}

TEST_F(DeclaredInterfaces, ThePanelAnswersAsDeclared) {
    TarnObject* pano = nullptr;
    ASSERT_EQ(TarnCreateObject("TarnRegion.TRPano", &pano), 0);
    ExpectDeclared(pano, TRPanoIds::kSlots, "TRPano");
    TarnRelease(pano);
}

TEST_F(DeclaredInterfaces, TheSpinControlAnswersAsDeclared) {
    TarnObject* spin = nullptr;
    ASSERT_EQ(TarnCreateObject("TarnRegion.TSpin", &spin), 0);
    ExpectDeclared(spin, TSpinIds::kSlots, "TSpin");
    TarnRelease(spin);
}

TEST_F(DeclaredInterfaces, TheHookLibrarysClassesAnswerAsDeclared) {
    TarnObject* scls = nullptr;
    ASSERT_EQ(TarnCreateObject("TarnHook.tScls", &scls), 0);
    ExpectDeclared(scls, hook::tSclsIds::kSlots, "tScls");
    TarnRelease(scls);

    TarnObject* timer = nullptr;
    ASSERT_EQ(TarnCreateObject("TarnHook.tTimer", &timer), 0);
    ExpectDeclared(timer, hook::tTimerIds::kSlots, "tTimer");
    TarnRelease(timer);
}

} // namespace
