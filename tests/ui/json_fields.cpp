/*
 * Finds values by searching the text for the quoted key instead of parsing the JSON. ValueStart
 * locates the value for all three readers, which then check its first characters. The first match
 * wins, so callers cut out a section with JsonObject before asking for its fields.
 */
#include "json_fields.h"

#include <cstdlib>

namespace skyrond::testing {
namespace {

// The position just after "key": (and any blanks), or npos.
std::size_t ValueStart(const std::string& text, const std::string& key) {
  const std::string quoted = "\"" + key + "\"";
  std::size_t at = text.find(quoted);
  if (at == std::string::npos) return at;
  at = text.find(':', at + quoted.size());
  if (at == std::string::npos) return at;
  ++at;
  while (at < text.size() && (text[at] == ' ' || text[at] == '\n' || text[at] == '\t')) ++at;
  return at;
}

}  // namespace

std::string JsonObject(const std::string& json, const std::string& key) {
  const std::size_t start = ValueStart(json, key);
  if (start == std::string::npos || start >= json.size() || json[start] != '{') return "";
  int depth = 0;
  for (std::size_t i = start; i < json.size(); ++i) {
    if (json[i] == '{') ++depth;
    // Depth returns to 0 at the brace that closes the first one, so nested objects stay inside the
    // result.
    if (json[i] == '}' && --depth == 0) return json.substr(start, i - start + 1);
  }
  return "";
}

std::optional<double> JsonNumber(const std::string& object, const std::string& key) {
  const std::size_t start = ValueStart(object, key);
  if (start == std::string::npos) return std::nullopt;
  const char* begin = object.c_str() + start;
  char* end = nullptr;
  const double value = std::strtod(begin, &end);
  // strtod consumed nothing, as with null or a quoted string.
  if (end == begin) return std::nullopt;
  return value;
}

std::optional<std::string> JsonString(const std::string& object, const std::string& key) {
  const std::size_t start = ValueStart(object, key);
  // At the very end of the text, object[start] is the terminating null character, so a missing
  // value gives nullopt too.
  if (start == std::string::npos || object[start] != '"') return std::nullopt;
  const std::size_t end = object.find('"', start + 1);
  if (end == std::string::npos) return std::nullopt;
  return object.substr(start + 1, end - start - 1);
}

}  // namespace skyrond::testing
