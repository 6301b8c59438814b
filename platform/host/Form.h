#pragma once
// A form: a top-level window with its caption, border, start position, window state,
// font, colours and menu bar, holding controls. A program derives its forms from it,
// adds controls in the constructor and handles the form's events by overriding:
//
//   class fMain : public host::Form {
//   public:
//       fMain() : Form(u"fMain") { SetCaption(u"Main"); ... }
//       host::Label& lblInfo = Add<host::Label>(u"lblInfo", {60, 60, 1200, 195});
//   protected:
//       void OnLoad() override { ... }
//   };
//
// The window and the controls' windows are made by Load (or the first Show); Unload
// asks QueryUnload and Unload and destroys the windows. The form and its controls stay
// (their properties can be read and set, and a later Load or Show makes the windows
// again); they go with the form object. When the last loaded form goes,
// RunMessageLoop returns.
#include "platform/host/Container.h"
#include "platform/host/HostWindow.h"
#include "platform/host/Menu.h"
#include "platform/host/PropertyBagText.h"
#include "platform/host/StdFont.h"
#include "platform/ole/Types.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class FormBorder : int16_t {
    None = 0,
    FixedSingle = 1,
    Sizable = 2,
    FixedDouble = 3,
    FixedToolWindow = 4,
    SizableToolWindow = 5,
};
// Where a form first shows: where it was put, centred on its owner or on the screen,
// or a step down and right from the forms already loaded.
enum class StartPosition : int16_t { Manual = 0, CentreOwner = 1, CentreScreen = 2, Cascade = 3 };
enum class FormState : int16_t { Normal = 0, Minimised = 1, Maximised = 2 };
// Why QueryUnload is asked: the window's close command, or Unload called by the program.
enum class UnloadReason : int16_t { CloseCommand = 0, Program = 1 };
enum class Modality : int16_t { Modeless = 0, Modal = 1 };

class Form : public HostWindow, public Container {
public:
    explicit Form(std::u16string name = u"Form1");
    ~Form() override;

    [[nodiscard]] const std::u16string& Name() const { return m_name; }

    [[nodiscard]] const std::u16string& Caption() const { return m_caption; }
    void SetCaption(std::u16string caption);
    [[nodiscard]] FormBorder BorderStyle() const { return m_borderStyle; }
    void SetBorderStyle(FormBorder style); // error 380 for a value outside the list
    [[nodiscard]] StartPosition StartUpPosition() const { return m_startUpPosition; }
    void SetStartUpPosition(StartPosition position) { m_startUpPosition = position; }
    [[nodiscard]] FormState WindowState() const;
    void SetWindowState(FormState state); // error 380 for a value outside the list
    [[nodiscard]] bool ShowInTaskbar() const { return m_showInTaskbar; }
    void SetShowInTaskbar(bool show);

    [[nodiscard]] OLE_COLOR BackColor() const { return m_backColor; }
    void SetBackColor(OLE_COLOR color);
    [[nodiscard]] OLE_COLOR ForeColor() const { return m_foreColor; }
    void SetForeColor(OLE_COLOR color) { m_foreColor = color; }
    // The form's own font object; controls added later start with a copy of it.
    [[nodiscard]] ole::Ref<StdFont> Font() const { return m_font; }
    void SetFont(const StdFont& font) { m_font->Assign(font); }

    // The outer window, twips.
    [[nodiscard]] float Left() const;
    [[nodiscard]] float Top() const;
    [[nodiscard]] float Width() const;
    [[nodiscard]] float Height() const;
    void Move(float left, std::optional<float> top = {}, std::optional<float> width = {},
              std::optional<float> height = {});
    // The client area, twips.
    [[nodiscard]] float ScaleWidth() const;
    [[nodiscard]] float ScaleHeight() const;

    // The menu bar: entries added to it are the bar's menus.
    [[nodiscard]] Menu& Menus() { return m_menuBar; }

