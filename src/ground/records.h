// The record file the game writes its save file and its packages in: a count
// of four bytes, then each record as its number and its length (four bytes
// each, least significant first) followed by that many bytes of text.
//
// Record files come from other players too: every length is checked against
// the bytes that remain before anything is taken, and nothing is allocated
// for what a file merely claims.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace mv {

// Writes a record file; each record's number is its place, counting from 1.
struct RecordWriter {
    std::string out;
    int32_t n = 0;

    // Starts the file with its count of records.
    explicit RecordWriter(int32_t count);
    // The next record, numbered by its place.
    void next(std::string_view text);
    // The next place filled by an empty record numbered 0.
    void blank();
};

// Splits a record file into its first records.size() records, by position.
// With `walkAll`, every record the count claims must lie within the file;
// otherwise the records after the first ones are not looked at. Returns an
// empty text on success, else what is damaged.
std::string splitRecords(std::string_view bytes, std::span<std::string_view> records, bool walkAll);

// A record's whole number of 32 bits: an optional "-" and digits, nothing
// else.
bool parseRecordInteger(std::string_view text, int32_t& out);

}  // namespace mv
