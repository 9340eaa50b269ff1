#pragma once
// Allocator for the big cell arrays of a grid. A worksheet of 100,000 rows holds some 200 MB of
// cells; touching that much fresh memory page by page costs far more than filling it. Blocks
// of several megabytes therefore come straight from the system and are asked for in large
// pages; smaller ones go through the ordinary heap.
#include <sys/mman.h>

#include <cstddef>
#include <new>

namespace forms {

template <class T>
class LargeBlockAllocator {
public:
  using value_type = T;

  LargeBlockAllocator() noexcept = default;
  template <class U>
  LargeBlockAllocator(const LargeBlockAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLargeBlock) return static_cast<T*>(::operator new(bytes));
    void* p = ::mmap(nullptr, Rounded(bytes), PROT_READ | PROT_WRITE,
                     MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    ::madvise(p, Rounded(bytes), MADV_HUGEPAGE);  // advice only: fine if refused
    return static_cast<T*>(p);
  }

  void deallocate(T* p, std::size_t n) noexcept {
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kLargeBlock)
      ::operator delete(p);
    else
      ::munmap(p, Rounded(bytes));
  }

  template <class U>
  bool operator==(const LargeBlockAllocator<U>&) const noexcept { return true; }

private:
  static constexpr std::size_t kLargeBlock = std::size_t{4} << 20;
  static constexpr std::size_t kPage = std::size_t{2} << 20;
  static constexpr std::size_t Rounded(std::size_t bytes) { return (bytes + kPage - 1) / kPage * kPage; }
};

}  // namespace forms
