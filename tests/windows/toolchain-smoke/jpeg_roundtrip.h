#pragma once
#include <cstdint>
#include <span>
#include <vector>

namespace smoke {

class RowSink {
 public:
  virtual ~RowSink() = default;
  virtual void row(int y, std::span<const std::uint8_t> rgb) = 0;
};

// Pixels are RGB, three bytes each, rows top to bottom.
std::vector<std::uint8_t> gradient(int width, int height);
std::vector<std::uint8_t> encode(std::span<const std::uint8_t> rgb, int width, int height, int quality);
// False for data libjpeg refuses or finds corrupt; libjpeg's own handler
// would end the process.
bool decode(std::span<const std::uint8_t> jpeg, int& width, int& height, RowSink& sink);

}  // namespace smoke
