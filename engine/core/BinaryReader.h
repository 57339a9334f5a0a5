#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Reads what a BinaryWriter wrote, never past the end: a read that does not fit fails, and
/// every later read fails too, so a caller reads a whole record and checks Ok() once.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : bytes_(bytes) {}

    /// The next number; 0 (and the reader failed) when too few bytes are left.
    template <typename T>
    T Get() {
        static_assert(std::is_trivially_copyable_v<T>);
        T value{};
        if (const char* at = Take(sizeof value)) std::memcpy(&value, at, sizeof value);
        return value;
    }
    /// The next string; empty (and the reader failed) when it does not fit.
    std::string GetString() {
        const uint32_t size = Get<uint32_t>();
        const char* at = Take(size);
        return at ? std::string(at, size) : std::string();
    }
    /// The next `size` bytes, or nullptr (and the reader failed) when fewer are left.
    const char* Take(size_t size) {
        if (failed_ || size > bytes_.size() - position_) {
            failed_ = true;
            return nullptr;
        }
        const char* at = bytes_.data() + position_;
        position_ += size;
        return at;
    }

    /// No read has failed so far.
    bool Ok() const { return !failed_; }
    /// Every byte has been read.
    bool AtEnd() const { return position_ == bytes_.size(); }
    size_t Remaining() const { return bytes_.size() - position_; }

private:
    std::string_view bytes_;
    size_t position_ = 0;
    bool failed_ = false;
};

}  // namespace engine
