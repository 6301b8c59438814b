#pragma once
// The demo's one form: a region control TRGN1 made by ProgID, a hidden picture box that
// holds the map's background picture, and the menu "Demo" that switches editing, adds
// elements, swaps the map file and steps through the elements. The form reaches the
// control only through its dispatch identifiers and the extender's Left, Top and Move.
#include "demo/DemoLog.h"
#include "demo/EventSink.h"
#include "demo/LateBound.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"
#include "platform/host/Menu.h"
#include "platform/host/PictureBox.h"

#include <array>
#include <optional>
#include <string>

namespace demo {

class fDemo final : public host::Form {
public:
    // Error 53 or 481 when the background picture next to the program cannot be read,
    // 429 when the region control's library is missing.
    explicit fDemo(const DemoLog& log);
    ~fDemo() override;

    [[nodiscard]] host::ControlSite& Control() const { return *TRGN1; }

protected:
    void OnLoad() override;
    void OnResize() override;
    void OnUnload(int16_t& cancel) override;

private:
    void BuildMenu();
    void m_edit_Click();
    void m_add_Click(int16_t index);
    void m_open_Click();
    void m_show_Click(int16_t index);
    void m_exit_Click();
    // Reads a map, shows it at zoom 2 over the background picture.
    void ShowMap(const std::u16string& fileName);
    [[nodiscard]] std::u16string ElementCaption(int32_t index) const;
    void ShowCaption(std::u16string caption);
    [[nodiscard]] const LateBound& Trgn() const { return *m_trgn; }

    const DemoLog& m_log;
    host::PictureBox* picBackground = nullptr;
    host::ControlSite* TRGN1 = nullptr;
    host::Menu* m_edit = nullptr;
    std::array<host::Menu*, 5> m_add{}; // 1 ... 4
    std::optional<LateBound> m_trgn;    // while the form is loaded
    ole::Ref<EventSink> m_sink;
    uint32_t m_cookie = 0;
};

} // namespace demo
