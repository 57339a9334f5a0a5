/*
 * Runs a byte stream through four 64-bit lanes in 32-byte stripes, then folds them into one value.
 * Add completes a partly filled buffer first, consumes whole stripes straight from the caller's
 * memory and buffers the remainder, so the way the input is cut into pieces does not affect the
 * result. Value only reads that state, which is why more bytes can be added after it.
 */
#include "engine/core/ContentHash.h"

#include <cstring>

namespace engine {
namespace {

constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

// bits must be 1 to 63, since shifting a 64-bit value by 64 is undefined.
uint64_t RotateLeft(uint64_t value, int bits) {
    return (value << bits) | (value >> (64 - bits));
}

// Little-endian reads, the same on every machine (one load where the machine is little-endian).
uint64_t Read64(const unsigned char* bytes) {
    uint64_t word = 0;
    for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[i];
    return word;
}

uint64_t Read32(const unsigned char* bytes) {
    uint64_t word = 0;
    for (int i = 3; i >= 0; --i) word = (word << 8) | bytes[i];
    return word;
}

uint64_t Round(uint64_t lane, uint64_t input) {
    lane += input * kPrime2;
    return RotateLeft(lane, 31) * kPrime1;
}

uint64_t Merge(uint64_t hash, uint64_t lane) {
    hash ^= Round(0, lane);
    return hash * kPrime1 + kPrime4;
}

}  // namespace

ContentHash::ContentHash(uint64_t seed)
    : seed_(seed), lanes_{seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1} {}

void ContentHash::Consume(const unsigned char* stripe) {
    for (int i = 0; i < 4; ++i) lanes_[i] = Round(lanes_[i], Read64(stripe + 8 * i));
}

void ContentHash::Add(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    length_ += size;
    if (buffered_ > 0) {
        const size_t taken = std::min(size, kStripe - buffered_);
        std::memcpy(buffer_ + buffered_, bytes, taken);
        buffered_ += taken;
        bytes += taken;
        size -= taken;
        // Still short of a stripe, so the lanes stay untouched: 10 buffered bytes plus 5 new ones
        // just make 15.
        if (buffered_ < kStripe) return;
        Consume(buffer_);
        buffered_ = 0;
    }
    for (; size >= kStripe; size -= kStripe, bytes += kStripe) Consume(bytes);
    if (size > 0) std::memcpy(buffer_, bytes, size);
    buffered_ = size;
}

uint64_t ContentHash::Value() const {
    uint64_t hash;
    // Add consumes a stripe as soon as it is full, so a length of 32 or more means the lanes hold
    // input; below that they depend on the seed alone.
    if (length_ >= kStripe) {
        hash = RotateLeft(lanes_[0], 1) + RotateLeft(lanes_[1], 7) + RotateLeft(lanes_[2], 12) +
               RotateLeft(lanes_[3], 18);
        for (uint64_t lane : lanes_) hash = Merge(hash, lane);
    } else {
        hash = seed_ + kPrime5;
    }
    hash += length_;
    // The bytes of the last, incomplete stripe.
    const unsigned char* at = buffer_;
    size_t left = buffered_;
    // Under 32 bytes remain and go in as 8-byte words, then at most one 4-byte word, then single
    // bytes: 13 is 8 + 4 + 1.
    for (; left >= 8; left -= 8, at += 8)
        hash = RotateLeft(hash ^ Round(0, Read64(at)), 27) * kPrime1 + kPrime4;
    if (left >= 4) {
        hash = RotateLeft(hash ^ (Read32(at) * kPrime1), 23) * kPrime2 + kPrime3;
        left -= 4;
        at += 4;
    }
    for (; left > 0; --left, ++at) hash = RotateLeft(hash ^ (*at * kPrime5), 11) * kPrime1;
    hash ^= hash >> 33;
    hash *= kPrime2;
    hash ^= hash >> 29;
    hash *= kPrime3;
    hash ^= hash >> 32;
    return hash;
}

}  // namespace engine
