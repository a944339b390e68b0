/*
 * Owns a C file handle, so that it is closed on every way out of a scope, exceptions included.
 */
#ifndef VELMO_TESTS_SUPPORT_OPENFILE_H
#define VELMO_TESTS_SUPPORT_OPENFILE_H

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>

namespace velmo_test {

// unique_ptr skips its deleter for null, so a failed open never reaches fclose.
struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Throws std::runtime_error when the file cannot be opened.
inline File open_file(std::string const& path, char const* mode) {
    File f(std::fopen(path.c_str(), mode));
    if (!f)
        throw std::runtime_error("cannot open " + path);
    return f;
}

}  // namespace velmo_test

#endif
