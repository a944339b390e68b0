#ifndef VELMO_TESTS_SUPPORT_REFUSAL_H
#define VELMO_TESTS_SUPPORT_REFUSAL_H

#include <functional>
#include <string>

#include <velmo/imaging/image/Geometricexception.h>

namespace velmo_test {

// The message of the Geometricexception that run throws, or "" when it
// throws none.
inline std::string refusal(std::function<void()> const& run) {
    try {
        run();
    } catch (geometric::Geometricexception const& e) {
        return e.what();
    }
    return "";
}

}  // namespace velmo_test

#endif
