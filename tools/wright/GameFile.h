#pragma once
// One game file as wright sees it: a scenario or a save of either variant,
// told apart by size, held as the document the editors hold and written back
// the way they write it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "common/Bytes.h"
#include "common/FileIo.h"
#include "save/document/SaveDocument.h"

namespace wright {

enum class FileKind { Scenario, BaseSave, ExtendedSave };

// "scenario", "base save", "extended save".
std::string_view KindName(FileKind kind);
// The same with its article: "a scenario", "an extended save".
std::string WithArticle(FileKind kind);

// What a file is before it is read whole: a size that is no game file's, or
// a path that is no regular file, gives the reason instead.
struct Identified {
  std::optional<FileKind> kind;
  std::string reason;  // when kind is empty
};
Identified IdentifyFile(const std::string& path);

class GameFile {
 public:
  // Reads and decodes; nullopt with the reason (the system's words, the size,
  // or why the codec refuses a damaged save) in `reason`.
  static std::optional<GameFile> Open(const std::string& path, std::string& reason);
  // The same from bytes in memory, for tests and benchmarks.
  static std::optional<GameFile> FromBytes(s9::ConstByteSpan bytes, const std::string& path,
                                           std::string& reason);

  FileKind Kind() const { return kind_; }
  bool IsSave() const { return kind_ != FileKind::Scenario; }
  const std::string& Path() const { return path_; }
  // Header byte 21 of a save; 0 for a scenario.
  std::uint8_t Revision() const;

  // The bytes the field table's record kinds index: a scenario's file bytes,
  // a save's decoded document.
  s9::ByteSpan Bytes();
  s9::ConstByteSpan Bytes() const;

  // The save document, for the names it holds; null for a scenario.
  const savewright::SaveDocument* Save() const { return save_.get(); }

  // The file's bytes as the editor would write them now.
  s9::Bytes FileBytes() const;
  // Writes FileBytes() to Path() through the editors' safe write, after
  // making sure the file is still the one that was read (a file another
  // program changed meanwhile is left alone and reported) and keeping the
  // old file as the editors keep it before a save (NAME.bak); `backup`
  // receives where the old file went.
  std::optional<s9::FileError> WriteBack(std::string* backup = nullptr) const;

 private:
  GameFile() = default;

  FileKind kind_ = FileKind::Scenario;
  std::string path_;
  s9::Bytes scenario_;
  std::unique_ptr<savewright::SaveDocument> save_;  // null for a scenario
  // What the file was when it was read, to notice a change behind our back.
  std::optional<s9::FileIdentity> readIdentity_;
};

}  // namespace wright
