// One read-write page between two inaccessible ones: a row placed against either edge makes
// any access outside it fault, which is how the row tests see over-reads, not only over-writes.
#pragma once

#include <cstddef>
#include <cstdint>

class GuardedPage {
 public:
  GuardedPage();
  ~GuardedPage();
  GuardedPage(const GuardedPage&) = delete;
  GuardedPage& operator=(const GuardedPage&) = delete;

  std::uint8_t* begin() const { return base_ + size_; }
  std::uint8_t* end() const { return base_ + 2 * size_; }
  std::size_t size() const { return size_; }
  // An address in the inaccessible page before begin().
  std::uint8_t* inaccessible() const { return base_; }

 private:
  std::size_t size_;
  std::uint8_t* base_;
};
