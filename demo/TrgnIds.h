#pragma once
// The members of the region control, its elements and its extender that the demo
// calls, by dispatch identifier, with the names its call log shows.
#include "platform/host/ControlSite.h"
#include "platform/ole/Types.h"

namespace demo {

struct MemberId {
    DISPID id;
    const char16_t* name;
};

inline constexpr MemberId kFileName{0x6803000B, u"FileName"};
inline constexpr MemberId kFileRead{0x60030021, u"FileRead"};
inline constexpr MemberId kZoomFactor{0x68030009, u"ZoomFactor"};
inline constexpr MemberId kBackgroundPicture{0x6803000F, u"BackgroundPicture"};
inline constexpr MemberId kShowToolForm{0x68030006, u"ShowToolForm"};
inline constexpr MemberId kEnableEdit{0x68030007, u"EnableEdit"};
inline constexpr MemberId kEditMode{0x68030008, u"EditMode"};
inline constexpr MemberId kAddElement{0x60030043, u"AddElement"};
inline constexpr MemberId kElementsCount{0x6803000C, u"ElementsCount"};
inline constexpr MemberId kSelectElement{0x60030025, u"SelectElement"};
inline constexpr MemberId kElements{0x4003001D, u"Elements"};
inline constexpr MemberId kEnsureVisible{0x6003004A, u"EnsureVisible"};

// The element collection's default member and an element's caption.
inline constexpr MemberId kElementsItem{DISPID_VALUE, u"Item"};
inline constexpr MemberId kElementCaption{0x68030002, u"Caption"};

// The container's members of the control's extender.
inline constexpr MemberId kLeft{host::kDispExtLeft, u"Left"};
inline constexpr MemberId kTop{host::kDispExtTop, u"Top"};
inline constexpr MemberId kMove{host::kDispExtMove, u"Move"};

} // namespace demo
