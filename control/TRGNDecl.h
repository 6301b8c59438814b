// _TRGN, the region control's interface, in slot order, and its events (__TRGN). One
// declaration feeds the typed interface, the member table and TRGNIds; see
// platform/ole/decl/Lines.h. No include guard.

/// The region map control: elements over a background picture, zoomed, scrolled, selected and edited.

/// The element collection.
/// Raises 387 on a set: the collection cannot be replaced.
TARN_GET(ole::Ref<_clElements>, Elements, 0x4003001D)
TARN_SET(ole::Ref<_clElements>, Elements, 0x4003001D)
/// Kept with the form's settings; nothing else reads it.
TARN_GET(bool, Enabled, 0x68030012)
TARN_LET(bool, Enabled, 0x68030012)
/// While False, drawing is held back; True draws again.
TARN_GET(bool, Redraw, 0x68030011)
TARN_LET(bool, Redraw, 0x68030011)
/// The look of the scroll bars.
TARN_LET(ECGScrollBarStyles, ScrollBarStyle, 0x68030010)
TARN_GET(ECGScrollBarStyles, ScrollBarStyle, 0x68030010)
/// The picture drawn at its natural size under the elements.
TARN_SET(ole::Ref<host::StdPicture>, BackgroundPicture, 0x6803000F)
TARN_GET(ole::Ref<host::StdPicture>, BackgroundPicture, 0x6803000F)
/// Height of the background picture in pixels.
TARN_GET(int32_t, BackgroundPictureHeight, 0x6803000E)
TARN_LET(int32_t, BackgroundPictureHeight, 0x6803000E)
/// Width of the background picture in pixels.
TARN_GET(int32_t, BackgroundPictureWidth, 0x6803000D)
TARN_LET(int32_t, BackgroundPictureWidth, 0x6803000D)
/// Colour of the surface around the picture.
TARN_GET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
TARN_LET(OLE_COLOR, BackColor, DISPID(0xFFFFFE0B))
/// Puts the element on top of the stacking order; False for an index out of range.
TARN_METHOD(bool, BringToFront, 0x60030013, (TARN_PARAM(int32_t&, ElmIndex)))
/// Colour of the surface's text.
TARN_GET(OLE_COLOR, ForeColor, DISPID(0xFFFFFDFF))
TARN_LET(OLE_COLOR, ForeColor, DISPID(0xFFFFFDFF))
/// The captions' font.
/// Raises 380 when set to Nothing.
TARN_GET(ole::Ref<host::StdFont>, Font, DISPID(0xFFFFFE00))
TARN_SET(ole::Ref<host::StdFont>, Font, DISPID(0xFFFFFE00))
/// Paints the map again, rebuilding the regions first when bRebuild, showing it when bRefresh and the selection marks when bSelect.
TARN_METHOD(void, Draw, 0x60030015,
            (TARN_OPT(bool&, bRebuild, false), TARN_OPT(bool&, bRefresh, false),
             TARN_OPT(bool&, bSelect, true)))
/// The window border: none or sunken.
TARN_GET(ECGBorderStyle, BorderStyle, DISPID(0xFFFFFE08))
TARN_LET(ECGBorderStyle, BorderStyle, DISPID(0xFFFFFE08))
/// Number of elements.
TARN_GET(int32_t, ElementsCount, 0x6803000C)
/// Default file of FileRead and FileSave; setting a name enables the menu's Save.
TARN_GET(std::u16string, FileName, 0x6803000B)
TARN_LET(const std::u16string&, FileName, 0x6803000B)
/// Replaces every element with those of the map file (sFileName, or FileName written back); True when read without a pending error.
TARN_METHOD(bool, FileRead, 0x60030021, (TARN_OPT(std::u16string&, sFileName, u"")))
/// Writes every element to the map file, one line each; True when written.
TARN_METHOD(bool, FileSave, 0x60030022, (TARN_OPT(std::u16string&, sFileName, u"")))
/// Writes every element into sData as one data string.
TARN_METHOD(ole::Variant, GetPLGData, 0x60030023, (TARN_PARAM(std::u16string&, sData)))
/// Copies the current view into the device context lHDC.
TARN_METHOD(ole::Variant, RefreshView, 0x60030024, (TARN_PARAM(int32_t&, lHDC)))
/// Index of the selected element, 0 for none.
TARN_GET(int32_t, SelectedElement, 0x6803000A)
/// Selects the element (0 clears), raising SelectedChange; False when the index is out of range.
TARN_METHOD(bool, SelectElement, 0x60030025,
            (TARN_PARAM(int32_t, ElmIndex), TARN_OPT(bool&, bRepaint, false)))