    // Ambient UserMode for the controls: false makes the form a designer's.
    void SetUserMode(bool userMode) { m_userMode = userMode; }
    [[nodiscard]] bool UserMode() const { return m_userMode; }
    // The saved settings of the form's user controls, one section per control name:
    // a control added later reads its section (ReadProperties) or, without one, starts
    // new (InitProperties). Throws BagTextError for a damaged text.
    void LoadSettings(std::string_view text);
    void SetSettings(std::vector<BagSection> sections) { m_settings = std::move(sections); }
    // Runs WriteProperties of every user control and returns the settings text.
    [[nodiscard]] std::string SaveSettings();
    [[nodiscard]] const PropertyBag* SavedSettingsOf(std::u16string_view controlName) const;

    void Load();
    void Show(Modality modal = Modality::Modeless, Form* owner = nullptr);
    void Hide();
    // QueryUnload and Unload may cancel; true when the form was unloaded.
    bool Unload();
    [[nodiscard]] bool IsLoaded() const { return m_loaded; }
    [[nodiscard]] bool Visible() const;
    void Refresh();

    // The control with the keyboard focus, or null.
    [[nodiscard]] Control* ActiveControl() const;
    // The first control that takes the focus in tab order, or null.
    [[nodiscard]] Control* FirstInTabOrder() const;
    // Tab and Shift+Tab: the next focusable control in tab order after `from`.
    void MoveFocus(Control* from, bool backwards);
    [[nodiscard]] int16_t TakeTabIndex() { return m_nextTabIndex++; }

    [[nodiscard]] HWND ClientHwnd() const override { return Hwnd(); }
    [[nodiscard]] Form* OwnerForm() override { return this; }
    [[nodiscard]] ole::Ref<StdFont> ContainerFont() const override { return m_font; }

    // Forms loaded now, first loaded first.
    [[nodiscard]] static const std::vector<Form*>& LoadedForms();

protected:
    virtual void OnLoad() {}
    virtual void OnResize() {}
    virtual void OnActivate() {}
    virtual void OnDeactivate() {}
    virtual void OnPaint() {}
    virtual void OnQueryUnload(int16_t& /*cancel*/, UnloadReason /*reason*/) {}
    virtual void OnUnload(int16_t& /*cancel*/) {}

    LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;
    void HandleDestroyed() override;

private:
    [[nodiscard]] DWORD Style() const;
    [[nodiscard]] DWORD ExStyle() const;
    bool UnloadWith(UnloadReason reason);
    void TearDown();
    void RebuildMenuBar();
    void PlaceAtStart(Form* owner);
    // On activation the focus goes back to the control that had it, else to the first.
    bool RestoreFocus();

    std::u16string m_name;
    std::u16string m_caption;
    FormBorder m_borderStyle = FormBorder::Sizable;
    StartPosition m_startUpPosition = StartPosition::Manual;
    FormState m_windowState = FormState::Normal;
    bool m_showInTaskbar = true;
    OLE_COLOR m_backColor = 0x8000000F;
    OLE_COLOR m_foreColor = 0x80000012;
    ole::Ref<StdFont> m_font;
    RECT m_rect;
    Menu m_menuBar{u"", u""};
    HMENU m_hmenu = 0;
    bool m_userMode = true;
    std::vector<BagSection> m_settings;
    bool m_loaded = false;
    bool m_shownOnce = false;
    bool m_resized = false;
    int16_t m_nextTabIndex = 0;
    HWND m_lastFocus = 0; // the focused control's window when the form was deactivated
};

// Tab and Shift+Tab on a control of a form: moves the focus on the key down and takes
// the key's character too; false for every other key.
bool TakeFocusKey(Control* from, UINT msg, WPARAM wParam, int16_t shift);

// Runs the message loop until no form is loaded (or WM_QUIT); returns the quit code or 0.
int RunMessageLoop();

} // namespace host
