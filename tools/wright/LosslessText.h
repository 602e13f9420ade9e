#pragma once
// The save's BIG5 texts as UTF-8 that a person can read and edit, and back,
// without losing a byte: each character whose BIG5 bytes come back from its
// UTF-8 form is written as that character; every other byte is written
// \xHH, and a backslash \\. So a text read and written unchanged gives back
// exactly its bytes.
#include <optional>
#include <string>
#include <string_view>

namespace wright {

std::string Big5ToText(std::string_view big5);

// The BIG5 bytes of a text in the form above; nullopt with the reason in
// `error` for a broken escape or a character BIG5 cannot hold.
std::optional<std::string> TextToBig5(std::string_view text, std::string* error = nullptr);

}  // namespace wright
