// The key-value store that holds the save. A write shows at once, and is durable after Flush.
// Until it is opened on a file it lives in memory alone, which is how tests use it.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/signal.h"

namespace dw::preferences {

// A key that is absent, or holds a value of another type, reads as the fallback.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = "");
bool Has(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void Remove(std::string_view key);
void RemoveAll();

// Writes every change since the last flush as one transaction. False when that failed; the changes
// then stay pending.
bool Flush();
// Raised by a flush that fails, with the reason.
Signal<const std::string&>& FlushFailed();

enum class SaveHealth {
  Sound,     // or new
  Restored,  // it was damaged and is set aside; the last good copy, or all that could still be
             // read of it when it could not be written, has taken its place
  Lost       // it was damaged and is set aside; there was no good copy
};

// Replaces what is in memory by the contents of `file`, which is created if need be. Throws an
// Error when another process has it open, or it cannot be read for a reason other than damage.
SaveHealth Open(const std::filesystem::path& file);
// Back to an empty store in memory, without flushing.
void Close();

}  // namespace dw::preferences
