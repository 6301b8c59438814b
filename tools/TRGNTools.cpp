// The control's side of the Tools window: opening and closing it, writing the selected
// and the hovered element into it, and carrying out the commands it sends.
#include "control/TRGN.h"
#include "platform/core/NumberText.h"
#include "platform/core/Rounding.h"
#include "platform/core/RuntimeError.h"
#include "spin/TSpin.h"
#include "tools/fData.h"

namespace {

// std::to_string yields nothing but ASCII digits and a leading minus, so widening char by char
// gives the same text in UTF-16.
std::u16string Decimal(int32_t value) {
    const std::string text = std::to_string(value);
    return {text.begin(), text.end()};
}

} // namespace

bool TRGN::GetShowToolForm() const {
    return m_tool.ShowToolForm;
}

void TRGN::PutShowToolForm(bool value) {
    // The flag is stored before a window is opened because RefreshToolWindow returns at once while
    // it is false; set later, the refresh that ends OpenToolWindow would leave the new window
    // unfilled.
    m_tool.ShowToolForm = value;
    UpdateMenuState();
    if (!value) {
        CloseToolWindow();
        return;
    }
    // One window at a time, the one connected to the control.
    if (m_tool.fTool) return;
    OpenToolWindow();
}

void TRGN::OpenToolWindow() {
    // Drops the window that message 0 parked here; its unload has returned by now, so it can be
    // destroyed.
    m_tool.closed = nullptr;
    core::ResumeNext steps;
    auto window = std::make_shared<tools::fData>();
    m_tool.fTool = window;
    // The handler keeps a bare pointer to the control, so Msg must be cleared or the window gone
    // before the control dies.
    window->Msg = [this](int16_t& Index, ole::Variant& Value) { fTool_Msg(Index, Value); };
    steps.Run([&] { window->Load(); });
    const bool editing = m_props.EditMode && m_props.EnableEdit;
    for (host::Frame* frame : window->fr1)
        frame->SetEnabled(editing);
    for (auto& [index, label] : window->lbl4)
        label->SetForeColor(editing ? window->ForeColor() : OLE_COLOR(0x80000011));
    // Sections 3 and 4, Commands and Options, get height 0 when editing is off. This has to come
    // before AdjustCntrPos, which reads the frame heights to restack the sections and size the
    // window.
    if (!editing) {
        window->ShowItem(3, true);
        window->ShowItem(4, true);
    }
    window->AdjustCntrPos();
    // The ticks are set before Show: a check box's Click handler sends only while the window is
    // visible, so loading the current settings cannot come back as commands 201 and 202.
    window->Check1[1]->SetValue(m_props.SelectionBox ? host::CheckState::Checked : host::CheckState::Unchecked);
    window->Check1[2]->SetValue(m_props.GridLinesMove ? host::CheckState::Checked : host::CheckState::Unchecked);
    steps.Run([&] { window->Show(host::Modality::Modeless, OwnerForm()); });
    RefreshToolWindow(true);
}

void TRGN::CloseToolWindow() {
    // Moving the pointer out leaves m_tool.fTool null before the unload starts, so code running
    // meanwhile finds no open window, while the local pointer keeps the object alive until Unload
    // returns.
    std::shared_ptr<tools::fData> window = std::move(m_tool.fTool);
    if (!window) return;
    // Its unload sends 0, which would close it a second time.
    window->Msg = nullptr;
    window->Unload();
}

