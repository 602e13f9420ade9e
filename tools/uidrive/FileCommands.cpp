// Files for setting up a case: paths are relative to the folder uidrive runs in.
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "common/FileIo.h"
#include "common/Paths.h"
#include "tools/uidrive/Driver.h"

namespace uidrive {

namespace {
// Sizes stop at 2^40, so offset + count in FileBytes is at most 2^41 and cannot wrap its 64-bit
// sum. A larger number gets the same refusal as a word that does not parse.
bool ParseSize(const std::string& word, std::uint64_t& value) {
  return ParseScriptNumber(word, value) && value <= (1ull << 40);
}
}  // namespace

Refusal Driver::FileBytes(const Words& args) {
  if (args.size() != 3) return std::string("usage: filebytes PATH OFFSET COUNT");
  std::uint64_t offset = 0, count = 0;
  if (!ParseSize(args[1], offset)) return "offset " + args[1] + " is not a number";
  if (!ParseSize(args[2], count)) return "count " + args[2] + " is not a number";
  auto bytes = s9::ReadWholeFile(args[0]);
  // A file that cannot be read gives a line of output and not a refusal, so it leaves the exit
  // code alone.
  if (!bytes) {
    out_ << "no file " << args[0] << "\n";
    return std::nullopt;
  }
  // Bytes past the end of the file are not there to show.
  out_ << "filebytes " << args[1] << " =";
  for (std::uint64_t i = offset; i < offset + count && i < bytes->size(); ++i) {
    // Room for the blank, two hex digits and the closing NUL.
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02x", static_cast<unsigned>((*bytes)[i]));
    out_ << hex;
  }
  out_ << "\n";
  return std::nullopt;
}

Refusal Driver::Delete(const Words& args) {
  if (args.size() != 1) return std::string("usage: delete PATH");
  std::error_code error;
  // remove() returns false both when it fails and when nothing was there. Only a failure sets
  // error, so the message is chosen by it.
  if (!std::filesystem::remove(s9::PathFromUtf8(args[0]), error))
    return "cannot delete " + args[0] + ": " + (error ? error.message() : "no such file");
  return std::nullopt;
}

Refusal Driver::Truncate(const Words& args) {
  if (args.size() != 2) return std::string("usage: truncate PATH SIZE");
  std::uint64_t size = 0;
  if (!ParseSize(args[1], size)) return "size " + args[1] + " is not a number";
  std::error_code error;
  if (!std::filesystem::is_regular_file(s9::PathFromUtf8(args[0]), error))
    return "no file " + args[0];
  // A SIZE above the present one lengthens the file, and the added bytes read as zero.
  std::filesystem::resize_file(s9::PathFromUtf8(args[0]), size, error);
  if (error) return "cannot truncate " + args[0] + ": " + error.message();
  return std::nullopt;
}

}  // namespace uidrive
