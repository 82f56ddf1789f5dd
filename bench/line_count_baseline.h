#pragma once

#include <cstddef>
#include <cstdint>

namespace kvizor::bench {

// The line feeds in `size` bytes, counted as fast as the processor allows: the
// yardstick `wc -l` sets for any pass over the file.
std::uint64_t countLineFeeds(const unsigned char* data, std::size_t size);

}  // namespace kvizor::bench