void TRGN::RefreshToolWindow(bool bSelected) {
    if (!m_tool.ShowToolForm || !m_tool.fTool) return;
    tools::fData& w = *m_tool.fTool;
    try {
        w.Spin1().PutValue(core::RoundToInt32(m_props.ZoomFactor * 100));
        if (!bSelected) {
            const int32_t hover = m_select.HoverElement;
            w.lbl2[1]->SetCaption(hover < 1 ? u"n.a." : ElementAt(hover)->GetCaption());
            w.lbl2[1]->Tag = hover < 1 ? u"" : Decimal(hover);
            return;
        }
        const int32_t selected = m_select.SelectedElement;
        const bool any = selected >= 1;
        // The border box and its label appear only with an element selected. Otherwise the two
        // remaining boxes show the control's own fore and back colours, and picking a colour there
        // sends 99 or 98.
        w.pic1[2]->SetVisible(any);
        w.lbl4[2]->SetVisible(any);
        if (!any) {
            w.lbl2[0]->SetCaption(u"n.a.");
            w.lbl2[0]->Tag.clear();
            for (host::TextBox* box : w.txt1) {
                box->SetText(u"");
                box->Tag.clear();
            }
            for (int i = 0; i < 4; ++i)
                w.Spin2(i).PutValue(0);
            w.pic1[0]->SetBackColor(m_props.ForeColor);
            w.pic1[1]->SetBackColor(m_props.BackColor);
            return;
        }
        const ole::Ref<_Element> element = ElementAt(selected);
        w.lbl2[0]->SetCaption(element->GetCaption());
        // The index is kept as digits in the Tag, where fData::SelectedIndex reads it back to
        // choose between messages for the element and for the control. An empty Tag counts as no
        // selection.
        w.lbl2[0]->Tag = Decimal(selected);
        w.txt1[0]->SetText(element->GetCaption());
        // A Tag equal to the text marks the box as unedited, so TextConfirmed sends nothing until
        // the user types something different.
        w.txt1[0]->Tag = element->GetCaption();
        w.txt1[1]->SetText(Decimal(element->GetItemData()));
        w.txt1[1]->Tag = Decimal(element->GetItemData());
        RECT box{};
        GetViewBox(element->GetHandle(), box);
        const double zoom = m_props.ZoomFactor;
        // View coordinates become unzoomed ones by adding the layer origin and dividing by the
        // zoom: origin 30, box.Left 70 and zoom 2 give 50. Widths and heights need no origin, so
        // 120 at zoom 2 gives 60. The four boxes run Left, Width, Top, Height.
        w.Spin2(0).PutValue(core::RoundToInt32((m_layers.m_lOriginX + box.Left) / zoom));
        w.Spin2(1).PutValue(core::RoundToInt32((box.Right - box.Left) / zoom));
        w.Spin2(2).PutValue(core::RoundToInt32((m_layers.m_lOriginY + box.Top) / zoom));
        w.Spin2(3).PutValue(core::RoundToInt32((box.Bottom - box.Top) / zoom));
        w.pic1[0]->SetBackColor(element->GetForeColor());
        w.pic1[1]->SetBackColor(element->GetBackColor());
        w.pic1[2]->SetBackColor(element->GetBorderColor());
    } catch (const core::RuntimeError&) {
        // The status is shown as far as it could be.
    }
}

void TRGN::AddElementByTool(PLG_TYPE kind) {
    // The caption number is one past the current count, so with four elements the new one is
    // called "Element 5".
    const std::u16string caption = u"Element " + Decimal(m_store.ElementsCount + 1);
    if (CreateElement(kind, caption, 0, m_props.BackColor, m_props.ForeColor, m_props.ForeColor, ole::Variant(),
                      u"") < 1)
        return;
    // Relies on CreateElement having added the element at the end, so that the updated count is
    // its index.
    RedrawChangedElement(m_store.ElementsCount);
}

void TRGN::FitElementSide(int32_t size, eDirection direction) {
    int32_t selected = m_select.SelectedElement;
    RECT box{};
    GetViewBox(ElementAt(selected)->GetHandle(), box);
    const int32_t now = direction == eRight ? box.Right - box.Left : box.Bottom - box.Top;
    // A side that already has this size is not resized; the picture is only redrawn.
    if (now == size) {
        RedrawPicture();
        return;
    }
    // Here the step holds the full target size and just is true, whereas messages 501 and 503 pass
    // a difference with just false.
    int16_t step = core::RoundToInt16(size);
    bool redraw = true, just = true;
    ElementResize(selected, step, direction, redraw, just);
}