/// Replaces every element with those of a data string.
/// Raises 9 for a string without a record marker, the empty string included.
TARN_METHOD(ole::Variant, SetPLGData, 0x60030026, (TARN_PARAM(std::u16string, sData)))
/// Adds a vertical or horizontal guide line at l map pixels; gives its number.
TARN_METHOD(int32_t, AddLine, 0x6003002D,
            (TARN_PARAM(int32_t, l), TARN_PARAM(bool&, bVertical), TARN_OPT(bool&, bRefresh, true)))
/// Map zoom: rebuilds every element's region and redraws.
/// Raises 11 for a zoom of 0.
TARN_GET(double, ZoomFactor, 0x68030009)
TARN_LET(double, ZoomFactor, 0x68030009)
/// Editing gestures and grips are on.
TARN_GET(bool, EditMode, 0x68030008)
TARN_LET(bool, EditMode, 0x68030008)
/// Rebuilds the picture layer and paints the map again.
TARN_METHOD(ole::Variant, RedrawPicture, 0x6003003A, ())
/// Shows the map again from its layers, with the selection marks when bSelect.
TARN_METHOD(ole::Variant, Repaint, 0x60030040, (TARN_OPT(bool&, bSelect, true)))
/// Removes the element and its region; False for an index out of range.
TARN_METHOD(bool, DeleteElement, 0x60030042, (TARN_PARAM(int32_t, ElmIndex)))
/// Appends an element of the kind at its default place (or at the points in Data) and selects it; False when it is not added.
/// Raises 457 when eKey is already in use.
TARN_METHOD(bool, AddElement, 0x60030043,
            (TARN_PARAM(PLG_TYPE&, eType), TARN_PARAM(std::u16string&, eCaption),
             TARN_PARAM(int32_t&, eItemData), TARN_PARAM(OLE_COLOR&, eBackColor),
             TARN_PARAM(OLE_COLOR&, eForeColor), TARN_PARAM(OLE_COLOR&, eBorderColor),
             TARN_OPT(ole::Variant&, Data), TARN_OPT(std::u16string&, eKey, u"")))
/// The user may switch editing on from the context menu and save.
TARN_GET(bool, EnableEdit, 0x68030007)
TARN_LET(bool, EnableEdit, 0x68030007)
/// Shows or hides the Tools window.
TARN_GET(bool, ShowToolForm, 0x68030006)
TARN_LET(bool, ShowToolForm, 0x68030006)
/// Scrolls the element into view, smoothly when bAnimation; False for an index out of range.
TARN_METHOD(bool, EnsureVisible, 0x6003004A,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_OPT(bool&, bAnimation, true)))
/// Selection marks as a box (True) or as grips on the outline.
TARN_GET(bool, SelectionBox, 0x68030005)
TARN_LET(bool, SelectionBox, 0x68030005)
/// Snapping distance to guide lines in pixels.
TARN_GET(uint8_t, GuideDistance, 0x68030004)
TARN_LET(uint8_t, GuideDistance, 0x68030004)
/// Adds guide lines every StepX and StepY map pixels over the picture.
TARN_METHOD(ole::Variant, AddGrid, 0x6003004D, (TARN_PARAM(int32_t&, StepX), TARN_PARAM(int32_t&, StepY)))
/// Removes every guide line.
TARN_METHOD(ole::Variant, ClearGrid, 0x6003004E, ())
/// Guide lines may be dragged.
TARN_GET(bool, GridLinesMove, 0x68030003)
TARN_LET(bool, GridLinesMove, 0x68030003)
/// Paints one element again; False for an index out of range.
TARN_METHOD(bool, RedrawElement, 0x60030050, (TARN_PARAM(int32_t&, ElmIndex)))
/// A number kept with the settings.
/// Raises 382 on a let at run time, 387 in design mode.
TARN_GET(int32_t, ActiveElement, 0x68030002)
TARN_LET(int32_t, ActiveElement, 0x68030002)
/// Width of the selected element.
/// Raises 438: not available yet.
TARN_METHOD(int32_t, GetActiveWidth, 0x60030051, ())
/// Height of the selected element.
/// Raises 438: not available yet.
TARN_METHOD(int32_t, GetActiveHeight, 0x60030052, ())
/// Moves the element by StepX, StepY pixels.
/// Raises 438: not available yet.
TARN_METHOD(ole::Variant, ElementMove, 0x60030053,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int16_t&, StepX), TARN_PARAM(int16_t&, StepY)))
/// Resizes the element by Step pixels in Direction.
/// Raises 438: not available yet.
TARN_METHOD(ole::Variant, ElementResize, 0x60030054,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int16_t&, Step), TARN_PARAM(eDirection&, Direction),
             TARN_OPT(bool&, bRedraw, true), TARN_OPT(bool&, bJust, false)))
