// The exported C entry points. No exception crosses this boundary.
#include "veska.h"

#include "run_files.h"

extern "C" VESKACALC_API int _IVESKA(int code) {
    if (code != 11) {
        return 1;
    }
    try {
        return veska::runFromRunFileList();
    } catch (...) {
        return 3;
    }
}

extern "C" VESKACALC_API int IVESKA(int code) {
    return _IVESKA(code);
}
