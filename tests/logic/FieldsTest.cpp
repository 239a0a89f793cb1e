#include "forms/Fields.h"

#include <doctest/doctest.h>

#include <string>
#include <utility>

using namespace std::literals;

TEST_CASE("a text splits into fields") {
  const std::pair<std::string_view, std::string> rows[] = {
      {"", ""},
      {" \t", ""},
      {"a,b\r\nc\nd\re", "[a][b][c][d][e]"},
      {"a\r\n", "[a]"},
      {"a, ", "[a]"},
      {"a,,b\n\nc", "[a][][b][][c]"},
      {"a,\r\nb\n\rc", "[a][][b][][c]"},
      {" \ta b \t, c ", "[a b][c]"},
      {R"( " a, b " ,"","c")", "[ a, b ][][c]"},
      {"\"a\r\nb\"\r\nc", "[a\r\nb][c]"},
      {R"(5" disk,a"b")", R"([5" disk][a"b"])"},
      {R"("a"b"c",d)", "[a][d]"},
      {"a,\"never closed\r\nb", "[a]"},
      {"a,\"", "[a]"},
      {"a,b\0c,d"sv, "[a]"},
      {"a,\"\0\",d"sv, "[a]"},
      {"\xEF\xBB\xBF\"x,y\"", "[x,y]"},
      {"1,2,3,4,5,6,7", "[1][2][3][4][5]"},
  };
  for (const auto& row : rows) {
    std::string fields;
    for (const auto field : forms::SplitFields(row.first, 5))
      fields.append("[").append(field) += ']';
    CHECK_MESSAGE(fields == row.second, std::string(row.first));
  }
}

TEST_CASE("an integer is decimal and has 16 bits") {
  const std::pair<std::string, int> good[] = {
      {"0", 0}, {"+7", 7}, {"010", 10}, {"32767", 32767}, {"-32768", -32768}};
  for (const auto& row : good)
    CHECK_MESSAGE(forms::ParseInteger(row.first) == row.second, row.first);

  for (const std::string bad : {"", "+", "-", "+-1", "32768", "-32769", "4294967297", "1.5", "1e2",
                                "0x10", "1 2", " 1", "red"}) {
    CHECK_MESSAGE(!forms::ParseInteger(bad), bad);
  }
}
