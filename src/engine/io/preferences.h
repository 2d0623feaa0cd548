// The key-value store that holds the save. A write shows at once, and is durable after Flush.
#pragma once

#include <string>
#include <string_view>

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

}  // namespace dw::preferences
