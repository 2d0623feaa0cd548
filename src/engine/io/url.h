#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace dw {

// Percent-encodes all but letters, digits and "-._~".
std::string EscapeUrl(std::string_view text);

// True for an absolute http or https URL that has a host.
bool IsWebUrl(std::string_view url);

std::string FileUrl(const std::filesystem::path& file);
// Nothing unless the URL is "file://" followed by an absolute path.
std::optional<std::filesystem::path> FileOfUrl(std::string_view url);

}  // namespace dw
