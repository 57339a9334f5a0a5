#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

/// A 64-bit hash of a stream of bytes, fed in pieces, for telling whether cached data still
/// matches what it was made from. It is the xxHash64 algorithm: four lanes of eight bytes each
/// per step, so hashing the megabytes of an atlas costs a millisecond or two, with a final mix
/// that spreads every input bit over the whole value. Not for security.
class ContentHash {
public:
    explicit ContentHash(uint64_t seed = 0);

    /// Adds bytes. Feeding "ab" then "c" gives the same hash as feeding "abc".
    void Add(const void* data, size_t size);
    void Add(std::string_view bytes) { Add(bytes.data(), bytes.size()); }
    /// Adds a number as its eight bytes (in the machine's byte order).
    void AddNumber(uint64_t value) { Add(&value, sizeof value); }
    /// Adds a string with its length first, so that ("ab", "c") and ("a", "bc") differ.
    void AddField(std::string_view bytes) {
        AddNumber(bytes.size());
        Add(bytes);
    }

    /// The hash of everything added so far (adding more afterwards is allowed).
    uint64_t Value() const;

    /// The hash of one piece of bytes.
    static uint64_t Of(std::string_view bytes, uint64_t seed = 0) {
        ContentHash hash(seed);
        hash.Add(bytes);
        return hash.Value();
    }

private:
    static constexpr size_t kStripe = 32;  // the four lanes' bytes per step

    void Consume(const unsigned char* stripe);

    uint64_t seed_;
    uint64_t lanes_[4];
    uint64_t length_ = 0;
    unsigned char buffer_[kStripe] = {};  // bytes of a stripe not yet complete
    size_t buffered_ = 0;
};

}  // namespace engine