void TRGN::fTool_Msg(int16_t& Index, ole::Variant& Value) {
    const StepScope step = RecordStep();
    try {
        // Covers the spin boxes' messages: 400 to 403 when a value is committed, 500 to 503 while
        // it is being stepped. 500 and 502 have no case below, so Left and Top act only on commit,
        // while Width and Height also follow each step.
        const bool positional = Index >= 400 && Index <= 503;
        // A position or size with nothing selected, or a data text that is no whole
        // number, is dropped; the window shows the element's values again.
        if (positional && m_select.SelectedElement < 1) {
            RefreshToolWindow(true);
            return;
        }
        int32_t selected = m_select.SelectedElement;
        switch (Index) {
        case 0:
            // The window is unloading itself; it goes after its unload has returned.
            m_tool.closed = std::move(m_tool.fTool);
            // m_tool.fTool is already null here, so CloseToolWindow returns early and this call
            // just clears the flag and updates the menu.
            PutShowToolForm(false);
            break;
        // The window sends a percentage, so 125 becomes a factor of 1.25.
        case 50: PutZoomFactor(Value.ToInt16() / 100.0); RedrawPicture(); break;
        case 61:
            ElementAt(selected)->PutCaption(Value.ToString());
            RedrawChangedElement(selected);
            break;
        case 62:
            // The text is converted before the setter runs, so a text that fails to convert leaves
            // the element's data untouched and ends in the catch below.
            ElementAt(selected)->PutItemData(core::StrictInteger(Value.ToString()));
            RedrawChangedElement(selected);
            break;
        case 98:
        // 98 and 99 set the control's own colours and are sent when no element is selected; 100 to
        // 102 are their counterparts for the selected element.
        case 99: {
            if (Index == 98) PutBackColor(OLE_COLOR(Value.ToInt32()));
            else PutForeColor(OLE_COLOR(Value.ToInt32()));
            bool rebuild = false, refresh = true, select = true;
            Draw(rebuild, refresh, select);
            break;
        }
        case 100:
            ElementAt(selected)->PutForeColor(OLE_COLOR(Value.ToInt32()));
            RedrawChangedElement(selected);
            break;
        case 101:
            ElementAt(selected)->PutBackColor(OLE_COLOR(Value.ToInt32()));
            RedrawChangedElement(selected);
            break;
        case 102:
            ElementAt(selected)->PutBorderColor(OLE_COLOR(Value.ToInt32()));
            RedrawChangedElement(selected);
            break;
        case 200: m_tool.AnimateScroll = Value.ToBool(); break;
        case 201: PutSelectionBox(Value.ToBool()); break;
        case 202: m_props.GridLinesMove = Value.ToBool(); break;
        case 300:
        case 301: {
            bool vertical = Index == 301, refresh = true;
            AddLine(5, vertical, refresh);
            break;
        }
        case 302: PutFindDotForAdd(true); break;
        case 303: PutFindDotForRemove(true); break;
        case 304: AddElementByTool(plgNormal); break;
        case 305: AddElementByTool(plgElliptic); break;
        case 306: AddElementByTool(plgRectangle); break;
        case 307: AddElementByTool(plgRoundRectangle); break;
        case 308: {
            int32_t step = 10, same = 10;
            AddGrid(step, same);
            break;
        }
        case 309: ClearGrid(); break;
        case 310: {
            std::u16string name;
            FileRead(name);
            PutZoomFactor(m_props.ZoomFactor);
            RebuildPictureLayer(m_layers.m_picBackground);
            break;
        }
        case 311: {
            std::u16string name;
            FileSave(name);
            break;
        }
        case 400:
        case 402: {
            // The value is the difference from the spin box's old value, not the position: Left
            // going from 50 to 53 arrives as 3.
            int16_t step = Value.ToInt16(), none = 0;
            if (Index == 400) ElementMove(selected, none, step);
            else ElementMove(selected, step, none);
            break;
        }
        // The size is read from the spin box itself because the message carries only the
        // difference, and FitElementSide needs the whole size.
        case 401: FitElementSide(m_tool.fTool->Spin2(1).GetValue(), eRight); break;
        case 403: FitElementSide(m_tool.fTool->Spin2(3).GetValue(), eDown); break;
        case 501:
        case 503: {
            int16_t step = Value.ToInt16();
            eDirection direction = Index == 501 ? eRight : eDown;
            bool redraw = false, just = false;
            ElementResize(selected, step, direction, redraw, just);
            break;
        }
        default: break;
        }
    } catch (const core::RuntimeError&) {
        // A command that cannot be carried out changes nothing and fails nothing.
        RefreshToolWindow(true);
    }
}
