// The libFuzzer entry point of one target, chosen when it is built: -DLIRA_FUZZ_TARGET=script.
#include "fuzz/fuzz_targets.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LIRA_FUZZ_TARGET(data, size);
}
