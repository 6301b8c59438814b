#pragma once
// Reads records (map file lines, data string records) one after the other with the
// reader's error rule: a step that fails is skipped and reading goes on.
#include "control/ElementRecord.h"
#include "platform/core/RuntimeError.h"

#include <optional>
#include <string_view>

namespace rgn {

class MapRecordReader {
public:
    // The element of one record; nullopt for a blank record, which is skipped and leaves
    // the error state as it was. A failure before the rectangle step of the first
    // record is not skipped: it is raised to the caller.
    [[nodiscard]] std::optional<ElementRecord> Read(std::u16string_view text);
    // The same for a line in the ANSI code page; when the code page keeps ASCII the line
    // is read in place and only its caption is widened.
    [[nodiscard]] std::optional<ElementRecord> ReadAnsi(std::string_view line);

    // A failure skipped at or after the rectangle step of the latest record, where the
    // error state is reset: what makes reading a whole file report failure.
    [[nodiscard]] bool HasPendingError() const { return m_steps.HasPending(); }
    [[nodiscard]] const core::RuntimeError& PendingError() const { return m_steps.Pending(); }

private:
    template <class Char> std::optional<ElementRecord> ReadText(std::basic_string_view<Char> text);

    core::ResumeNext m_steps;
    bool m_first = true;
    // The values the previous record left; a step that fails keeps them. The points are
    // not among them: every record starts a new list.
    ElementRecord m_values;
};

} // namespace rgn
