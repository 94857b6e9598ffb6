// Public interface of the analysis library veskacalc: its entry points and
// the statuses a run ends with, with what each means. Programs that only
// load the library at run time include this header for the statuses alone.
#pragma once

#if defined(VESKACALC_BUILDING)
#define VESKACALC_API __attribute__((visibility("default")))
#else
#define VESKACALC_API
#endif

/* The statuses an analysis run returns: the one place of their numbers. */
enum VeskaStatus {
    VESKA_STATUS_OK = 0,
    VESKA_STATUS_WRONG_CODE = 1,
    VESKA_STATUS_DESIGN_LOAD_NOT_REACHED = 2,
    VESKA_STATUS_INPUT_ERROR = 3,
    VESKA_STATUS_BEYOND_STRENGTH_CURVE = 4,
    VESKA_STATUS_NOT_CONVERGED = 5,
    VESKA_STATUS_OUTPUT_FAILED = 6,
    VESKA_STATUS_INPUT_ERRORS_AT_DEPTHS = 7
};

#ifdef __cplusplus
#include <iosfwd>
#include <string>

namespace veska {

inline constexpr int kStatusOk = VESKA_STATUS_OK;
inline constexpr int kStatusWrongCode = VESKA_STATUS_WRONG_CODE;
inline constexpr int kStatusDesignLoadNotReached = VESKA_STATUS_DESIGN_LOAD_NOT_REACHED;
inline constexpr int kInputErrorStatus = VESKA_STATUS_INPUT_ERROR;
inline constexpr int kStatusBeyondStrengthCurve = VESKA_STATUS_BEYOND_STRENGTH_CURVE;
inline constexpr int kStatusNotConverged = VESKA_STATUS_NOT_CONVERGED;
inline constexpr int kStatusOutputFailed = VESKA_STATUS_OUTPUT_FAILED;
inline constexpr int kStatusInputErrorsAtDepths = VESKA_STATUS_INPUT_ERRORS_AT_DEPTHS;

// What a status tells: a few words for tables and progress lines, and its
// meaning as the runner's help, README and the program's completion box say
// it. `ofRun` is false for the status that no analysis run ends with.
struct StatusMeaning {
    int status;
    const char* words;
    const char* meaning;
    bool ofRun;
};

inline constexpr StatusMeaning kStatusMeanings[] = {
    {VESKA_STATUS_OK, "ok", "the run reported no error", true},
    {VESKA_STATUS_WRONG_CODE, "wrong entry code",
     "the entry point was called with a code other than 11, so nothing ran", false},
    {VESKA_STATUS_DESIGN_LOAD_NOT_REACHED, "design load not reached",
     "design-load mode: no diameter reaches the design load (\"NEED ANOTHER SOIL LAYER\")", true},
    {VESKA_STATUS_INPUT_ERROR, "project not analysed",
     "the project file could not be read, does not follow its layout or describes an impossible "
     "profile (a layer bottom above the one before), or a result file would replace the project "
     "(nothing is written then)",
     true},
    {VESKA_STATUS_BEYOND_STRENGTH_CURVE, "tip beyond the strength curve",
     "the shaft tip lies beyond the extent of the input strength curve", true},
    {VESKA_STATUS_NOT_CONVERGED, "settlement did not converge",
     "the load-settlement iteration did not converge", true},
    {VESKA_STATUS_OUTPUT_FAILED, "results not written",
     "a result file could not be written completely (full disk, file-size limit, a folder or "
     "pipe in its place); it keeps its previous content",
     true},
    {VESKA_STATUS_INPUT_ERRORS_AT_DEPTHS, "input errors at some depths",
     "the run completed, but its notes report input errors at some depths: results there are "
     "not valid",
     true},
};

// The entry of `status`, nullptr for a number no run returns.
constexpr const StatusMeaning* findStatusMeaning(int status) {
    for (const StatusMeaning& entry : kStatusMeanings) {
        if (entry.status == status) {
            return &entry;
        }
    }
    return nullptr;
}

// The four files of one analysis run, as the run-file list names them, and
// the detail file of the load-settlement stage.
struct RunFiles {
    std::string version = "2012.7.11";
    std::string project;               // input (.vkd)
    std::string report;                // .vko
    std::string plot;                  // .vkp
    std::string notes;                 // .vkr
    std::string detail = "TZDATA.DAT"; // in the current folder unless named otherwise
};

// Runs one analysis of the project named in `files`, writing the console
// stream to `console`. A file of the run that cannot be read or written is
// named, with the reason, in the run notes when they can take it and on
// `errors` (on `console` when no `errors` is given). Returns the run's
// status (kStatusMeanings). Never throws.
VESKACALC_API int runProject(const RunFiles& files, std::ostream& console,
                             std::ostream* errors = nullptr);

} // namespace veska

extern "C" {
#endif

// The library's entry point: 11 runs one analysis from names.dat in the
// current folder and returns its status; any other code returns 1 at once.
VESKACALC_API int _IVESKA(int code);
VESKACALC_API int IVESKA(int code);

#ifdef __cplusplus
}
#endif
