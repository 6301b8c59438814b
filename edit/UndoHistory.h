#pragma once
// The undo and redo stacks: at most Limit() steps to undo (0 keeps none), a new step
// clears what could be redone, and a step carrying the same merge key as the one just
// recorded joins it, so a run of key presses on one element is undone at once. Undo and
// redo only move a step between the stacks once the caller has applied it.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace rgn {

// What may merge: the same kind of change to the same target.
struct MergeKey {
    int32_t kind = 0;
    const void* target = nullptr;
    friend bool operator==(const MergeKey&, const MergeKey&) = default;
};

// Step needs void Absorb(Step&& later): the two become one step.
template <class Step> class UndoHistory {
public:
    static constexpr int32_t kDefaultLimit = 100;

    [[nodiscard]] int32_t Limit() const { return m_limit; }
    // The oldest steps go first when fewer fit.
    void SetLimit(int32_t limit) {
        m_limit = limit;
        while (int32_t(m_undo.size()) > m_limit)
            m_undo.pop_front();
        // Undo and redo steps together stay within the limit.
        const size_t redoRoom = size_t(m_limit) - m_undo.size();
        if (m_redo.size() > redoRoom) m_redo.erase(m_redo.begin(), m_redo.end() - ptrdiff_t(redoRoom));
        if (m_undo.empty()) m_mergeable = false;
    }

    [[nodiscard]] bool CanUndo() const { return !m_undo.empty(); }
    [[nodiscard]] bool CanRedo() const { return !m_redo.empty(); }

    void Record(Step step, std::optional<MergeKey> key = std::nullopt) {
        m_redo.clear();
        if (m_limit == 0) return;
        if (key && m_mergeable && m_lastKey == key) {
            m_undo.back().Absorb(std::move(step));
            return;
        }
        m_undo.push_back(std::move(step));
        if (int32_t(m_undo.size()) > m_limit) m_undo.pop_front();
        m_lastKey = key;
        m_mergeable = key.has_value();
    }

    // The step an undo or a redo applies next; nullptr for none.
    [[nodiscard]] const Step* NextUndo() const { return m_undo.empty() ? nullptr : &m_undo.back(); }
    [[nodiscard]] const Step* NextRedo() const { return m_redo.empty() ? nullptr : &m_redo.back(); }
    // The next step was applied.
    void Undone() {
        m_redo.push_back(std::move(m_undo.back()));
        m_undo.pop_back();
        m_mergeable = false;
    }
    void Redone() {
        m_undo.push_back(std::move(m_redo.back()));
        m_redo.pop_back();
        m_mergeable = false;
    }

    void Clear() {
        m_undo.clear();
        m_redo.clear();
        m_mergeable = false;
    }

private:
    int32_t m_limit = kDefaultLimit;
    std::deque<Step> m_undo;  // oldest first
    std::vector<Step> m_redo; // the next redo last
    std::optional<MergeKey> m_lastKey;
    bool m_mergeable = false; // the last step recorded is still on top, untouched
};

} // namespace rgn
