#pragma once
// _TRGN, the region control's interface: its members in the order of the interface
// slots, and __TRGN, the typed sink of its events. One member table describes both.
#include "control/TRGNTypes.h"
#include "model/ElementsInterface.h"
#include "model/PlgType.h"
#include "platform/host/StdFont.h"
#include "platform/host/StdPicture.h"
#include "platform/host/UserControl.h"
#include "platform/ole/EventSource.h"

#include <cstdint>
#include <string>

// The events a host receives; every parameter is by reference.
class __TRGN : public ole::Object {
public:
    virtual void OnContour(int32_t& ElmIndex, int32_t& X, int32_t& Y) = 0;
    // 1-4 the Add entries, 5 Delete, 6 Copy, 7 Paste, 8 Edit Mode, 9 Save.
    virtual void InsideMenuClick(int16_t& Index) = 0;
    virtual void SelectedChange(int32_t& OldIndex, int32_t& NewIndex) = 0;
    virtual void ActiveChange(int32_t& OldIndex, int32_t& NewIndex) = 0;
    virtual void Leave(int32_t& ElmIndex) = 0;
    virtual void ChangeSmth(ole::Variant& Value, int32_t& Index) = 0;
    virtual void StartDrag(int32_t& ElmIndex) = 0;
    virtual void EndDrag(int32_t& ElmIndex) = 0;
    virtual void MouseDown(int16_t& Button, int16_t& Shift, float& X, float& Y, int32_t& lActiveElement) = 0;
    virtual void MouseMove(int16_t& Button, int16_t& Shift, float& X, float& Y, int32_t& lActiveElement) = 0;
    virtual void MouseUp(int16_t& Button, int16_t& Shift, float& X, float& Y, int32_t& lActiveElement) = 0;
};

// Method parameters are by reference unless a member takes them by value; property
// setters take their value by value.
class _TRGN : public host::UserControl {
public:
    [[nodiscard]] virtual ole::Ref<_clElements> GetElements() const = 0;
    virtual void PutRefElements(ole::Ref<_clElements> value) = 0;
    [[nodiscard]] virtual bool GetEnabled() const = 0;
    virtual void PutEnabled(bool value) = 0;
    [[nodiscard]] virtual bool GetRedraw() const = 0;
    virtual void PutRedraw(bool value) = 0;
    virtual void PutScrollBarStyle(ECGScrollBarStyles value) = 0;
    [[nodiscard]] virtual ECGScrollBarStyles GetScrollBarStyle() const = 0;
    virtual void PutRefBackgroundPicture(ole::Ref<host::StdPicture> value) = 0;
    [[nodiscard]] virtual ole::Ref<host::StdPicture> GetBackgroundPicture() const = 0;
    [[nodiscard]] virtual int32_t GetBackgroundPictureHeight() const = 0;
    virtual void PutBackgroundPictureHeight(int32_t value) = 0;
    [[nodiscard]] virtual int32_t GetBackgroundPictureWidth() const = 0;
    virtual void PutBackgroundPictureWidth(int32_t value) = 0;
    [[nodiscard]] virtual OLE_COLOR GetBackColor() const = 0;
    virtual void PutBackColor(OLE_COLOR value) = 0;
    virtual bool BringToFront(int32_t& ElmIndex) = 0;
    [[nodiscard]] virtual OLE_COLOR GetForeColor() const = 0;
    virtual void PutForeColor(OLE_COLOR value) = 0;
    [[nodiscard]] virtual ole::Ref<host::StdFont> GetFont() const = 0;
    virtual void PutRefFont(ole::Ref<host::StdFont> value) = 0;
    virtual void Draw(bool& bRebuild, bool& bRefresh, bool& bSelect) = 0;
    [[nodiscard]] virtual ECGBorderStyle GetBorderStyle() const = 0;
    virtual void PutBorderStyle(ECGBorderStyle value) = 0;
    [[nodiscard]] virtual int32_t GetElementsCount() const = 0;
    [[nodiscard]] virtual std::u16string GetFileName() const = 0;
    virtual void PutFileName(const std::u16string& value) = 0;
    virtual bool FileRead(std::u16string& sFileName) = 0;
    virtual bool FileSave(std::u16string& sFileName) = 0;
    virtual ole::Variant GetPLGData(std::u16string& sData) = 0;
    virtual ole::Variant RefreshView(int32_t& lHDC) = 0;
    [[nodiscard]] virtual int32_t GetSelectedElement() const = 0;
    virtual bool SelectElement(int32_t ElmIndex, bool& bRepaint) = 0;
    virtual ole::Variant SetPLGData(std::u16string sData) = 0;
    virtual int32_t AddLine(int32_t l, bool& bVertical, bool& bRefresh) = 0;
    [[nodiscard]] virtual double GetZoomFactor() const = 0;
    virtual void PutZoomFactor(double value) = 0;
    [[nodiscard]] virtual bool GetEditMode() const = 0;
    virtual void PutEditMode(bool value) = 0;
    virtual ole::Variant RedrawPicture() = 0;
    virtual ole::Variant Repaint(bool& bSelect) = 0;
    virtual bool DeleteElement(int32_t ElmIndex) = 0;
    virtual bool AddElement(PLG_TYPE& eType, std::u16string& eCaption, int32_t& eItemData,
                            OLE_COLOR& eBackColor, OLE_COLOR& eForeColor, OLE_COLOR& eBorderColor,
                            ole::Variant& Data, std::u16string& eKey) = 0;
    [[nodiscard]] virtual bool GetEnableEdit() const = 0;
    virtual void PutEnableEdit(bool value) = 0;
    [[nodiscard]] virtual bool GetShowToolForm() const = 0;
    virtual void PutShowToolForm(bool value) = 0;
    virtual bool EnsureVisible(int32_t& ElmIndex, bool& bAnimation) = 0;
    [[nodiscard]] virtual bool GetSelectionBox() const = 0;
    virtual void PutSelectionBox(bool value) = 0;
    [[nodiscard]] virtual uint8_t GetGuideDistance() const = 0;
    virtual void PutGuideDistance(uint8_t value) = 0;
    virtual ole::Variant AddGrid(int32_t& StepX, int32_t& StepY) = 0;
    virtual ole::Variant ClearGrid() = 0;
    [[nodiscard]] virtual bool GetGridLinesMove() const = 0;
    virtual void PutGridLinesMove(bool value) = 0;
    virtual bool RedrawElement(int32_t& ElmIndex) = 0;
    [[nodiscard]] virtual int32_t GetActiveElement() const = 0;
    virtual void PutActiveElement(int32_t value) = 0;
    virtual int32_t GetActiveWidth() = 0;
    virtual int32_t GetActiveHeight() = 0;
    virtual ole::Variant ElementMove(int32_t& ElmIndex, int16_t& StepX, int16_t& StepY) = 0;
    virtual ole::Variant ElementResize(int32_t& ElmIndex, int16_t& Step, eDirection& Direction, bool& bRedraw,
                                       bool& bJust) = 0;
    virtual bool AddDot(int32_t& ElmIndex, int32_t X, int32_t Y) = 0;
    [[nodiscard]] virtual bool GetFindDotForAdd() const = 0;
    virtual void PutFindDotForAdd(bool value) = 0;
    virtual bool GetScrollValues(int32_t& lHorizontal, int32_t& lVertical) = 0;
    [[nodiscard]] virtual bool GetFindDotForRemove() const = 0;
    virtual void PutFindDotForRemove(bool value) = 0;

