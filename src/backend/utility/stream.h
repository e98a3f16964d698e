#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "backend/utility/types.h"

namespace zarvo::common::utility {

/// A source of bytes.
class Stream {
 public:
  virtual ~Stream() = default;

  /// Fills the start of `buffer` and returns how much; 0 at the end.
  virtual std::size_t Read(std::span<std::uint8_t> buffer) = 0;

  // These throw `EndOfStreamError` when the bytes run out
  void ReadFully(std::span<std::uint8_t> buffer);
  /// Memory grows with what arrives, so `count` may come from outside.
  Bytes ReadExactly(std::size_t count);
};

/// Reads bytes that someone else keeps alive.
class MemoryStream final : public Stream {
 public:
  explicit MemoryStream(ByteView bytes) : rest(bytes) {}

  std::size_t Read(std::span<std::uint8_t> buffer) override;

 private:
  ByteView rest;
};

}  // namespace zarvo::common::utility
