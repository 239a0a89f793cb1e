// The syntax of a text whose fields are delimited by commas and line ends. It works on bytes: in
// UTF-8 and in every ANSI code page, no byte of the syntax can be part of another character.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace forms {

// Gives the first `count` fields, or fewer when the text ends, a quote is never closed or a field
// holds a NUL.
std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count);

// Takes decimal digits with an optional sign, and nothing else.
std::optional<std::int16_t> ParseInteger(std::string_view field);

}  // namespace forms
