// Besides surviving, the field reader must read back what it read, and agree with the C library.
#include <cassert>
#include <cstdlib>
#include <string>

#include "forms/Fields.h"

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  const auto fields = forms::SplitFields({data, size}, 7);
  assert(fields.size() <= 7);

  std::string rewritten = " ";  // Or a first field could pass for a byte order mark.
  for (const std::string_view view : fields) {
    const std::string field(view);
    assert(field.find('\0') == field.npos);
    rewritten += (field.find('"') == field.npos ? '"' + field + '"' : field) + ',';
    if (const auto integer = forms::ParseInteger(view))
      assert(*integer == std::atoll(field.c_str()));
  }
  assert(forms::SplitFields(rewritten, 7) == fields);
  return 0;
}
