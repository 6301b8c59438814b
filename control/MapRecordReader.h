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

    // A failure skipped at or after the rectangle step of the latest record, where the
    // error state is reset: what makes reading a whole file report failure.
    [[nodiscard]] bool HasPendingError() const { return m_steps.HasPending(); }
    [[nodiscard]] const core::RuntimeError& PendingError() const { return m_steps.Pending(); }

private:
    core::ResumeNext m_steps;
    bool m_first = true;
    // The values the previous record left; a step that fails keeps them.
    ElementRecord m_values;
};

} // namespace rgn
