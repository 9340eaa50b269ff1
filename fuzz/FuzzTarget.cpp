// A libFuzzer target for one reader (ORVANE_FUZZ_READER names it), built with clang.
#include "FuzzReaders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzzreaders::Read(ORVANE_FUZZ_READER, data, size);
}
