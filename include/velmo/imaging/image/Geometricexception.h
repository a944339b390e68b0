#ifndef VELMO_IMAGING_IMAGE_GEOMETRICEXCEPTION_H
#define VELMO_IMAGING_IMAGE_GEOMETRICEXCEPTION_H

#include <exception>
#include <string>

#include "velmo/export.h"

namespace geometric {

// The library's only exception type; thrown by value.
class VELMO_API Geometricexception : public std::exception {
public:
    explicit Geometricexception(std::string message);
    const char* what() const noexcept override;

private:
    std::string message_;
};

}  // namespace geometric

#endif
