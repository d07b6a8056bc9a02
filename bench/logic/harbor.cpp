// Headless benchmarks of the game logic: reading packages.
#include "common.h"

namespace mv::test {
namespace {

// The package a hero exports with gold, an item and a pet.
std::string exportedPackage() {
    Package p;
    p.gold = 250;
    p.jewels = 40;
    p.item = "Blinky Sword of War";
    p.itemBonus = 7;
    p.itemBonusKind = "str";
    p.petName = "Rex";
    p.petRace = "Wolf";
    p.petDamage = 75;
    p.check1 = 3141592;
    p.check2 = 2718281;
    return encodePackage(p);
}

void BM_ReadExportedPackage(benchmark::State& st) {
    const std::string bytes = exportedPackage();
    for (auto _ : st) {
        Package p;
        if (!decodePackage(bytes, p).empty()) st.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(p.gold);
    }
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadExportedPackage);

// A package grown to the given size with tiny records past the 23rd, which
// the reader walks over and ignores: the time grows with the size alone.
void BM_ReadPackageWithTinyRecords(benchmark::State& st) {
    std::string bytes = exportedPackage();
    int32_t count = 23;
    const std::string tiny("\x18\0\0\0\x01\0\0\0x", 9);
    while (bytes.size() + tiny.size() <= static_cast<size_t>(st.range(0))) {
        bytes += tiny;
        ++count;
    }
    for (int b = 0; b < 4; ++b) bytes[static_cast<size_t>(b)] = static_cast<char>((static_cast<uint32_t>(count) >> (8 * b)) & 0xFF);
    for (auto _ : st) {
        Package p;
        if (!decodePackage(bytes, p).empty()) st.SkipWithError("the package was refused");
        benchmark::DoNotOptimize(p.gold);
    }
    st.counters["records"] = count;
    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadPackageWithTinyRecords)->Arg(256 << 10)->Arg(512 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace mv::test
