#include "forms/Fields.h"

#include <charconv>

namespace forms {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kDelimiters = ",\r\n";

// Removes and gives all before `end`, which may be npos.
std::string_view TakeUpTo(std::string_view& text, std::size_t end) {
  const std::string_view taken = text.substr(0, end);
  text.remove_prefix(taken.size());
  return taken;
}

bool Skip(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

std::optional<std::string_view> TakeField(std::string_view& text) {
  TakeUpTo(text, text.find_first_not_of(kBlanks));
  if (text.empty()) return std::nullopt;

  std::string_view field;
  if (Skip(text, "\"")) {
    field = TakeUpTo(text, text.find('"'));
    if (text.empty()) return std::nullopt;
    // What stands between the closing quote and the delimiter belongs to no field.
    TakeUpTo(text, text.find_first_of(kDelimiters));
  } else {
    field = TakeUpTo(text, text.find_first_of(kDelimiters));
    field = field.substr(0, field.find_last_not_of(kBlanks) + 1);
  }
  if (!Skip(text, "\r\n")) TakeUpTo(text, 1);
  return field;
}

}  // namespace

std::vector<std::string_view> SplitFields(std::string_view text, std::size_t count) {
  Skip(text, kByteOrderMark);
  std::vector<std::string_view> fields;
  while (fields.size() < count) {
    const auto field = TakeField(text);
    if (!field || field->find('\0') != field->npos) break;
    fields.push_back(*field);
  }
  return fields;
}

std::optional<std::int16_t> ParseInteger(std::string_view field) {
  if (Skip(field, "+") && field.starts_with('-')) return std::nullopt;
  std::int16_t value = 0;
  const char* const end = field.data() + field.size();
  const auto [stop, error] = std::from_chars(field.data(), end, value);
  if (error != std::errc{} || stop != end) return std::nullopt;
  return value;
}

}  // namespace forms
