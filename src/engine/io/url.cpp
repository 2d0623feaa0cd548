/*
 * Converts between text, paths and URLs by percent-escaping bytes, and judges whether a string is
 * a usable web address. FileOfUrl reverses FileUrl.
 */
#include "engine/io/url.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <charconv>

#include "engine/base/text.h"

namespace dw {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string Escape(std::string_view text, std::string_view kept) {
  std::string escaped;
  for (const char c : text) {
    const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    if (isPlain || kept.find(c) != kept.npos) {
      escaped += c;
    } else {
      // The cast keeps bytes above 127 from being formatted as negative numbers: a UTF-8 é becomes
      // %C3%A9.
      escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
  }
  return escaped;
}

std::string Unescape(std::string_view text) {
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    const char* digits = text.data() + i + 1;
    unsigned char byte = 0;
    // Both digits must parse, so "%20" becomes a space while "%2G" or a "%4" at the end stays as
    // written.
    const bool isEscape = text[i] == '%' && i + 2 < text.size() &&
                          std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2;
    plain += isEscape ? static_cast<char>(byte) : text[i];
    if (isEscape) i += 2;
  }
  return plain;
}

}  // namespace

std::string EscapeUrl(std::string_view text) { return Escape(text, "-._~"); }

bool IsWebUrl(std::string_view url) {
  const std::string lower = ToLower(url);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return false;
  // Curl would accept a third slash and take what follows as the host, so it is refused here.
  if (lower.substr(lower.find(':')).starts_with(":///")) return false;
  const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl_url(), curl_url_cleanup);
  return curl_url_set(parsed.get(), CURLUPART_URL, lower.c_str(), 0) == CURLUE_OK;
}

std::string FileUrl(const std::filesystem::path& file) {
  return std::string(kFileScheme) + Escape(std::filesystem::absolute(file).string(), "-._~/");
}

std::optional<std::filesystem::path> FileOfUrl(std::string_view url) {
  if (!url.starts_with("file:///")) return std::nullopt;
  return Unescape(url.substr(kFileScheme.size()));
}

}  // namespace dw
