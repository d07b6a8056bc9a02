// Fuzz target for the save-file reader: any bytes must either be refused or
// load into a hero that saves back to an equivalent file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/savefile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    mv::State s;
    if (!mv::decodeSave(bytes, s).empty()) return 0;
    // What was read saves and reads again to the same hero.
    const std::string again = mv::encodeSave(s);
    mv::State t;
    if (!mv::decodeSave(again, t).empty()) __builtin_trap();
    if (mv::encodeSave(t) != again) __builtin_trap();
    return 0;
}
