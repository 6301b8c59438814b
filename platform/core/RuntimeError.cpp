/*
 * Turns an error number into a thrown exception that carries its text. Raise builds a RuntimeError
 * and throws it, and the constructor asks StandardMessage for the wording when the caller passed
 * none.
 */
#include "platform/core/RuntimeError.h"

#include "platform/core/CodePage.h"

namespace core {

std::u16string_view StandardMessage(int32_t number) {
    switch (number) {
    case kErrInvalidCall: return u"Invalid procedure call or argument";
    case kErrOverflow: return u"Overflow";
    case kErrSubscript: return u"Subscript out of range";
    case kErrDivisionByZero: return u"Division by zero";
    case kErrTypeMismatch: return u"Type mismatch";
    case kErrObjectNotSet: return u"Object variable or With block variable not set";
    case kErrInvalidPropertyValue: return u"Invalid property value";
    case kErrSetNotAtRunTime: return u"Property can't be set at run time";
    case kErrReadOnly: return u"Property is read-only";
    case kErrSetNotPermitted: return u"Property set not permitted";
    case kErrObjectRequired: return u"Object required";
    case kErrNotSupported: return u"Object doesn't support this property or method";
    case kErrArgumentNotOptional: return u"Argument not optional";
    case kErrDuplicateKey: return u"This key is already associated with an element of this collection";
    // An unlisted number gives an empty view, which leaves description empty, so what() is just
    // "run-time error " and the number.
    default: return {};
    }
}

RuntimeError::RuntimeError(int32_t number_, std::u16string source_, std::u16string description_)
    : number(number_), source(std::move(source_)), description(std::move(description_)) {
    // The fallback has to come before m_what is composed: number 6 with no description becomes
    // "run-time error 6: Overflow". The text is built once, so changing the public fields later
    // does not alter what().
    if (description.empty()) description = StandardMessage(number);
    m_what = "run-time error " + std::to_string(number);
    if (!description.empty()) m_what += ": " + WideToUtf8(description);
}

void Raise(int32_t number, std::u16string source, std::u16string description) {
    throw RuntimeError(number, std::move(source), std::move(description));
}

} // namespace core
