#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorva {

/// Whether the text is an absolute http or https URL with a host.
bool IsHttpUrl(std::string_view url);

/// A reference from a document at `base`, an http or https URL, made absolute: a full URL, one from the host's root
/// ("/x"), one relative to the base's folder, with "." and ".." segments taken out. Nothing when the result would not
/// be an http or https URL, whatever scheme the reference names.
std::optional<std::string> ResolveHttpUrl(std::string_view base, std::string_view reference);

}  // namespace quorva
