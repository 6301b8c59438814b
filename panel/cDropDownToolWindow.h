#pragma once
// Floats a child control's window on the screen as a tool window owned by a form, beside
// it, and keeps it in step with the owner: hidden while the owner is minimised, brought to
// the top when the mouse moves over the owner, and, in mouse-hide mode, BeforeHide when
// the owner is clicked, moves or changes activation. Destroy puts the window back under
// its home parent. It hears the owner's messages as a client of TarnHook's tScls, reached
// by ProgID at run time.
//
// The drop-down object is not owned: its owner keeps it alive until Destroy. Events go
// to one non-owning sink, which its owner clears before it goes away.
#include "hook/tSubclsInterface.h"
#include "panel/cDropDownToolWindowEvents.h"
#include "platform/host/PictureBox.h"
#include "platform/user/UserDefs.h"

#include <cstdint>
#include <string>

namespace panel {

class cDropDownToolWindow final : public hook::_tSubcls {
public:
    cDropDownToolWindow() = default;
    ~cDropDownToolWindow() override;

    void SetEventSink(cDropDownToolWindowEvents* sink) { m_sink = sink; }

    // Pixels; each side that would pass the work area ends at its edge.
    void Resize(int32_t lNewWidth, int32_t lNewHeight);
    void MouseHide(bool mHide);
    [[nodiscard]] bool isVisible() const;
    [[nodiscard]] HWND hwnd() const;
    [[nodiscard]] host::PictureBox* DropDownObject() const { return m_object; }
    // Attaches the object (destroying an earlier attachment first) and hides it; error 91
    // for no object.
    void Create(host::PictureBox* picThis, HWND p_hWnd);
    void Destroy();
    // x, y in screen pixels when bScreen, else twips in the owner's client area.
    void Show(HWND p_hWnd, int32_t x, int32_t y, bool bScreen);
    [[nodiscard]] std::u16string GetDedugInfo(int32_t msg) const;
    void Zorder();
    void GetPosition();

    // _tSubcls, as the hook calls it.
    [[nodiscard]] const ole::MemberTable& Members() const override;
#define TARN_DECL "hook/tSubclsDecl.h"
#include "platform/ole/decl/Overrides.h"

private:
    void Listen(DISPID method, UINT msg);
    void ListenToOwner(DISPID method);
    void ListenToClicks(DISPID method);

    host::PictureBox* m_object = nullptr;
    HWND m_hHome = 0;
    HWND m_hOwner = 0;
    HWND m_hDropDown = 0;
    bool m_bMouseHide = false;
    ole::Ref<ole::Dispatch> m_scls; // TarnHook.tScls, made on first use
    cDropDownToolWindowEvents* m_sink = nullptr;
};

} // namespace panel
