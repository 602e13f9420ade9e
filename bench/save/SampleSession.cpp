/*
 * Starts the editor on the prepared start folder and opens a sample save through the ordinary open
 * command, whose file answer must be queued before the command is issued.
 */
#include "bench/save/SampleSession.h"

#include "bench/save/SavewrightStart.h"
#include "save/pages/SavePages.h"
#include "save/shell/MainMenuLayout.h"

namespace savewright::bench {

SampleSession::SampleSession(bool extended) : services_(shown_) {
  services_.SetCurrentFolder(SampleStartFolder());
  main_ = CreateSavewright(services_);
  services_.QueueOpen(SampleSavePath(extended));
  main_->Command(kCommandOpen);
}

bool SampleSession::Opened() const {
  return shown_.str().empty() && main_->Document().IsLoaded();
}

}  // namespace savewright::bench
