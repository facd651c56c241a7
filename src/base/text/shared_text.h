// Text that is cheap to hold and to copy.
#pragma once

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace quorvel {

/// An immutable text the size of a pointer, for records that exist by the million. An empty one holds no
/// memory and a copy shares the characters. Copies of one text must stay on one thread.
class SharedText {
public:
    SharedText() = default;
    SharedText(std::string text);
    SharedText(std::string_view text) : SharedText(std::string(text)) {}
    SharedText(const char* text) : SharedText(std::string(text)) {}

    SharedText(const SharedText& other) noexcept : shared_(other.shared_) {
        if (shared_) {
            ++shared_->users;
        }
    }
    SharedText(SharedText&& other) noexcept : shared_(std::exchange(other.shared_, nullptr)) {}
    SharedText& operator=(SharedText other) noexcept {
        std::swap(shared_, other.shared_);
        return *this;
    }
    ~SharedText() {
        if (shared_) {
            Release();
        }
    }

    bool empty() const { return shared_ == nullptr; }
    const std::string& str() const;
    operator std::string_view() const { return shared_ ? std::string_view(shared_->text) : std::string_view(); }

    template <std::convertible_to<std::string_view> Text>
    bool operator==(const Text& other) const {
        return std::string_view(*this) == std::string_view(other);
    }

private:
    struct Shared {
        std::size_t users;
        std::string text;
    };

    void Release() noexcept;

    Shared* shared_ = nullptr;
};

}  // namespace quorvel
