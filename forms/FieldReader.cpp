#include "forms/FieldReader.h"

#include <algorithm>

#include "forms/Error.h"
#include "forms/Fields.h"
#include "forms/Files.h"
#include "forms/Text.h"

namespace forms {
namespace {

constexpr std::size_t kMaxFieldLength = 32'767;

// Room for dozens of the longest fields, yet read and searched in a moment.
constexpr std::size_t kMaxBytesRead = 4 << 20;

}  // namespace

FieldReader::FieldReader(const std::wstring& path, std::size_t count) {
  auto head = ReadFileHead(path, kMaxBytesRead);
  if (!head) ThrowLastError(L"open", path);
  bytes_ = std::move(head->bytes);
  // A NUL in place of the unread rest fails the field that runs into it.
  if (!head->isWholeFile) bytes_ += '\0';

  fields_ = SplitFields(bytes_, count);
  codePage_ = std::ranges::all_of(fields_, IsUtf8) ? CP_UTF8 : CP_ACP;
}

bool FieldReader::Read(std::wstring& text) {
  const auto field = TakeNext();
  if (!field) return false;
  std::wstring value = ToWide(*field, codePage_);
  if (value.size() > kMaxFieldLength) return false;
  text = std::move(value);
  return true;
}

bool FieldReader::Read(std::int16_t& integer) {
  const auto field = TakeNext();
  if (!field || field->size() > kMaxFieldLength) return false;
  const auto value = ParseInteger(*field);
  if (value) integer = *value;
  return value.has_value();
}

std::optional<std::string_view> FieldReader::TakeNext() {
  if (next_ == fields_.size()) return std::nullopt;
  return fields_[next_++];
}

}  // namespace forms
