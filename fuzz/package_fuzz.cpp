// Fuzz target for the package reader: packages are other players' files, so
// any bytes must either be refused or read into a parcel that writes back to
// a file that reads to the same parcel.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harbor/harbor.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    mv::Package p;
    if (!mv::decodePackage(bytes, p).empty()) {
        if (!(p == mv::Package{})) __builtin_trap();  // a refused file leaves the parcel as it was
        return 0;
    }
    if (p.gold < 0 || p.jewels < 0) __builtin_trap();
    const std::string again = mv::encodePackage(p);
    mv::Package q;
    if (!mv::decodePackage(again, q).empty()) __builtin_trap();
    if (mv::encodePackage(q) != again) __builtin_trap();
    return 0;
}
