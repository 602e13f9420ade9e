#pragma once
// One line of a uidrive script, read word by word. Words are separated by
// blanks (spaces, tabs); a word that starts with a double quote runs to the
// next unescaped double quote, with \" and \\ standing for a quote and a
// backslash (any other backslash stays as it is, so Windows paths read
// naturally). A line whose first non-blank character is # is a comment.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace uidrive {

class ScriptLine {
 public:
  explicit ScriptLine(std::string_view line) : line_(line) {}

  // Whether the line holds no command (blank or a comment).
  bool Empty() const;
  // The next word, or nullopt at the end of the line or on an error (then
  // Error() says what is wrong).
  std::optional<std::string> Next();
  // The rest of the line after the words read so far, without the blanks
  // around it (`expect` reads its JSON this way).
  std::string_view Rest() const;
  const std::string& Error() const { return error_; }

 private:
  void SkipBlanks();

  std::string_view line_;
  std::size_t pos_ = 0;
  std::string error_;
};

// Every word of a line; nullopt with `error` set when it cannot be read.
std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error);

// A word as a script must write it: quoted when it holds blanks, quotes,
// backslashes or nothing.
std::string QuoteWord(std::string_view word);

}  // namespace uidrive
