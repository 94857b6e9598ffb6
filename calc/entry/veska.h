// Public interface of the analysis library veskacalc.
#pragma once

#if defined(VESKACALC_BUILDING)
#define VESKACALC_API __attribute__((visibility("default")))
#else
#define VESKACALC_API
#endif

#ifdef __cplusplus
#include <iosfwd>
#include <string>

namespace veska {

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
// status: 0 when no error was reported, a positive value otherwise. Never
// throws.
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
