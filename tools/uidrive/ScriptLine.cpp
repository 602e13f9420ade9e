/*
 * Splits a script line into words at blanks and tabs, with quotes for words that hold blanks, and
 * quotes words for the way back. A reader moves one position forward through the line, and
 * SplitWords drives it to the end.
 */
#include "tools/uidrive/ScriptLine.h"

namespace uidrive {
namespace {
bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}
}  // namespace

bool ScriptLine::Empty() const {
  // Scans from the start of the line, not from the reading position. A '#' counts only as the
  // first character that is not blank.
  std::size_t i = 0;
  while (i < line_.size() && IsBlank(line_[i])) ++i;
  return i == line_.size() || line_[i] == '#';
}

void ScriptLine::SkipBlanks() {
  while (pos_ < line_.size() && IsBlank(line_[pos_])) ++pos_;
}

// Gives nullopt both at the end and on an error, so callers must check the error text afterwards.
std::optional<std::string> ScriptLine::Next() {
  SkipBlanks();
  if (pos_ >= line_.size()) return std::nullopt;
  std::string word;
  if (line_[pos_] != '"') {
    while (pos_ < line_.size() && !IsBlank(line_[pos_])) word += line_[pos_++];
    return word;
  }
  std::size_t start = pos_++;
  for (;;) {
    if (pos_ >= line_.size()) {
      error_ = "unclosed quote at column " + std::to_string(start + 1);
      return std::nullopt;
    }
    char c = line_[pos_++];
    if (c == '"') break;
    // A backslash escapes only a quote or another backslash; in "C:\dir" it stays as written.
    if (c == '\\' && pos_ < line_.size() && (line_[pos_] == '"' || line_[pos_] == '\\')) {
      word += line_[pos_++];
      continue;
    }
    word += c;
  }
  if (pos_ < line_.size() && !IsBlank(line_[pos_])) {
    error_ = "no blank after the quote closed at column " + std::to_string(pos_);
    return std::nullopt;
  }
  return word;
}

std::string_view ScriptLine::Rest() const {
  std::size_t begin = pos_;
  while (begin < line_.size() && IsBlank(line_[begin])) ++begin;
  std::size_t end = line_.size();
  while (end > begin && IsBlank(line_[end - 1])) --end;
  return line_.substr(begin, end - begin);
}

std::optional<std::vector<std::string>> SplitWords(std::string_view line, std::string* error) {
  ScriptLine reader(line);
  std::vector<std::string> words;
  while (auto word = reader.Next()) words.push_back(std::move(*word));
  if (!reader.Error().empty()) {
    if (error) *error = reader.Error();
    return std::nullopt;
  }
  return words;
}

// Quotes whatever Next would split or change, also an empty word and a leading '#': a"b becomes
// "a\"b".
std::string QuoteWord(std::string_view word) {
  bool plain = !word.empty() && word[0] != '#';
  for (char c : word)
    if (IsBlank(c) || c == '"' || c == '\\') plain = false;
  if (plain) return std::string(word);
  std::string quoted = "\"";
  for (char c : word) {
    if (c == '"' || c == '\\') quoted += '\\';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace uidrive
