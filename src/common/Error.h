#pragma once

#include <stdexcept>
#include <string>

namespace common {

/// A failure with a message meant for a log, and optionally a number that tells its kind.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message, int id = 0);
    ~Error() override;

    int id() const { return id_; }

private:
    int id_;
};

} // namespace common
