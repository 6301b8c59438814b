// A host that knows the region control only by its ProgID and its dispatch identifiers:
// it links nothing but the platform, places the control on a form and calls it through Invoke.
#include "control/TRGNIds.h"
#include "model/ElementIds.h"
#include "platform/core/CodePage.h"
#include "platform/gdi/Gdi.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/ole/Dispatch.h"
#include "platform/ole/EventSource.h"
#include "tests/support/LiveCountTest.h"
#include "tests/support/TempFolder.h"

#include <string>

namespace {

// Remembers the SelectedChange events a late-bound host would receive.
class EventLog : public ole::Dispatch {
public:
    HRESULT Invoke(DISPID id, uint16_t, std::span<ole::Variant> args, ole::Variant*,
                   ole::ErrorInfo*) noexcept override {
        // Arguments arrive in declared order, the old index in args[0] and the new one in args[1],
        // so a selection going from none to element 2 is logged as "0>2".
        if (id == TRGNIds::kEvSelectedChange.id)
            changes.push_back(std::to_string(args[0].ToInt32()) + ">" + std::to_string(args[1].ToInt32()));
        // Any other event id reaches the same sink and is answered with success too, but leaves no
        // trace in the log.
        return S_OK;
    }
    std::vector<std::string> changes;
};

class Host : public support::HeadlessTest {
protected:
    // The flags tell a property read, a property write and a method call apart; one identifier,
    // such as that of FileName, serves both reading and writing.
    static ole::Variant Call(ole::Dispatch* object, DISPID id, uint16_t flags,
                             std::vector<ole::Variant> args = {}) {
        return ole::CallMember(object, id, flags, std::move(args));
    }

