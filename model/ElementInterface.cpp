#include "model/ElementInterface.h"

#include "platform/ole/Binding.h"

const ole::MemberTable& _Element::Table() {
    using namespace ole;
    static const MemberTable table(u"TarnRegion",
                                   {
                                       PropertyLet<&_Element::PutRegData>(u"RegData", 0x68030008),
                                       PropertySet<&_Element::PutRefRegData>(u"RegData", 0x68030008),
                                       PropertyGet<&_Element::GetRegData>(u"RegData", 0x68030008),
                                       PropertyLet<&_Element::PutItemData>(u"ItemData", 0x68030007),
                                       PropertyLet<&_Element::PutItemType>(u"ItemType", 0x68030006),
                                       PropertyGet<&_Element::GetItemType>(u"ItemType", 0x68030006),
                                       PropertyGet<&_Element::GetItemData>(u"ItemData", 0x68030007),
                                       PropertyLet<&_Element::PutHandle>(u"Handle", 0x68030005),
                                       PropertyGet<&_Element::GetHandle>(u"Handle", 0x68030005),
                                       PropertyLet<&_Element::PutForeColor>(u"ForeColor", 0x68030004),
                                       PropertyGet<&_Element::GetForeColor>(u"ForeColor", 0x68030004),
                                       PropertyGet<&_Element::GetBorderColor>(u"BorderColor", 0x68030003),
                                       PropertyLet<&_Element::PutCaption>(u"Caption", 0x68030002),
                                       PropertyGet<&_Element::GetCaption>(u"Caption", 0x68030002),
                                       PropertyLet<&_Element::PutBackColor>(u"BackColor", 0x68030001),
                                       PropertyLet<&_Element::PutBorderColor>(u"BorderColor", 0x68030003),
                                       PropertyGet<&_Element::GetBackColor>(u"BackColor", 0x68030001),
                                       PropertyGet<&_Element::GetRectangle>(u"Rectangle", 0x68030000),
                                       PropertyLet<&_Element::PutRectangle>(u"Rectangle", 0x68030000),
                                   });
    return table;
}
