/*
 * Tests a 64-bit content hash, both fed piece by piece and computed in one call. The two forms
 * must agree, near-identical inputs must differ, and fixed values tie the result to xxHash64.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/ContentHash.h"

using engine::ContentHash;

TEST(ContentHash, FeedingInPiecesGivesTheHashOfTheWhole) {
    const std::string text = "the quick brown fox jumps over the lazy dog, twice over";
    // The 55 characters exceed the 32-byte block of xxHash64, so the cuts fall inside and outside
    // a full block; equal cuts also feed empty pieces.
    for (size_t cut1 = 0; cut1 <= text.size(); cut1 += 3) {
        for (size_t cut2 = cut1; cut2 <= text.size(); cut2 += 5) {
            ContentHash hash;
            hash.Add(text.substr(0, cut1));
            hash.Add(text.substr(cut1, cut2 - cut1));
            hash.Add(text.substr(cut2));
            EXPECT_EQ(hash.Value(), ContentHash::Of(text)) << cut1 << " " << cut2;
        }
    }
}

TEST(ContentHash, EveryOneBitChangeAndEveryLengthGivesAnotherHash) {
    // Lengths around the eight-byte step, where a change might fall between words.
    std::set<uint64_t> seen;
    for (size_t length = 0; length <= 24; ++length) {
        const std::string base(length, '\0');
        // A failed insert means a hash seen before, so the one set catches collisions across
        // lengths too.
        EXPECT_TRUE(seen.insert(ContentHash::Of(base)).second) << "length " << length;
        for (size_t at = 0; at < length; ++at) {
            for (int bit = 0; bit < 8; ++bit) {
                std::string changed = base;
                // The base holds zero bytes, so this sets exactly one bit.
                changed[at] = static_cast<char>(1 << bit);
                EXPECT_TRUE(seen.insert(ContentHash::Of(changed)).second)
                    << length << " " << at << " " << bit;
            }
        }
    }
}

TEST(ContentHash, FieldsKeepTheirBoundariesAndSeedsTheirOwnHashes) {
    ContentHash ab_c, a_bc;
    // Both hashes receive a, b and c in order; just the field boundary differs.
    ab_c.AddField("ab");
    ab_c.AddField("c");
    a_bc.AddField("a");
    a_bc.AddField("bc");
    EXPECT_NE(ab_c.Value(), a_bc.Value());
    EXPECT_NE(ContentHash(1).Value(), ContentHash(2).Value());
}

TEST(ContentHash, GivesThePublishedXxHash64Values) {
    EXPECT_EQ(ContentHash::Of(""), 0xEF46DB3751D8E999ull);
    EXPECT_EQ(ContentHash::Of("abc"), 0x44BC2CF5AD770999ull);
}
