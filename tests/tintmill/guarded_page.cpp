/*
 * Maps three inaccessible pages at once and opens only the middle one.
 */
#include "guarded_page.h"

#include <sys/mman.h>
#include <unistd.h>

#include <stdexcept>

GuardedPage::GuardedPage() : size_(static_cast<std::size_t>(sysconf(_SC_PAGESIZE))) {
  void* base = mmap(nullptr, 3 * size_, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (base == MAP_FAILED) throw std::runtime_error("mmap failed");
  base_ = static_cast<std::uint8_t*>(base);
  if (mprotect(begin(), size_, PROT_READ | PROT_WRITE) != 0) {
    // A constructor that throws gets no destructor call, so the mapping is released here.
    munmap(base_, 3 * size_);
    throw std::runtime_error("mprotect failed");
  }
}

GuardedPage::~GuardedPage() { munmap(base_, 3 * size_); }
