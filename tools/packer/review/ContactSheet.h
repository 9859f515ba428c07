#pragma once

#include "packer/picture/Image.h"

#include <vector>

namespace packer {

class Cache;
class Catalogue;

/// The props of the given themes side by side, each with its name.
Image contactSheet(const Catalogue& catalogue, const std::vector<std::string>& themes, const Cache& cache);

} // namespace packer