    support::TempFolder folder;
};

TEST_F(Host, DrivesTheControlByDispatchIdentifiers) {
    const std::string marker = "\xC5\xC2";
    // Two records, which become elements 1 and 2 in file order. Lake spans 0 to 50 on both axes,
    // the numbers its region box is checked against after zooming.
    support::WriteBytes(folder / "Test1.rgn", "3|0,50/0,50|Lake|1|0,0,0,0|8454143|255|50|" + marker +
                                                  "\r\n2|10,40/10,30|Hill|2|0,0,0,0|1|2|3|" + marker +
                                                  "\r\n");
    host::Form form(u"fDemo");
    host::ControlSite& site = form.AddControl(u"TarnRegion.TRGN", u"TRGN1", {0, 0, 3495, 1395});
    form.Show();
    ole::Ref<ole::Dispatch> trgn = site.Dispatch();
    auto log = ole::MakeRef<EventLog>();
    // Connected before anything touches the selection, so the log covers the whole run. The cookie
    // is what Disconnect needs at the end.
    const uint32_t cookie = trgn->Events()->Connect(log);

    // FileName must be set first: FileRead is then called with a string that holds no name and
    // falls back on this property.
    Call(trgn.Get(), TRGNIds::kFileName.id, DISPATCH_PROPERTYPUT,
         {ole::Variant(core::Utf8ToWide((folder / "Test1.rgn").string()))});
    // Passed by reference, so FileRead can write back the name it used, which is then compared
    // with the property.
    ole::Variant name{std::u16string()};
    EXPECT_TRUE(
        Call(trgn.Get(), TRGNIds::kFileRead.id, DISPATCH_METHOD, {ole::Variant::ByRef(name)}).ToBool());
    EXPECT_EQ(name.ToString(), Call(trgn.Get(), TRGNIds::kFileName.id, DISPATCH_PROPERTYGET).ToString());
    EXPECT_EQ(Call(trgn.Get(), TRGNIds::kElementsCount.id, DISPATCH_PROPERTYGET).ToInt32(), 2);

    // The zoom is set before the handle is fetched because the region comes back in zoomed units:
    // Lake's 0 to 50 becomes 0 to 100.
    Call(trgn.Get(), TRGNIds::kZoomFactor.id, DISPATCH_PROPERTYPUT, {ole::Variant(2.0)});
    ole::Ref<ole::Dispatch> elements =
        Call(trgn.Get(), TRGNIds::kElements.id, DISPATCH_PROPERTYGET).ToObject();
    // Both flags are given because a late-bound caller cannot tell an indexed property from a
    // method with an argument. Items count from 1, so this is Lake.
    ole::Ref<ole::Dispatch> lake = Call(elements.Get(), clElementsIds::kItem.id,
                                        DISPATCH_PROPERTYGET | DISPATCH_METHOD, {ole::Variant(int32_t(1))})
                                       .ToObject();
    RECT box{};
    // The region handle travels as a 32-bit integer. It is only measured here and not deleted,
    // since the element goes on using it.
    GetRgnBox(HRGN(Call(lake.Get(), ElementIds::kHandle.id, DISPATCH_PROPERTYGET).ToInt32()), &box);
    EXPECT_EQ(box, (RECT{0, 0, 100, 100}));

    // Adding needs edit mode, which the permission alone does not switch on.
    auto add = [&] {
        // The values sit in named variables because AddElement takes them by reference. Its last
        // two parameters, Data and eKey, are optional and left out.
        ole::Variant kind(int32_t(4)), caption(u"New"), data(int32_t(0)), back(int32_t(0xFFFFFF)),
            fore(int32_t(0)), border(int32_t(0xFF));
        return Call(trgn.Get(), TRGNIds::kAddElement.id, DISPATCH_METHOD,
                    {ole::Variant::ByRef(kind), ole::Variant::ByRef(caption), ole::Variant::ByRef(data),
                     ole::Variant::ByRef(back), ole::Variant::ByRef(fore), ole::Variant::ByRef(border)})
            .ToBool();
    };
    Call(trgn.Get(), TRGNIds::kEnableEdit.id, DISPATCH_PROPERTYPUT, {ole::Variant(true)});
    EXPECT_FALSE(add());
    Call(trgn.Get(), TRGNIds::kEditMode.id, DISPATCH_PROPERTYPUT, {ole::Variant(true)});
    EXPECT_TRUE(add());
    // Two elements from the file plus the one accepted add; the refused call left nothing behind.
    EXPECT_EQ(Call(elements.Get(), clElementsIds::kCount.id, DISPATCH_PROPERTYGET).ToInt32(), 3);

    // Element 2 is Hill. Deleting element 1 shifts the later ones down, so the selection's index
    // goes from 2 to 1 while it stays on Hill.
    Call(trgn.Get(), TRGNIds::kSelectElement.id, DISPATCH_METHOD, {ole::Variant(int32_t(2))});
    EXPECT_TRUE(
        Call(trgn.Get(), TRGNIds::kDeleteElement.id, DISPATCH_METHOD, {ole::Variant(int32_t(1))}).ToBool());
    EXPECT_EQ(Call(trgn.Get(), TRGNIds::kSelectedElement.id, DISPATCH_PROPERTYGET).ToInt32(),
              1); // it moved down
    // Indices start at 1, so 0 names no element: the method answers False instead of raising an
    // error, and the count stays at 3 - 1 = 2.
    EXPECT_FALSE(
        Call(trgn.Get(), TRGNIds::kDeleteElement.id, DISPATCH_METHOD, {ole::Variant(int32_t(0))}).ToBool());
    EXPECT_EQ(Call(trgn.Get(), TRGNIds::kElementsCount.id, DISPATCH_PROPERTYGET).ToInt32(), 2);
    // The collection the host holds is the control's: it lost the first element too.
    EXPECT_EQ(Call(elements.Get(), clElementsIds::kCount.id, DISPATCH_PROPERTYGET).ToInt32(), 2);

    // Without a picture the map has no size.
    EXPECT_EQ(Call(trgn.Get(), TRGNIds::kGetActiveWidth.id, DISPATCH_METHOD).ToInt32(), 0);

    EXPECT_EQ(log->changes, (std::vector<std::string>{"0>2"})); // moving down is no change
    // Disconnected while the control is still on its form; the unload comes after.
    trgn->Events()->Disconnect(cookie);
    form.Unload();
}

} // namespace