/// Inserts a point at X, Y into the element's outline.
/// Raises 438: not available yet.
TARN_METHOD(bool, AddDot, 0x60030056,
            (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int32_t, X), TARN_PARAM(int32_t, Y)))
/// A click on an outline inserts a point there.
TARN_GET(bool, FindDotForAdd, 0x68030001)
TARN_LET(bool, FindDotForAdd, 0x68030001)
/// Writes the scroll position into lHorizontal and lVertical; False without scroll bars.
TARN_METHOD(bool, GetScrollValues, 0x6003005A,
            (TARN_PARAM(int32_t&, lHorizontal), TARN_PARAM(int32_t&, lVertical)))
/// A click on a point removes it.
TARN_GET(bool, FindDotForRemove, 0x68030000)
TARN_LET(bool, FindDotForRemove, 0x68030000)
/// Takes back the last edit of the map; False when there is none or it cannot be taken back.
TARN_METHOD(bool, Undo, 0x60040001, ())
/// Makes again the last edit taken back; False when there is none or it cannot be made.
TARN_METHOD(bool, Redo, 0x60040002, ())
/// There is an edit to take back.
TARN_GET(bool, CanUndo, 0x60040003)
/// There is an edit taken back to make again.
TARN_GET(bool, CanRedo, 0x60040004)
/// Forgets every edit to take back or make again.
TARN_METHOD(ole::Variant, ClearUndo, 0x60040005, ())
/// How many edits can be taken back (100 unless set); 0 keeps none.
/// Raises 380 for a negative number.
TARN_GET(int32_t, UndoLimit, 0x60040006)
TARN_LET(int32_t, UndoLimit, 0x60040006)
/// The elements whose region holds the map point X, Y at the current zoom, front-most first, as an array of Longs; empty when none.
/// Raises 6 when the point at the zoom lies beyond the Long range.
TARN_METHOD(ole::Variant, ElementsAt, 0x60040010, (TARN_PARAM(int32_t, X), TARN_PARAM(int32_t, Y)))

/// The pointer is on the element's outline at X, Y.
TARN_EVENT(OnContour, 1, (TARN_PARAM(int32_t&, ElmIndex), TARN_PARAM(int32_t&, X), TARN_PARAM(int32_t&, Y)))
// 1-4 the Add entries, 5 Delete, 6 Copy, 7 Paste, 8 Edit Mode, 9 Save.
/// A context menu entry was chosen.
TARN_EVENT(InsideMenuClick, 2, (TARN_PARAM(int16_t&, Index)))
/// The selection moves from OldIndex to NewIndex.
TARN_EVENT(SelectedChange, 3, (TARN_PARAM(int32_t&, OldIndex), TARN_PARAM(int32_t&, NewIndex)))
/// The element under the pointer changes from OldIndex to NewIndex.
TARN_EVENT(ActiveChange, 4, (TARN_PARAM(int32_t&, OldIndex), TARN_PARAM(int32_t&, NewIndex)))
/// The pointer leaves the element.
TARN_EVENT(Leave, 5, (TARN_PARAM(int32_t&, ElmIndex)))
/// An edit changed the element: Value is what changed.
TARN_EVENT(ChangeSmth, 6, (TARN_PARAM(ole::Variant&, Value), TARN_PARAM(int32_t&, Index)))
/// A drag of the element starts.
TARN_EVENT(StartDrag, 7, (TARN_PARAM(int32_t&, ElmIndex)))
/// A drag of the element ends.
TARN_EVENT(EndDrag, 8, (TARN_PARAM(int32_t&, ElmIndex)))
/// A mouse button went down over the control, with the element under it.
TARN_EVENT(MouseDown, 9,
           (TARN_PARAM(int16_t&, Button), TARN_PARAM(int16_t&, Shift), TARN_PARAM(float&, X),
            TARN_PARAM(float&, Y), TARN_PARAM(int32_t&, lActiveElement)))
/// The mouse moved over the control, with the element under it.
TARN_EVENT(MouseMove, 10,
           (TARN_PARAM(int16_t&, Button), TARN_PARAM(int16_t&, Shift), TARN_PARAM(float&, X),
            TARN_PARAM(float&, Y), TARN_PARAM(int32_t&, lActiveElement)))
/// A mouse button went up over the control, with the element under it.
TARN_EVENT(MouseUp, 11,
           (TARN_PARAM(int16_t&, Button), TARN_PARAM(int16_t&, Shift), TARN_PARAM(float&, X),
            TARN_PARAM(float&, Y), TARN_PARAM(int32_t&, lActiveElement)))
