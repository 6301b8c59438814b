#pragma once
// Numbered run-time errors of the automation runtime. Inside C++ they travel as
// exceptions; the automation boundary turns them into an exception result.
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

namespace core {

// The standard numbers used by this system.
enum ErrorNumber : int32_t {
    kErrInvalidCall = 5,
    kErrOverflow = 6,
    kErrSubscript = 9,
    kErrDivisionByZero = 11,
    kErrTypeMismatch = 13,
    kErrObjectNotSet = 91,
    kErrInvalidPropertyValue = 380,
    kErrSetNotAtRunTime = 382,
    kErrReadOnly = 383,
    kErrSetNotPermitted = 387,
    kErrObjectRequired = 424,
    kErrNotSupported = 438,
    kErrArgumentNotOptional = 449,
    kErrDuplicateKey = 457,
};

class RuntimeError : public std::exception {
public:
    RuntimeError(int32_t number, std::u16string source = {}, std::u16string description = {});

    int32_t number;
    std::u16string source;
    std::u16string description; // the standard message when none was given

    const char* what() const noexcept override { return m_what.c_str(); }

private:
    std::string m_what;
};

// The runtime's own message for a standard number ("Overflow", ...); empty if unknown.
std::u16string_view StandardMessage(int32_t number);

[[noreturn]] void Raise(int32_t number, std::u16string source = {}, std::u16string description = {});

// "Skip the failing step and go on": each step runs; a numbered error it raises
// becomes the pending error (the latest one wins) and the next step runs anyway.
class ResumeNext {
public:
    template <class Step> bool Run(Step&& step) {
        try {
            step();
            return true;
        } catch (const RuntimeError& e) {
            m_pending = e;
            m_hasPending = true;
            return false;
        }
    }
    bool HasPending() const { return m_hasPending; }
    const RuntimeError& Pending() const { return m_pending; }
    void Clear() { m_hasPending = false; }

private:
    RuntimeError m_pending{0};
    bool m_hasPending = false;
};

} // namespace core
