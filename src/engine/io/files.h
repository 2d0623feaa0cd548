// Whole files as byte strings. Failures throw an Error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace dw {

std::string ReadFile(const std::filesystem::path& file);

// Creates the folders on the way. Whenever the process dies, the file is the old one or the new
// one.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

// True for a relative path with forward slashes that cannot leave the folder it starts from.
bool IsContainedPath(std::string_view path);

std::filesystem::path ProgramFolder();

}  // namespace dw
