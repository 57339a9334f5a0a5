#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace engine {

/// Appends numbers and strings to a byte buffer, for cache files that never leave the machine
/// that wrote them: numbers go in the machine's own byte order. BinaryReader reads them back.
class BinaryWriter {
public:
    /// Appends a number (an integer, a float, an enum) as its bytes.
    template <typename T>
    void Put(T value) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&value, sizeof value);
    }
    /// Appends a string as its length (32 bits) and its bytes.
    void PutString(std::string_view text) {
        Put(static_cast<uint32_t>(text.size()));
        Bytes(text.data(), text.size());
    }
    void Bytes(const void* data, size_t size) {
        const size_t at = buffer_.size();
        buffer_.resize(at + size);
        if (size > 0) std::memcpy(buffer_.data() + at, data, size);
    }

    const std::string& Buffer() const { return buffer_; }
    std::string TakeBuffer() { return std::move(buffer_); }

private:
    std::string buffer_;
};

}  // namespace engine
