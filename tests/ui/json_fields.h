// Just enough JSON reading for the report comparison: the flat objects of the night report's
// sections, their numbers and their strings.
#pragma once

#include <optional>
#include <string>

namespace skyrond::testing {

// The text of the object that follows "key": in json, braces included; "" when there is none.
std::string JsonObject(const std::string& json, const std::string& key);
// The number after "key": in a flat object; nullopt when missing or not a number.
std::optional<double> JsonNumber(const std::string& object, const std::string& key);
// The string after "key": in a flat object; nullopt for null or when missing.
std::optional<std::string> JsonString(const std::string& object, const std::string& key);

}  // namespace skyrond::testing
