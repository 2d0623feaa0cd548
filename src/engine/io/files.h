// Whole files as byte strings. Failures throw an Error that names the file.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace dw {

std::string ReadFile(const std::filesystem::path& file);
// The same a block at a time, for a file too large to hold whole.
void ReadFileInBlocks(const std::filesystem::path& file,
                      const std::function<void(std::string_view block)>& take);

// Creates the folders on the way. Whenever the process dies, the file is the old one or the new
// one.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
// The same for bytes in several pieces, one after another.
void WriteFile(const std::filesystem::path& file, std::initializer_list<std::string_view> pieces);
// The same for the pieces that `pieces` hands to `write` one after another. An Error that it
// throws leaves the old file.
using WritePiece = std::function<void(std::string_view bytes)>;
void WriteFile(const std::filesystem::path& file,
               const std::function<void(const WritePiece&)>& pieces);

// True for a relative path with forward slashes that cannot leave the folder it starts from.
bool IsContainedPath(std::string_view path);

std::filesystem::path ProgramFolder();

}  // namespace dw
