#include "launcher/QuoteArgument.h"

#include <doctest/doctest.h>

#include <utility>

TEST_CASE("an argument is quoted by the rules of the Windows command line") {
  const std::pair<std::string, std::string> rows[] = {
      {R"(C:\a b\c)", R"("C:\a b\c")"},
      {R"(C:\\a)", R"("C:\\a")"},
      {R"(C:\a\)", R"("C:\a\\")"},
      {R"(C:\\)", R"("C:\\\\")"},
      {R"(a" --check "b)", R"("a\" --check \"b")"},
      {R"(a\"b)", R"("a\\\"b")"},
      {R"(a\\""\b)", R"("a\\\\\"\"\b")"},
  };
  for (const auto& row : rows) {
    const std::wstring quoted = QuoteArgument(std::wstring(row.first.begin(), row.first.end()));
    CHECK(std::string(quoted.begin(), quoted.end()) == row.second);
  }
}
