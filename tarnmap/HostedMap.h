#pragma once
// The region control on a form of the headless screen, made by its ProgID and called by
// its DISPIDs as any late-bound host calls it, so the tool's answers and pictures are the
// control's own.
#include "control/ElementRecord.h"
#include "platform/host/ControlSite.h"
#include "platform/host/Form.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tarnmap {

class HostedMap {
public:
    // A control of that size in pixels (its border off), on a form just large enough whose
    // top-left corner is `at` on the screen.
    explicit HostedMap(SIZE pixels = {64, 64}, POINT at = {0, 0});
    ~HostedMap();
    HostedMap(const HostedMap&) = delete;
    HostedMap& operator=(const HostedMap&) = delete;

    // FileRead of that file: the control's answer.
    [[nodiscard]] bool Read(const std::filesystem::path& file);
    [[nodiscard]] bool Save(const std::filesystem::path& file);
    [[nodiscard]] int32_t Count();

    // The elements as the control holds them, through its data string.
    [[nodiscard]] std::vector<rgn::ElementRecord> Records();
    [[nodiscard]] std::u16string Data();
    void SetData(const std::u16string& data);
    void SetRecords(std::span<const rgn::ElementRecord> records);

    // The control's window as it paints it at that zoom over the picture (none when empty).
    [[nodiscard]] bool Render(double zoom, const std::optional<std::filesystem::path>& picture,
                              const std::string& png, std::string* error);

    // Any member by its DISPID, as a late-bound host calls it.
    ole::Variant Call(DISPID id, uint16_t flags, std::vector<ole::Variant> args = {});
    [[nodiscard]] HWND Window() const { return m_site->hWnd(); }

private:
    std::unique_ptr<host::Form> m_form;
    host::ControlSite* m_site = nullptr;
};

// The headless screen the control draws on, set up once before any HostedMap.
[[nodiscard]] bool UseHeadlessScreen(SIZE screen);

} // namespace tarnmap
