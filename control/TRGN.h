#pragma once
// TRGN, the region control: a user control that holds a map of elements, keeps their
// regions at the current zoom, reads and writes maps as files and data strings, and
// persists its settings in the host's property bag. The member functions are grouped
// by subsystem: the interface and life cycle here (TRGN.cpp, TRGNPersistence.cpp),
// elements and regions (TRGNElements.cpp), maps (TRGNFiles.cpp), the context menu
// (TRGNMenu.cpp); drawing and scrolling in render/; selection, hover, the pointer, the
// keys and move and resize by command in edit/; the Tools window follows in its own folder.
#include "control/ElementRecord.h"
#include "control/MapRecord.h"
#include "control/MenuState.h"
#include "control/PersistedProperties.h"
#include "control/TRGNInterface.h"
#include "control/TRGNState.h"
#include "edit/CommandRules.h"
#include "edit/GestureRules.h"
#include "edit/GuideRules.h"
#include "edit/UndoStep.h"
#include "model/ElementWatcher.h"
#include "edit/WheelRules.h"
#include "platform/host/Menu.h"
#include "platform/host/PictureBox.h"
#include "render/ViewMapping.h"
#include "render/cScrollBarsEvents.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class TRGN final : public _TRGN, private rgn::cScrollBarsEvents, private ElementWatcher {
public:
    // The size the control has when it is placed anew, twips.
    static constexpr float kDefaultWidth = 3495;
    static constexpr float kDefaultHeight = 1395;

    TRGN();
    ~TRGN() override;

    [[nodiscard]] ole::EventSourceBase* Events() override { return &m_events; }
    [[nodiscard]] ole::EventSource<__TRGN>& Sinks() { return m_events; }

    // The stacking order, top first (what the pointer hit test walks).
    [[nodiscard]] std::vector<int32_t> DrawOrder() const {
        const std::span<const int32_t> order = m_store.Order.TopToBottom();
        return {order.begin(), order.end()};
    }
    // The regions of the selected element's grips, which the control owns.
    [[nodiscard]] const std::vector<HRGN>& GripRegions() const { return m_select.GripRegions; }
    // The outline kept from drawing or removing a hover frame, which the control owns; 0 none.
    [[nodiscard]] HRGN KeptHoverOutline() const { return m_select.HoverOutline.Kept(); }
    // The picture pixel at the view's top-left corner, where view pixels start.
    [[nodiscard]] POINTAPI ViewOrigin() const { return {m_layers.m_lOriginX, m_layers.m_lOriginY}; }
    // The context menu m_pop, its entries named as in the form.
    [[nodiscard]] host::Menu& ContextMenu() { return m_pop; }

    // _TRGN.
#define TARN_DECL "control/TRGNDecl.h"
#include "platform/ole/decl/Overrides.h"

protected:
    void Initialize() override;
    void InitProperties() override;
    void ReadProperties(host::PropertyBag& bag) override;
    void WriteProperties(host::PropertyBag& bag) override;
    void Terminate() override;
    void Resize() override;
    void Paint() override;
    void MouseDown(int16_t Button, int16_t Shift, float X, float Y) override;
    void MouseMove(int16_t Button, int16_t Shift, float X, float Y) override;
    void MouseUp(int16_t Button, int16_t Shift, float X, float Y) override;
    void KeyDown(int16_t& KeyCode, int16_t Shift) override;
    void KeyUp(int16_t& KeyCode, int16_t Shift) override;
    bool MouseWheel(int16_t Delta, bool Tilted, int16_t Button, int16_t Shift, float X, float Y) override;

