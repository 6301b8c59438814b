#include "model/ElementsInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _clElements::Table() {
    using namespace ole;
    static const MemberTable table(
        u"TarnRegion",
        {
            Method<&_clElements::Add>(u"Add", 0x60030001, Param(u"BackColor"), Param(u"Caption"),
                                      Param(u"ForeColor"), Param(u"BorderColor"), Param(u"Rectangle"),
                                      Param(u"Handle"), Param(u"ItemData"), Param(u"ItemType"),
                                      Param(u"RegData"), Opt(u"sKey")),
            PropertyGet<&_clElements::Item>(u"Item", DISPID_VALUE, Param(u"vntIndexKey")),
            PropertyGet<&_clElements::Count>(u"Count", 0x68030000),
            Method<&_clElements::Remove>(u"Remove", 0x60030002, Param(u"vntIndexKey")),
            PropertyGet<&_clElements::NewEnum>(u"NewEnum", DISPID_NEWENUM),
        });
    return table;
}
