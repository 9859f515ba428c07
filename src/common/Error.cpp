#include "common/Error.h"

namespace common {

Error::Error(const std::string& message, int id) : std::runtime_error(message), id_(id) {}

// Defined here so that the class has one identity across the shared libraries.
Error::~Error() = default;

} // namespace common
