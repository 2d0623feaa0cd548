#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <type_traits>

namespace dw {

// A 64-bit digest of values fed to it in order, for telling whether anything among them changed.
// Each value is taken as its bytes, and must be free of padding, as numbers, pointers and the maths
// types are.
template <class T>
concept PlainBytes = std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>;

class Fingerprint {
 public:
  template <PlainBytes T>
  Fingerprint& Add(const T& value) {
    return AddBytes(std::as_bytes(std::span(&value, 1)));
  }
  template <PlainBytes T>
  Fingerprint& Add(std::span<T> values) {
    Add(values.size());
    return AddBytes(std::as_bytes(values));
  }

  uint64_t Value() const { return value_; }

 private:
  // Eight bytes at a time: each step is a bijection, so that one word changed alone always shows.
  Fingerprint& AddBytes(std::span<const std::byte> bytes) {
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= bytes.size(); at += sizeof(uint64_t)) {
      uint64_t word;
      std::memcpy(&word, bytes.data() + at, sizeof word);
      Mix(word);
    }
    for (; at < bytes.size(); ++at) Mix(static_cast<uint64_t>(bytes[at]));
    return *this;
  }
  void Mix(uint64_t word) {
    constexpr uint64_t kPrime = 0x100000001b3;
    value_ = std::rotl(value_ ^ word, 29) * kPrime;
  }

  uint64_t value_ = 0xcbf29ce484222325;
};

}  // namespace dw
