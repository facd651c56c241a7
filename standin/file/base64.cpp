/*
 * Turns bytes into Base64 and back by passing them through a bit buffer, eight bits on one side
 * and six on the other.
 */
#include "standin/file/base64.h"

namespace quorvel::standin {
namespace {

constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kDigitBits = 6;
constexpr int kByteBits = 8;
constexpr std::size_t kGroupLength = 4;

}  // namespace

std::string ToBase64(ByteView bytes) {
    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const std::uint8_t byte : bytes) {
        // Old bits run off the top unharmed: at most 4 are still pending before a byte and 12
        // after it.
        bits = bits << kByteBits | byte;
        for (count += kByteBits; count >= kDigitBits; count -= kDigitBits) {
            text += kDigits[(bits >> (count - kDigitBits)) % kDigits.size()];
        }
    }
    if (count > 0) {
        // Fills the last digit with zero bits: the single byte 0xFF gives `/`, leaves two bits,
        // and ends as `/w==`.
        text += kDigits[(bits << (kDigitBits - count)) % kDigits.size()];
    }
    return text.append((kGroupLength - text.size() % kGroupLength) % kGroupLength, '=');
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // Three `=` would leave one digit, whose six bits make no byte. An empty text passes and gives
    // no bytes.
    if (text.size() % kGroupLength != 0 || text.ends_with("===")) {
        return std::nullopt;
    }
    Bytes bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char character : text.substr(0, text.find_last_not_of('=') + 1)) {
        const std::size_t digit = kDigits.find(character);
        if (digit == std::string_view::npos) {
            return std::nullopt;
        }
        bits = bits << kDigitBits | static_cast<unsigned>(digit);
        if ((count += kDigitBits) >= kByteBits) {
            count -= kByteBits;
            bytes.push_back(static_cast<std::uint8_t>(bits >> count));
        }
    }
    return bytes;
}

}  // namespace quorvel::standin
