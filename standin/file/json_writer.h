// JSON text, streamed out in pieces of a fixed size.
#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "base/files.h"

namespace quorvel::standin {

/// Puts in the commas; the caller keeps the brackets balanced.
class JsonWriter {
public:
    explicit JsonWriter(TextSink sink) : sink_(std::move(sink)) {}

    void Open(char bracket) {
        Separate();
        Put(bracket);
        first_ = true;
    }
    void Close(char bracket) {
        Put(bracket);
        first_ = false;
    }
    /// For a key that needs no escaping.
    void Key(std::string_view key) {
        Separate();
        Put('"');
        Put(key);
        Put("\":");
        first_ = true;
    }
    /// The next key or value starts a line.
    void NewLine(int indent);

    void Integer(std::int64_t value) {
        Separate();
        PutNumber(value);
    }
    /// The shortest text that reads back as the same number. Throws std::range_error for NaN and infinity.
    void Real(double value);
    void String(std::string_view text);
    /// "true", "false" or "null".
    void Word(std::string_view word) {
        Separate();
        Put(word);
    }

    /// Ends the last line and hands over the rest. What follows starts a new text.
    void Finish();

private:
    static constexpr std::size_t kPieceSize = 1 << 16;
    static constexpr std::size_t kLongestNumber = 32;

    void Separate() {
        if (!first_) {
            Put(',');
        }
        first_ = false;
    }
    /// Makes room for a few characters and gives their place.
    char* Room(std::size_t size) {
        if (used_ + size > kPieceSize) {
            Flush();
        }
        return piece_.data() + used_;
    }
    void Put(char character) {
        *Room(1) = character;
        ++used_;
    }
    void Put(std::string_view shortText) { used_ += shortText.copy(Room(shortText.size()), shortText.size()); }
    void PutNumber(auto value) {
        char* const start = Room(kLongestNumber);
        used_ += std::to_chars(start, start + kLongestNumber, value).ptr - start;
    }
    void Flush();

    TextSink sink_;
    std::vector<char> piece_ = std::vector<char>(kPieceSize);
    std::size_t used_ = 0;
    /// No comma is due.
    bool first_ = true;
};

}  // namespace quorvel::standin
