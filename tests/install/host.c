/* A host built outside the tree against an installed copy: it creates the region control
 * by its ProgID, reads the map named on its command line and prints how many elements it
 * holds. Exit status 0 when the map read and holds elements. */
#include <tarn/TarnAutomation.h>
#include <tarn/TarnDispids.h>

#include <stdio.h>
#include <stdlib.h>

static int Fail(const char* what) {
    int32_t number = 0;
    char* description = NULL;
    TarnGetLastError(&number, NULL, &description);
    fprintf(stderr, "host: %s failed: %d %s\n", what, number, description ? description : "");
    TarnFreeString(description);
    return 1;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fprintf(stderr, "usage: host FILE.rgn\n");
        return 2;
    }
    TarnObject* map = NULL;
    if (TarnCreateObject("TarnRegion.TRGN", &map) != 0) return Fail("TarnCreateObject");

    TarnVariant name, result;
    TarnVariantInit(&name);
    TarnVariantInit(&result);
    TarnVariantSetString(&name, argv[1], -1);
    int status = 1;
    if (TarnInvoke(map, TARN_TRGN_FILENAME, TARN_PROPERTYPUT, &name, 1, NULL) != 0) {
        status = Fail("FileName");
    } else if (TarnInvoke(map, TARN_TRGN_FILEREAD, TARN_METHOD, NULL, 0, &result) != 0 || !result.u.boolVal) {
        status = Fail("FileRead");
    } else {
        TarnVariantClear(&result);
        if (TarnInvoke(map, TARN_TRGN_ELEMENTSCOUNT, TARN_PROPERTYGET, NULL, 0, &result) != 0) {
            status = Fail("ElementsCount");
        } else {
            printf("%d elements\n", (int)result.u.lVal);
            status = result.u.lVal > 0 ? 0 : 1;
        }
    }
    TarnVariantClear(&result);
    TarnVariantClear(&name);
    TarnRelease(map);
    return status;
}
