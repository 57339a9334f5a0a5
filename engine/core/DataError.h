#pragma once

#include <stdexcept>
#include <string>

namespace engine {

/// Thrown when a data file (map, translation table, design record, sprite grid) cannot be used.
/// The message always names the file and, where known, the JSON path or line and what was expected.
class DataError : public std::runtime_error {
public:
    DataError(const std::string& file, const std::string& where, const std::string& problem)
        : std::runtime_error(Compose(file, where, problem)), file_(file) {}

    const std::string& File() const { return file_; }

private:
    static std::string Compose(const std::string& file, const std::string& where, const std::string& problem) {
        return where.empty() ? file + ": " + problem : file + ": " + where + ": " + problem;
    }
    std::string file_;
};

}  // namespace engine
