/*
 * Rasterises SVG text by way of a temporary file and the rsvg-convert command, and decodes what
 * comes back as a PNG only when the command has succeeded.
 */
#include "baker/sprites/svg.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>

#include "engine/base/error.h"
#include "engine/io/files.h"

namespace dw::baker {

Image RasteriseSvg(std::string_view svg, float pixelsPerUnit) {
  // Drawings are rasterised on several threads, so each call needs a file name of its own.
  static std::atomic<int> serial = 0;
  const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                     fmt::format("dustwater-{}-{}.svg", getpid(), serial++);
  WriteFile(file, svg);
  const std::string command =
      fmt::format("rsvg-convert -z {} <'{}' 2>&1", pixelsPerUnit, file.string());
  std::string output;
  bool succeeded = false;
  if (FILE* pipe = popen(command.c_str(), "re")) {
    char buffer[1 << 14];
    while (const size_t count = std::fread(buffer, 1, sizeof buffer, pipe)) {
      output.append(buffer, count);
    }
    // Picture and complaint share one pipe, so the exit status tells them apart. pclose also waits
    // for the command to end, before its input is removed.
    succeeded = pclose(pipe) == 0;
  }
  std::filesystem::remove(file);
  if (!succeeded) throw Error("cannot be drawn: {}", output.substr(0, output.find('\n')));
  return Image::FromPng(output);
}

}  // namespace dw::baker
