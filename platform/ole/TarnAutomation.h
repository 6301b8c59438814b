/* The plain C entry point of the automation runtime, for other languages and outside
 * programs: create objects by ProgID, find members by name, invoke them by DISPID with
 * variant arguments, read the error of a failed call, receive events, enumerate.
 *
 * Ownership: a TarnObject* is one counted reference (TarnRelease it once). A TarnVariant
 * owns what it holds: its string, its array and its object reference; TarnVariantClear
 * frees them. Every variant the library writes (results, by-reference write-backs, event
 * arguments, enumerated items) is cleared by it before it is written, so start variants
 * with TarnVariantInit. Strings are UTF-8. Every function is safe to call with NULL
 * pointers and reports failure through its result instead.
 */
#ifndef TARN_AUTOMATION_H
#define TARN_AUTOMATION_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef int32_t TarnResult; /* an HRESULT: 0 success, 1 no more items, negative failure */
typedef struct TarnObject TarnObject;
typedef struct TarnArray TarnArray;

enum TarnVarType {
    TARN_VT_EMPTY = 0,
    TARN_VT_NULL = 1,
    TARN_VT_I2 = 2,
    TARN_VT_I4 = 3,
    TARN_VT_R4 = 4,
    TARN_VT_R8 = 5,
    TARN_VT_STRING = 8,
    TARN_VT_OBJECT = 9,
    TARN_VT_MISSING = 10, /* an optional argument not given */
    TARN_VT_BOOL = 11,    /* boolVal: -1 True, 0 False */
    TARN_VT_UI1 = 17,
    TARN_VT_RECT = 36,
    TARN_VT_ARRAY = 0x2000,
    TARN_VT_BYREF = 0x4000 /* ref points at a variant of the caller, who keeps owning it */
};

enum TarnInvokeKind {
    TARN_METHOD = 1,
    TARN_PROPERTYGET = 2,
    TARN_PROPERTYPUT = 4,   /* let: the value is the last argument */
    TARN_PROPERTYPUTREF = 8 /* set: an object reference as the last argument */
};

typedef struct TarnPoint {
    int32_t X, Y;
} TarnPoint;

typedef struct TarnRect {
    int32_t Left, Top, Right, Bottom;
} TarnRect;

typedef struct TarnVariant {
    uint16_t type;
    union {
        int16_t boolVal;
        uint8_t bVal;
        int16_t iVal;
        int32_t lVal;
        float fltVal;
        double dblVal;
        struct {
            char* utf8; /* made by TarnVariantSetString; NUL-terminated */
            uint32_t length;
        } str;
        TarnObject* obj; /* NULL is Nothing */
        TarnRect rect;
        TarnArray* array;
        struct TarnVariant* ref;
    } u;
} TarnVariant;

void TarnVariantInit(TarnVariant* v);
void TarnVariantClear(TarnVariant* v);
/* length in bytes, or -1 for a NUL-terminated text. */
TarnResult TarnVariantSetString(TarnVariant* v, const char* utf8, int32_t length);
/* Takes a reference of its own to obj. */
void TarnVariantSetObject(TarnVariant* v, TarnObject* obj);
/* The variant takes the array over. */
void TarnVariantSetArray(TarnVariant* v, TarnArray* array);

/* One-dimensional arrays with a lower bound, of points or of variants (all empty at first). */
TarnArray* TarnArrayNewPoints(int32_t lowerBound, const TarnPoint* points, uint32_t count);
TarnArray* TarnArrayNewVariants(int32_t lowerBound, uint32_t count);
void TarnArrayFree(TarnArray* array); /* only for an array no variant holds */
/* Any out pointer may be NULL. */
TarnResult TarnArrayInfo(const TarnArray* array, int32_t* holdsPoints, int32_t* lowerBound, uint32_t* count);
/* Copies up to capacity points; the result is the number of points the array holds, or -1. */
int32_t TarnArrayGetPoints(const TarnArray* array, TarnPoint* out, uint32_t capacity);
TarnResult TarnArrayGetVariant(const TarnArray* array, int32_t index, TarnVariant* out);
TarnResult TarnArraySetVariant(TarnArray* array, int32_t index, const TarnVariant* value);

TarnResult TarnCreateObject(const char* progId, TarnObject** out);
void TarnAddRef(TarnObject* obj);
void TarnRelease(TarnObject* obj);
TarnResult TarnGetIDOfName(TarnObject* obj, const char* name, int32_t* dispid);
/* args in declaration order, the first parameter first; result may be NULL. */
TarnResult TarnInvoke(TarnObject* obj, int32_t dispid, uint16_t kind, TarnVariant* args, uint32_t argCount,
                      TarnVariant* result);
/* The next item of an enumerator (what the DISPID -4 member returns): 0, or 1 at the end. */
TarnResult TarnEnumNext(TarnObject* enumerator, TarnVariant* item);

/* The error of the last failed call on this thread (0 and empty texts when none failed).
 * Returns its code; number is what a host sees (13, 457, 0x80043319 ...). Each out
 * pointer may be NULL; the strings are freed with TarnFreeString. */
TarnResult TarnGetLastError(int32_t* number, char** source, char** description);
void TarnFreeString(char* text);

/* An event of source: its DISPID and arguments. By-reference arguments come as
 * TARN_VT_BYREF variants whose target the callback may change (clear it, then set it);
 * the change is passed back to the raiser. A negative result is reported as the
 * handler's error. */
typedef TarnResult (*TarnEventCallback)(void* context, int32_t dispid, TarnVariant* args, uint32_t argCount);
TarnResult TarnConnectEvents(TarnObject* source, TarnEventCallback callback, void* context, uint32_t* cookie);
TarnResult TarnDisconnectEvents(TarnObject* source, uint32_t cookie);

#ifdef __cplusplus
}
#endif

#endif
