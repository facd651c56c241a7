/*
 * Appends line breaks, finite numbers and escaped strings to one fixed-size piece, which goes to
 * the sink when the next characters do not fit and again at Finish.
 */
#include "standin/file/json_writer.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "base/text/text.h"

namespace quorvel::standin {

void JsonWriter::NewLine(int indent) {
    Separate();
    Put('\n');
    for (int i = 0; i < indent; ++i) {
        Put(' ');
    }
    // Any comma that was due went out before the break, so the key or value after it must not add
    // another.
    first_ = true;
}

void JsonWriter::Real(double value) {
    if (!std::isfinite(value)) {
        throw std::range_error("a value is not a finite number");
    }
    Separate();
    PutNumber(value);
}

void JsonWriter::String(std::string_view text) {
    if (!IsValidUtf8(text)) {
        throw std::range_error(fmt::format("the text \"{}\" is not valid UTF-8", ValidUtf8(text)));
    }
    Separate();
    Put('"');
    for (const char character : text) {
        if (character == '"' || character == '\\') {
            Put('\\');
            Put(character);
        } else if (static_cast<unsigned char>(character) < ' ') {
            Put(fmt::format("\\u{:04x}", static_cast<int>(character)));
        } else {
            Put(character);
        }
    }
    Put('"');
}

void JsonWriter::Finish() {
    Put('\n');
    Flush();
    first_ = true;
}

void JsonWriter::Flush() {
    sink_({piece_.data(), used_});
    used_ = 0;
}

}  // namespace quorvel::standin
