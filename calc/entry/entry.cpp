// The exported C entry points. No exception crosses this boundary.
#include "veskacalc/veska.h"

#include "entry/run_file_list.h"

extern "C" VESKACALC_API int _IVESKA(int code) {
    if (code != 11) {
        return veska::kStatusWrongCode;
    }
    try {
        return veska::runFromRunFileList();
    } catch (...) {
        return veska::kInputErrorStatus;
    }
}

extern "C" VESKACALC_API int IVESKA(int code) {
    return _IVESKA(code);
}
