/*
 * Reads typed, range-checked members out of one JSON object and turns each mismatch into an error
 * that carries the file and the member's JSON pointer. The typed getters look their key up through
 * Value, which fails when it is absent; the optional ones test Has first and return the fallback
 * instead. Failures all end in FailAt, which throws, so code after a failed check never runs.
 * Object and Array extend the path as they descend, and what they return still refers to the
 * caller's document.
 */
#include "engine/core/JsonReader.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/core/DataError.h"

namespace engine {
namespace {

// A slash separates the parts of a JSON pointer, so one inside a key has to be escaped: "a/b"
// becomes "a~1b". The tilde is escaped too, so that a key that really contains "~1" stays
// distinct.
std::string EscapePointerToken(std::string_view token) {
    std::string escaped;
    for (char c : token) {
        if (c == '~') {
            escaped += "~0";
        } else if (c == '/') {
            escaped += "~1";
        } else {
            escaped += c;
        }
    }
    return escaped;
}

// Floats print in their shortest form (0.01, not 0.009999999776).
std::string Range(float min, float max) {
    return fmt::format("between {} and {}", min, max);
}
std::string Range(int64_t min, int64_t max) {
    return fmt::format("between {} and {}", min, max);
}

}  // namespace

JsonReader::JsonReader(const Json& value, std::string file, std::string path)
    : value_(value), file_(std::move(file)), path_(std::move(path)) {
    // The other methods rely on this check, since they look members up by key. It runs after the
    // members are set because FailAt reads file_.
    if (!value_.is_object()) FailAt(path_, fmt::format("expected an object, found {}", value_.type_name()));
}

std::string JsonReader::PathOf(std::string_view key) const {
    return path_ + "/" + EscapePointerToken(key);
}

// A key whose value is null counts as present, so the optional getters report a null as a wrong
// type and do not use the fallback.
bool JsonReader::Has(std::string_view key) const {
    return value_.contains(key);
}

void JsonReader::FailAt(const std::string& path, const std::string& problem) const {
    throw DataError(file_, path, problem);
}

void JsonReader::Fail(std::string_view key, const std::string& problem) const {
    FailAt(PathOf(key), problem);
}

void JsonReader::AllowOnly(std::initializer_list<std::string_view> known) const {
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        if (std::find(known.begin(), known.end(), it.key()) == known.end()) {
            Fail(it.key(), fmt::format("unknown field \"{}\"", it.key()));
        }
    }
}

// The reference points into the document, not to a copy. Fail does not return, so the end iterator
// is never dereferenced.
const JsonReader::Json& JsonReader::Value(std::string_view key) const {
    auto it = value_.find(key);
    if (it == value_.end()) Fail(key, fmt::format("the required field \"{}\" is missing", key));
    return *it;
}

float JsonReader::RequiredNumber(std::string_view key, float min, float max) const {
    const Json& v = Value(key);
    if (!v.is_number())
        Fail(key, fmt::format("expected a number {}, found {}", Range(min, max), v.type_name()));
    // The range is tested on the double, before narrowing, so 1e300 is reported with its own value
    // and never cast to a float that cannot hold it.
    const double number = v.get<double>();
    if (!std::isfinite(number) || number < min || number > max) {
        Fail(key, fmt::format("{} is out of range: expected a number {}", number, Range(min, max)));
    }
    return static_cast<float>(number);
}

// The fallback is returned as it is, without a range check, so it may lie outside [min, max] to
// mark an absent key.
float JsonReader::Number(std::string_view key, float min, float max, float fallback) const {
    return Has(key) ? RequiredNumber(key, min, max) : fallback;
}

int64_t JsonReader::Integer(std::string_view key, int64_t min, int64_t max, int64_t fallback) const {
    return Has(key) ? RequiredInteger(key, min, max) : fallback;
}

int64_t JsonReader::RequiredInteger(std::string_view key, int64_t min, int64_t max) const {
    const Json& v = Value(key);
    // The parser stores a number written with a fraction or exponent as a float, so 3.0 is refused
    // here even though its value is whole.
    if (v.is_number_float()) {
        Fail(key, fmt::format("{} is not a whole number: expected one {}", v.get<double>(), Range(min, max)));
    }
    if (!v.is_number_integer()) {
        Fail(key, fmt::format("expected a whole number {}, found {}", Range(min, max), v.type_name()));
    }
    // Large unsigned values do not fit int64; they are out of every range used here anyway.
    if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(max)) {
        Fail(key, fmt::format("{} is out of range: expected a whole number {}", v.get<uint64_t>(),
                              Range(min, max)));
    }
    const int64_t number = v.get<int64_t>();
    if (number < min || number > max) {
        Fail(key, fmt::format("{} is out of range: expected a whole number {}", number, Range(min, max)));
    }
    return number;
}

bool JsonReader::Boolean(std::string_view key, bool fallback) const {
    if (!Has(key)) return fallback;
    const Json& v = Value(key);
    if (!v.is_boolean()) Fail(key, fmt::format("expected true or false, found {}", v.type_name()));
    return v.get<bool>();
}

std::string JsonReader::RequiredString(std::string_view key) const {
    const Json& v = Value(key);
    if (!v.is_string()) Fail(key, fmt::format("expected a text string, found {}", v.type_name()));
    return v.get<std::string>();
}

std::string JsonReader::String(std::string_view key, const std::string& fallback) const {
    return Has(key) ? RequiredString(key) : fallback;
}

// The new reader's constructor checks that the member is an object, and reports a mismatch at the
// member's own path.
JsonReader JsonReader::Object(std::string_view key) const {
    return JsonReader(Value(key), file_, PathOf(key));
}

// The pointers stay valid only while the document is alive and its array unchanged. Elements are
// not type-checked here; each comes with its path, such as "/tracks/0" for the first, so the
// caller can report errors at it.
std::vector<std::pair<const JsonReader::Json*, std::string>> JsonReader::Array(
    std::string_view key, bool required) const {
    std::vector<std::pair<const Json*, std::string>> items;
    if (!required && !Has(key)) return items;
    const Json& v = Value(key);
    if (!v.is_array()) Fail(key, fmt::format("expected an array, found {}", v.type_name()));
    for (size_t i = 0; i < v.size(); ++i) items.emplace_back(&v[i], PathOf(key) + "/" + std::to_string(i));
    return items;
}

}  // namespace engine
