/* The C entry point used from C itself: proves the header is plain C and walks one
 * round trip. Returns 0, or the line that failed. */
#include "platform/ole/TarnAutomation.h"

#include <string.h>

int CApiScenario(void) {
    TarnObject* gadget = NULL;
    TarnVariant args[2], result;
    int32_t add = 0, name = 0;
    int failed = 0;

    if (TarnCreateObject("TarnOleTest.Gadget", &gadget) != 0) return __LINE__;
    TarnVariantInit(&result);
    TarnVariantInit(&args[0]);
    TarnVariantInit(&args[1]);
    if (TarnGetIDOfName(gadget, "Add", &add) != 0 || TarnGetIDOfName(gadget, "name", &name) != 0)
        failed = __LINE__;

    args[0].type = TARN_VT_I4;
    args[0].u.lVal = 20;
    args[1].type = TARN_VT_I2;
    args[1].u.iVal = 2;
    if (!failed && (TarnInvoke(gadget, add, TARN_METHOD, args, 2, &result) != 0 ||
                    result.type != TARN_VT_I4 || result.u.lVal != 40))
        failed = __LINE__;

    TarnVariantSetString(&args[0], "\xD0\x9A\xD0\xB0\xD1\x80\xD1\x82\xD0\xB0", -1); /* Cyrillic "Karta" */
    if (!failed && TarnInvoke(gadget, name, TARN_PROPERTYPUT, args, 1, NULL) != 0) failed = __LINE__;
    if (!failed && (TarnInvoke(gadget, name, TARN_PROPERTYGET, NULL, 0, &result) != 0 ||
                    result.type != TARN_VT_STRING || strcmp(result.u.str.utf8, args[0].u.str.utf8) != 0))
        failed = __LINE__;

    TarnVariantClear(&args[0]);
    TarnVariantClear(&result);
    TarnRelease(gadget);
    return failed;
}
