// The library's own JSON reader against nlohmann's on any bytes: both accept or both reject,
// and what both accept they report as the same tokens.
#include "JsonTokenTrace.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::string scanned = JsonTokenTrace::withScan(text);
    const std::string library = JsonTokenTrace::withLibrary(text);
    if (scanned != library) {
        std::fprintf(stderr, "JsonScan: %s\nnlohmann: %s\n", scanned.c_str(), library.c_str());
        std::abort();
    }
    return 0;
}