private:
    // Elements and regions (TRGNElements.cpp).
    [[nodiscard]] HRGN BuildElementRegion(PLG_TYPE kind, std::span<const POINTAPI> points,
                                          double zoom = 1) const;
    [[nodiscard]] int32_t CreateElement(PLG_TYPE kind, const std::u16string& caption, int32_t itemData,
                                        OLE_COLOR backColor, OLE_COLOR foreColor, OLE_COLOR borderColor,
                                        const ole::Variant& points, const std::u16string& key);
    // Appends the element with its region at zoom 1 and leaves DrawOrder to the caller;
    // false when it needs a region that cannot be made (it then holds 0).
    bool AppendElement(rgn::ElementRecord record, const std::u16string& key);
    void RebuildRegions();
    // The element's region anew from its points at the current zoom, in the handle it has
    // unless another element holds that handle too (handleTaken): it then gets a new one.
    void RebuildRegion(_Element& element, bool handleTaken = false);
    void ClearElements();
    // ClearElements for a map read anew: nothing stays selected, hovered or copied.
    void ClearMap();
    void FreeGripRegions();
    [[nodiscard]] ole::Ref<_Element> ElementAt(int32_t index) const;
    void ClearWindowSurface();

    // Maps (TRGNFiles.cpp).
    // Calls visit with the fields of every element in index order.
    void VisitRecords(const std::function<void(const rgn::RecordFields&)>& visit) const;
    // Reads a map through read, which hands every element to the callback it is given; each
    // gets its region at zoom 1 and the last ends on top. False when the last one's region
    // cannot be made.
    bool AppendElements(const std::function<void(const rgn::RecordSink& add)>& read);
    // The name a file method uses, or nullopt when there is none.
    [[nodiscard]] std::optional<std::u16string> ResolveFileName(std::u16string& sFileName) const;

    // Selection and hover (edit/TRGNSelection.cpp).
    void SetSelected(int32_t OldIndex, int32_t NewIndex);
    // The element under a picture pixel, the first in DrawOrder whose region holds it; 0 for none.
    [[nodiscard]] int32_t ElementAtPoint(POINTAPI picture) const;
    // The hit index, made again first when the regions or DrawOrder changed since.
    [[nodiscard]] const rgn::HitIndex& Hits() const;
    // The hover step of a move; X, Y in twips as the move came, px, py in picture pixels.
    void TrackHover(int16_t Button, int16_t Shift, float X, float Y, int32_t px, int32_t py);
    // The selected element's marks on the window, as far as its clip lets them; the grips'
    // squares in grip order.
    std::vector<RECT> DrawMarks() const;
    // SelectElement after its repaint: the selection, its marks and grips.
    void MarkSelection(int32_t ElmIndex);
    // An element's outline in view pixels, owned by the caller.
    [[nodiscard]] HRGN ViewOutline(int32_t ElmIndex) const;
    // What ViewOutline(ElmIndex) is made from: the hover frame keeps the outline for it.
    [[nodiscard]] rgn::OutlineKey ViewOutlineKey(int32_t ElmIndex) const;
    // ViewOutline(ElmIndex) as the hover frame keeps it, owned by the control.
    [[nodiscard]] HRGN HoverOutlineOf(int32_t ElmIndex);
    void DrawHoverFrame(int32_t ElmIndex);
    // The window within the element's outline back to what a full repaint shows there.
    void RemoveHoverFrame(int32_t ElmIndex);

    // The Tools window (tools/TRGNTools.cpp).
    void RefreshToolWindow(bool bSelected);
    void OpenToolWindow();
    void CloseToolWindow();
    void fTool_Msg(int16_t& Index, ole::Variant& Value);
    void AddElementByTool(PLG_TYPE kind);
    void FitElementSide(int32_t size, eDirection direction);

    // The pointer (edit/TRGNPointer.cpp): the press, move and release handlers.
    [[nodiscard]] rgn::ViewMapping PointerMapping() const;
    void PressLeft(const rgn::PressPlan& plan);
    // The editing gestures' turn at a move, in order; true when one takes it.
    bool EditGestureTakesMove(int16_t Button, float X, float Y, POINTAPI picture);
    void PanTo(POINTAPI view);
    // After an error in a press or release: out of inverting mode, no gesture under way.
    void AbandonGesture();

    // Element and grip drags (edit/TRGNDrag.cpp); px, py picture pixels.
    bool TrackGrip(int16_t Button, int32_t px, int32_t py);
    void DragBoxGrip(POINTAPI view);
    void DragPointGrip(POINTAPI view, int32_t upper);
    bool BeginElementDrag(int32_t px, int32_t py);
    void DragElement(int32_t px, int32_t py);
    bool EndElementDrag();
    [[nodiscard]] rgn::BoxSnap SnapBoxToGuides() const;
    bool FitPolygonToBox(std::vector<POINTAPI>& points) const;
    // The release of a grip: the step is DropGrip, StoreBox or StorePoint.
    void ReleaseGrip(rgn::ReleaseStep step);
    void DropGripDrag();

    // The wheel (edit/TRGNWheel.cpp): view pixels of the pointer, not rounded.
    [[nodiscard]] bool PointerOverWindow(double viewX, double viewY) const;
    void ZoomAbout(double viewX, double viewY, int32_t notches);
    // One zoom that brings the map point `map` (map pixels) to `view`.
    void ZoomStep(rgn::PointD map, rgn::PointD view, int32_t notches);

    // Vertex editing (edit/TRGNVertex.cpp); a, b map pixels, k a zero-based point index.
    bool InsertPolygonDot(int32_t ElmIndex, int32_t a, int32_t b);
    bool RemoveDot(int32_t ElmIndex, int32_t k);
    [[nodiscard]] bool IsOnContour(int32_t px, int32_t py) const;
    void ToggleDotMarker(POINTAPI point, int32_t radius);
    // The new-point marker's turn at a move; true when it takes the move.
    bool TrackDotMarker(int16_t Button, float X, float Y, POINTAPI picture);
    // Takes the new-point marker off the window when it shows.
    void HideDotMarker();

    // Guide-line drags (edit/TRGNGuides.cpp).
    [[nodiscard]] rgn::GuideView GuideViewOf() const;
    [[nodiscard]] rgn::GuideLineFrame GuideFrame() const;
    // Line `number` (1-based); error 9 for none.
    [[nodiscard]] rgn::GuideLine& GuideAt(int32_t number);
    bool TrackGuideLine(int16_t Button, int32_t px, int32_t py);
    void LiftGuideLine();
    void StoreGuideLine();

    // Move and resize by command, and the keys (edit/TRGNMoveResize.cpp, TRGNKeys.cpp).
    // The inverting preview of a resize is RubberRegion, framed on the window.
    void MoveResizePreview(POINTAPI topLeft, POINTAPI bottomRight);
    void FrameRubberRegion();
    void DiscardRubberRegion();
    void StartResizePreview();
    void EndResizePreview();

    // Undo and redo (edit/TRGNUndo.cpp). A step gathers every change between the first
    // OpenStep and the last CloseStep; an element's own setters open one of their own when
    // none is open.
    class StepScope {
    public:
        explicit StepScope(TRGN& control) : m_control(control) {}
        ~StepScope() { m_control.CloseStep(); }
        StepScope(const StepScope&) = delete;
        StepScope& operator=(const StepScope&) = delete;

    private:
        TRGN& m_control;
    };
    // Open for the scope's life; a key merges the step with the one before it when both
    // carry it and nothing came between.
    [[nodiscard]] StepScope RecordStep(std::optional<rgn::MergeKey> key = std::nullopt);
    // A run of key presses on the selected element that undoes as one step.
    [[nodiscard]] std::optional<rgn::MergeKey> KeyRunOf(rgn::KeyRun run) const;
    void OpenStep(std::optional<rgn::MergeKey> key = std::nullopt);
    void CloseStep() noexcept;
    // The pointer's press opens the gesture's step and its release closes it.
    void BeginGestureStep();
    [[nodiscard]] StepScope EndGestureStep();
    void ElementChanging(_Element& element) override;
    void ElementChanged(_Element& element) override;
    // The structural changes of the collection, as they happen; NoteInserted after the
    // element is in, NoteRemoving before it goes.
    void NoteInserted(const ole::Ref<_Element>& element, const std::u16string& key);
    void NoteRemoving(int32_t ElmIndex);
    void NoteOrderChanging();
    void ForgetHistory();
    void RebaseOpenStep();
    void RecordOpenStep();
    // Brings the elements to the step's "after" (forward) or "before" state; false, with
    // nothing changed, when the collection no longer fits the step or a region cannot be
    // made. ShowAppliedStep then draws the map and selects `selection`.
    bool ApplyStep(const rgn::UndoStep& step, bool forward);
    bool ApplyChange(const rgn::ElementChange& change, bool forward);
    [[nodiscard]] bool RegionsCanBeMade(const rgn::UndoStep& step, bool forward) const;
    // shownIndex: the selection as the host last heard of it.
    void ShowAppliedStep(const ole::Ref<_Element>& selection, int32_t shownIndex);
    [[nodiscard]] ole::Ref<_Element> RefAt(int32_t index) const;
    [[nodiscard]] int32_t IndexOf(const ole::Ref<_Element>& element) const;

    // The context menu (TRGNMenu.cpp).
    void BuildPopupMenu();
    void UpdateMenuState();
    [[nodiscard]] host::Menu& MenuItem(rgn::MenuEntry entry) const;
    void AddFromMenu(int16_t Index);
    void RunMenuCommand(rgn::MenuCommand command);
    void PasteCopiedElement();

    // Persistence (TRGNPersistence.cpp).
    struct SettingAccess {
        ole::Variant (*read)(const TRGN&);
        void (*apply)(TRGN&, const ole::Variant&);
    };
    [[nodiscard]] static const SettingAccess& AccessOf(rgn::ControlProperty id);

    void ApplyBorderStyle(ECGBorderStyle value);

    // Drawing (render/TRGNDraw.cpp, TRGNPaint.cpp, TRGNOverlay.cpp).
    void RebuildPictureLayer(ole::Ref<host::StdPicture> picture);
    void PaintLayer(const RECT* area);
    // The elements onto hdc in index order, all or those meeting area (clipped to it);
    // the boxes of the regions painted, in that order.
    std::vector<RECT> PaintElements(HDC hdc, const RECT* area);

    // Repainting after one edit (render/TRGNRepaint.cpp). Each falls back to RedrawPicture
    // when the layers are not in step with the elements.
    // Element ElmIndex was added or changed: its region is rebuilt at the zoom and the
    // area it was and is painted in is repainted. previews: view pixels of gesture marks
    // on the window that go with the edit.
    // False when it redrew the map whole.
    bool RedrawChangedElement(int32_t ElmIndex, const RECT& previews = {});
    // An element painted within `painted` was deleted (nullopt: not known where).
    void RedrawDeletedArea(std::optional<RECT> painted, const RECT& marks);
    [[nodiscard]] bool LayersInStep(int32_t count) const;
    [[nodiscard]] RECT WindowMarksExtent(int32_t ElmIndex) const;
    [[nodiscard]] RECT GesturePreviews() const;
    void RepaintArea(const RECT& area, const RECT& marks);
    void SelectAfterEdit(int32_t ElmIndex);
    void PresentAndMark(HRGN area, int32_t ElmIndex);
    // The margins that centre a map smaller than the control, in its outer size.
    [[nodiscard]] POINTAPI CentringMargins() const;
    // Draw(False, False, True) when the control runs in a host at run time.
    void RedrawAtRunTime();
    void CreateSurface();
    void DestroySurface();
    void MakeSurfaceFont();
    // hDC 0 is the window's DC m_hDC, written back.
    void BeginXorDraw(HDC& hDC);
    void EndXorDraw(HDC& hDC);
    void DrawGuideLines(HDC hDC);
    void DrawGuideLine(HDC hDC, const rgn::GuideLine& line) const;

    // Scrolling (render/TRGNScroll.cpp). The bars exist only in a host at run time.
    void CreateScrollBars();
    void DropScrollBars();
    [[nodiscard]] rgn::cScrollBars& ScrollBars() const;
    void UpdateViewport();
    void Scroll(int32_t bar) override;
    void Change(int32_t bar) override;
    // A region's bounding box in view pixels.
    bool GetViewBox(HRGN hRgn, RECT& Box) const;

    // The picture layer: hidden, keeps what is drawn on it, takes the picture's size.
    host::PictureBox& picImage = Add<host::PictureBox>(u"picImage", {0, 0, 450, 450});
    rgn::ElementStore m_store;
    rgn::Selection m_select;
    rgn::GestureState m_gesture;
    rgn::WheelState m_wheel;
    rgn::Settings m_props;
    rgn::DrawingLayers m_layers;
    rgn::XorDrawState m_xor;
    rgn::GuideLineStore m_guides;
    rgn::Viewport m_view;
    rgn::ToolLink m_tool;
    rgn::UndoState m_undo;
    host::Menu m_pop{u"m_pop", u"mPop"};
    std::array<host::Menu*, rgn::kMenuEntryCount> m_menuItems{};
    ole::EventSource<__TRGN> m_events{Table()};
};
