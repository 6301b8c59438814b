#pragma once
// Every automation interface is declared once, in a file of its own (control/TRGNDecl.h,
// hook/tTimerDecl.h ...): one line per slot in slot order, then the events.
//   TARN_GET(R, Name, dispid[, (params)])   property get:  R GetName(params) const
//   TARN_LET(T, Name, dispid[, value])      property let:  void PutName(T)
//   TARN_SET(T, Name, dispid[, value])      property set:  void PutRefName(T), by reference
//   TARN_METHOD(R, Name, dispid, (params))  method:        R Name(params)
//   TARN_EVENT(Name, dispid, (params))      event:         void Name(params) of the typed sink
// A parameter is TARN_PARAM(T, name) or TARN_OPT(T, name[, default]); a non-const
// reference T is by reference. value is the name late-bound callers see for the value
// of a let or set (none when left out). Each line of a property carries its DISPID, so
// that every line reads whole; the ids expansion proves that they agree.
//
// The file has no include guard: a site defines TARN_DECL as its path and includes one
// of the expansions next to this header, which undefines every line macro when done:
//   Virtuals.h   the typed interface's pure virtual members
//   Overrides.h  their declarations in the implementing class
//   Members.h    plain member declarations, for a class with no typed interface apart
//                from itself
//   Sink.h       the typed event sink's pure virtual members
//   Table.h      the member table's members and events, where Self names the
//                interface class and Sink its event sink
//   Ids.h        the body of an ids struct: the DISPID constants and the lists of slots
//                and events, which need none of the interface's C++ types

// (a, b) -> a, b
#define TARN_UNWRAP(...) __VA_ARGS__
// (a, b) -> , a, b and () -> nothing: a parameter list appended to other arguments.
#define TARN_SPLICE(...) __VA_OPT__(, ) __VA_ARGS__
#define TARN_NAME(Name) u"" #Name
