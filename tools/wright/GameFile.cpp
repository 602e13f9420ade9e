#include "tools/wright/GameFile.h"

#include <filesystem>
#include <system_error>

#include "common/Paths.h"
#include "common/SaveBackups.h"
#include "save/document/SaveCodec.h"
#include "save/document/SaveVariant.h"
#include "scenario/document/ScenarioLayout.h"

namespace wright {
namespace fs = std::filesystem;

std::string_view KindName(FileKind kind) {
  switch (kind) {
    case FileKind::Scenario:
      return "scenario";
    case FileKind::BaseSave:
      return "base save";
    case FileKind::ExtendedSave:
      return "extended save";
  }
  return "";
}

std::string WithArticle(FileKind kind) {
  return (kind == FileKind::ExtendedSave ? "an " : "a ") + std::string(KindName(kind));
}

namespace {

std::optional<FileKind> KindOfSize(std::uintmax_t size) {
  if (size == scenwright::kScenarioFileSize) return FileKind::Scenario;
  if (size == savewright::kBaseFileSize) return FileKind::BaseSave;
  if (size == savewright::kExtendedFileSize) return FileKind::ExtendedSave;
  return std::nullopt;
}

std::size_t SizeOf(FileKind kind) {
  switch (kind) {
    case FileKind::Scenario:
      return scenwright::kScenarioFileSize;
    case FileKind::BaseSave:
      return savewright::kBaseFileSize;
    case FileKind::ExtendedSave:
      return savewright::kExtendedFileSize;
  }
  return 0;
}

std::string SizeReason(std::uintmax_t size) {
  return std::to_string(size) + " bytes: no scenario (" +
         std::to_string(scenwright::kScenarioFileSize) + ") nor save (" +
         std::to_string(savewright::kBaseFileSize) + " or " +
         std::to_string(savewright::kExtendedFileSize) + ")";
}

}  // namespace

Identified IdentifyFile(const std::string& path) {
  std::error_code ec;
  // UTF-8 names reach std::filesystem only by its u8 forms (Windows).
  const fs::path file = s9::PathFromUtf8(path);
  const fs::file_status status = fs::status(file, ec);
  if (ec) return {std::nullopt, ec.message()};
  // A pipe or a device would block or never end; no game file is one.
  if (!fs::is_regular_file(status)) return {std::nullopt, "not a regular file"};
  const std::uintmax_t size = fs::file_size(file, ec);
  if (ec) return {std::nullopt, ec.message()};
  if (auto kind = KindOfSize(size)) return {kind, {}};
  return {std::nullopt, SizeReason(size)};
}

std::optional<GameFile> GameFile::Open(const std::string& path, std::string& reason) {
  const Identified id = IdentifyFile(path);
  if (!id.kind) {
    reason = id.reason;
    return std::nullopt;
  }
  s9::FileError error;
  s9::FileIdentity identity;
  // The editors' own bounded reader: a file that grew past a scenario since
  // it was looked at is refused unread.
  auto bytes = s9::ReadFileBounded(path, scenwright::kScenarioFileSize, &error, &identity);
  if (!bytes) {
    reason = error.reason;
    return std::nullopt;
  }
  auto file = FromBytes(*bytes, path, reason);
  if (file) file->readIdentity_ = identity;
  return file;
}

std::optional<GameFile> GameFile::FromBytes(s9::ConstByteSpan bytes, const std::string& path,
                                            std::string& reason) {
  auto kind = KindOfSize(bytes.size());
  if (!kind) {
    reason = SizeReason(bytes.size());
    return std::nullopt;
  }
  GameFile file;
  file.kind_ = *kind;
  file.path_ = path;
  if (*kind == FileKind::Scenario) {
    file.scenario_.assign(bytes.begin(), bytes.end());
    return file;
  }
  file.save_ = std::make_unique<savewright::SaveDocument>();
  if (!file.save_->LoadFromBytes(bytes, path)) {
    reason = "damaged " + std::string(KindName(*kind)) + ": " +
             savewright::SaveFileFault(bytes).value_or("the codec refuses it");
    return std::nullopt;
  }
  return file;
}

std::uint8_t GameFile::Revision() const {
  return save_ ? save_->Revision() : 0;
}

s9::ByteSpan GameFile::Bytes() {
  return save_ ? save_->Data() : s9::ByteSpan(scenario_);
}

s9::ConstByteSpan GameFile::Bytes() const {
  return save_ ? static_cast<const savewright::SaveDocument&>(*save_).Data()
               : s9::ConstByteSpan(scenario_);
}

s9::Bytes GameFile::FileBytes() const {
  return save_ ? save_->SaveToBytes() : scenario_;
}

std::optional<s9::FileError> GameFile::WriteBack(std::string* backup) const {
  if (readIdentity_ && s9::FileChangedSince(path_, *readIdentity_))
    return s9::FileError{"the file changed after it was read; nothing was written"};
  const s9::Bytes bytes = FileBytes();
  // The codec gives nothing for a document it cannot encode (section lengths
  // that no longer fill the stream); an empty write would destroy the save.
  if (bytes.size() != SizeOf(kind_))
    return s9::FileError{"the edits leave no " + std::string(KindName(kind_)) +
                         " (its section lengths must add up to " +
                         std::to_string(savewright::kStreamSize) + "); nothing was written"};
  // Each run of wright is one run of an editor: the file as it found it is kept.
  s9::SaveBackups backups;
  if (auto error = backups.SaveWithBackup(path_, bytes)) return error;
  if (backup) *backup = backups.LastBackup();
  return std::nullopt;
}

}  // namespace wright
