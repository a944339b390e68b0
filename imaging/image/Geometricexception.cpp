#include "velmo/imaging/image/Geometricexception.h"

#include <utility>

namespace geometric {

Geometricexception::Geometricexception(std::string message) : message_(std::move(message)) {}

const char* Geometricexception::what() const noexcept { return message_.c_str(); }

}  // namespace geometric
