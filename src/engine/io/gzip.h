// Gzip streams. The baker stores its largest files this way, and the folder reader unpacks them.
#pragma once

#include <string>
#include <string_view>

namespace dw {

// A gzip stream begins with these two bytes; none of the formats that the game reads does.
bool IsGzip(std::string_view bytes);

// The same bytes always pack to the same stream: it holds no time, name or host.
std::string Gzip(std::string_view bytes);
// Throws an Error when the stream is damaged, cut short or followed by other bytes.
std::string Gunzip(std::string_view stream);

}  // namespace dw
