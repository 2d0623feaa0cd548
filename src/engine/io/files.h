// Whole files as byte strings. Failures throw an Error that names the file.
#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dw {

std::string ReadFile(const std::filesystem::path& file);

// Creates the folders on the way. Whenever the process dies, the file is the old one or the new
// one.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The same for bytes in several pieces, one after another.
void WriteFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);

// True for a relative path with forward slashes that cannot leave the folder it starts from.
bool IsContainedPath(std::string_view path);

std::filesystem::path ProgramFolder();

}  // namespace dw