    [[nodiscard]] static const ole::MemberTable& Table();
    [[nodiscard]] const ole::MemberTable& Members() const override { return Table(); }
};

// The dispatch identifiers a host calls by.
enum TRGNDispId : DISPID {
    kDispElements = 0x4003001D,
    kDispEnabled = 0x68030012,
    kDispRedraw = 0x68030011,
    kDispScrollBarStyle = 0x68030010,
    kDispBackgroundPicture = 0x6803000F,
    kDispBackgroundPictureHeight = 0x6803000E,
    kDispBackgroundPictureWidth = 0x6803000D,
    kDispBackColor = DISPID(0xFFFFFE0B),
    kDispBringToFront = 0x60030013,
    kDispForeColor = DISPID(0xFFFFFDFF),
    kDispFont = DISPID(0xFFFFFE00),
    kDispDraw = 0x60030015,
    kDispBorderStyle = DISPID(0xFFFFFE08),
    kDispElementsCount = 0x6803000C,
    kDispFileName = 0x6803000B,
    kDispFileRead = 0x60030021,
    kDispFileSave = 0x60030022,
    kDispGetPLGData = 0x60030023,
    kDispRefreshView = 0x60030024,
    kDispSelectedElement = 0x6803000A,
    kDispSelectElement = 0x60030025,
    kDispSetPLGData = 0x60030026,
    kDispAddLine = 0x6003002D,
    kDispZoomFactor = 0x68030009,
    kDispEditMode = 0x68030008,
    kDispRedrawPicture = 0x6003003A,
    kDispRepaint = 0x60030040,
    kDispDeleteElement = 0x60030042,
    kDispAddElement = 0x60030043,
    kDispEnableEdit = 0x68030007,
    kDispShowToolForm = 0x68030006,
    kDispEnsureVisible = 0x6003004A,
    kDispSelectionBox = 0x68030005,
    kDispGuideDistance = 0x68030004,
    kDispAddGrid = 0x6003004D,
    kDispClearGrid = 0x6003004E,
    kDispGridLinesMove = 0x68030003,
    kDispRedrawElement = 0x60030050,
    kDispActiveElement = 0x68030002,
    kDispGetActiveWidth = 0x60030051,
    kDispGetActiveHeight = 0x60030052,
    kDispElementMove = 0x60030053,
    kDispElementResize = 0x60030054,
    kDispAddDot = 0x60030056,
    kDispFindDotForAdd = 0x68030001,
    kDispGetScrollValues = 0x6003005A,
    kDispFindDotForRemove = 0x68030000,
};

enum TRGNEventId : DISPID {
    kEvOnContour = 1,
    kEvInsideMenuClick = 2,
    kEvSelectedChange = 3,
    kEvActiveChange = 4,
    kEvLeave = 5,
    kEvChangeSmth = 6,
    kEvStartDrag = 7,
    kEvEndDrag = 8,
    kEvMouseDown = 9,
    kEvMouseMove = 10,
    kEvMouseUp = 11,
};
