#pragma once
// fData, the control's floating "Tools" window: a status area (the element under the
// mouse, the selected element, the zoom) and five sections that close to their title,
// "Colors", "Data", "Position", "Commands" and "Options". It edits nothing itself: every
// action of the user becomes Msg(Index, Value), which the control carries out.
#include "hook/TimerTickSink.h"
#include "platform/host/CheckBox.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/Frame.h"
#include "platform/host/Image.h"
#include "platform/host/Label.h"
#include "platform/host/PictureBox.h"
#include "platform/host/TextBox.h"
#include "platform/ole/Variant.h"

#include <array>
#include <functional>
#include <map>

class TSpin;
class TRPano;

namespace tools {

inline constexpr int kSections = 5;
// The first command label's index; a title's is 1000 + its section.
inline constexpr int16_t kFirstCommand = 300;
inline constexpr int16_t kFirstTitle = 1000;

class fData : public host::Form {
public:
    fData();
    ~fData() override;

    // Every action of the user: a command code and its argument.
    std::function<void(int16_t& Index, ole::Variant& Value)> Msg;

    // hide: the section goes entirely; otherwise it closes to its title or opens again.
    void ShowItem(int16_t i, bool hide);
    // The sections follow each other without gaps and the window ends 30 twips below the last.
    void AdjustCntrPos();

    std::array<host::Label*, 3> lbl1{};
    std::array<host::Label*, 2> lbl2{};
    std::array<host::Label*, 2> lbl3{};
    std::map<int16_t, host::Label*> lbl4; // colour labels 0-2, commands 300-311, titles 1000-1004
    std::array<host::Label*, 4> lbl5{};
    std::array<host::Frame*, kSections> fr1{};
    std::array<host::Image*, kSections> imgS1{};
    std::array<host::Image*, 2> imgS{}; // the open and the closed icon, hidden
    std::array<host::PictureBox*, 3> pic1{};
    std::array<host::TextBox*, 2> txt1{};
    std::array<host::CheckBox*, 3> Check1{};
    host::PictureBox* picColor = nullptr;
    host::ControlSite* TSpin1 = nullptr;
    std::array<host::ControlSite*, 4> TSpin2{};
    host::ControlSite* TPano1 = nullptr;

    // The highlighted command or title label: 0 at start, -1 after a highlight ended.
    [[nodiscard]] int16_t HotLabel() const { return m_iHotLabel; }

    [[nodiscard]] TSpin& Spin1() const;
    [[nodiscard]] TSpin& Spin2(int i) const;
    [[nodiscard]] TRPano& Pano() const;

protected:
    void OnLoad() override;
    void OnUnload(int16_t& cancel) override;

private:
    void Send(int16_t index, ole::Variant value);
    void AddStatus();
    void AddColors();
    void AddData();
    void AddPosition();
    void AddCommands();
    void AddOptions();
    void ConnectSpins();
    void BuildPalette();
    void TextConfirmed(int i);
    void CommandClicked(int16_t i);
    void SectionClicked(int16_t i);
    void ColorBoxClicked(int i);
    void PaletteMouse(int16_t button, float x, float y, bool release);
    [[nodiscard]] int32_t SelectedIndex() const;
    // Label hover: a move over label i highlights it; the timer ends the highlight once
    // the pointer has left the label's screen area.
    void LabelHovered(int16_t i);
    void m_tm_ThatTime();
    void SetTimerInterval(int32_t interval);
    void ReleaseTimer();
    host::Label& AddLabel(host::Container& where, std::u16string name, const host::TwipsRect& rect,
                          std::u16string caption, bool bold = false);
    std::vector<uint32_t> m_cookies;
    OLE_COLOR m_colorBefore = 0; // the picked box's colour when the palette dropped down
    int16_t m_iHotLabel = 0;
    RECT m_rcHotLabel{};
    ole::Ref<ole::Dispatch> m_tm; // TarnHook.tTimer while a label is highlighted
    ole::Ref<hook::TimerTickSink> m_tmSink;
    uint32_t m_tmCookie = 0;
};

} // namespace tools
