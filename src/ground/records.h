// The record file the game writes its save file and its packages in: a count
// of four bytes, then each record as its number and its length (four bytes
// each, least significant first) followed by that many bytes of text.
//
// Record files come from other players too: every length is checked against
// the bytes that remain before anything is taken, and nothing is allocated
// for what a file merely claims.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace mv {

// Writes a record file; each record's number is its place, counting from 1.
class RecordWriter {
public:
    // Starts the file with its count of records; `expected` is about the
    // size the whole file will have.
    explicit RecordWriter(int32_t count, std::size_t expected = 1024);
    // The next record, numbered by its place.
    void next(std::string_view text);
    // The next record: a whole number in decimal ("-12").
    void next(int32_t v);
    // The next place filled by an empty record numbered 0.
    void blank();
    // The file as written.
    std::string finish() &&;

private:
    // The next `size` bytes of the file, to be written.
    char* room(std::size_t size) {
        if (out_.size() - used_ < size) grow(size);
        char* at = out_.data() + used_;
        used_ += size;
        return at;
    }
    void grow(std::size_t size);
    std::string out_;  // longer than the file written so far
    std::size_t used_ = 0;
    int32_t n_ = 0;
};

// Splits a record file into its first records.size() records, by position.
// With `walkAll`, every record the count claims must lie within the file;
// otherwise the records after the first ones are not looked at. Returns an
// empty text on success, else what is damaged.
std::string splitRecords(std::string_view bytes, std::span<std::string_view> records, bool walkAll);

// Places of records, the first and the last.
struct RecordRange {
    int first, last;
};

// The first `count` records of a record file, number, length and text as
// they stand in it, without those in the `skipped` ranges (in rising
// order). A file that does not split into them is given whole.
std::string recordsBut(std::string_view file, int count, std::span<const RecordRange> skipped);

// The count of records a file claims, or nothing when it is too short to
// hold one.
std::optional<int32_t> recordCount(std::string_view bytes);

// A fraction as the save file writes it: the shortest decimal text that
// reads back as the very same value, with a point whatever the system's
// custom ("0.1", "0.30000000000000004", "1e+20"; 0 as "0").
std::string recordNumberText(double v);

// A finite decimal number, as recordNumberText writes it or in any plainer
// form ("0.5", "5e-1", "-2"); nothing else.
bool parseRecordNumber(std::string_view text, double& out);

// A record's whole number of 32 bits: an optional "-" and digits, nothing
// else.
bool parseRecordInteger(std::string_view text, int32_t& out);

}  // namespace mv
