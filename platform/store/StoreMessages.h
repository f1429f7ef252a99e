#pragma once
// What the store tells the player about the save, kept as facts until it is
// shown and only then put into words, in the language the player reads at
// that moment. The language is a key inside the store, so it is known only
// once the store is open (or, for a store that could not be read, not at all:
// English then). What SQLite or the system said goes to the log, never here.

#include <string>

#include "platform/scene/Language.h"

namespace ll {

inline Language languageFromKey(int value) { return value == 1 ? Language::Russian : Language::English; }

// Why a file could not be used.
enum class StoreProblem {
  None,
  NoRoom,          // the disk is full, or a file-size limit was reached
  FolderReadOnly,  // the folder of `path` cannot be written
  FileReadOnly,
  InUse,  // another program holds the file
  CannotOpen,
  Damaged,
  Failed,            // anything else; the log has the details
  NoFolder,          // no folder for saving could be found at all
  FolderNotCreated,  // `path` is the folder
  FileAppeared,      // a save file appeared that this session never read
};

struct StoreMessage {
  enum class Kind {
    // When the store opens.
    Unsavable,       // nothing can be kept this session (problem)
    CannotSaveNow,   // saving resumes by itself (problem)
    Unreadable,      // the file could not be read: a fresh game that will not save over it (problem)
    SetAside,        // a damaged (or empty) file was renamed `aside`; `restored` from a good copy or afresh
    NotSetAside,     // a damaged file could not be renamed: no saving this session; `restored` shown
    Missing,         // the file was gone; `restored` from its good copy, else afresh
    BackupFailed,    // the good copy could not be refreshed (problem; `path` is the copy)
    AlreadyRunning,  // another copy of the game holds the save folder (`path`)
    // From a save.
    SaveFailed,   // kept for the next save (problem)
    SaveRefused,  // this session must not write the file (problem)
  };
  Kind kind = Kind::SaveFailed;
  StoreProblem problem = StoreProblem::None;
  std::string path;   // the save file, unless said otherwise
  std::string aside;  // SetAside: the name the file now has
  bool restored = false;
  bool wasEmpty = false;  // SetAside: the file held no values

  static StoreMessage of(Kind kind, StoreProblem problem, std::string path) {
    StoreMessage m;
    m.kind = kind;
    m.problem = problem;
    m.path = std::move(path);
    return m;
  }
  StoreMessage& restoring(bool yes) {
    restored = yes;
    return *this;
  }
};

std::string wordStoreMessage(const StoreMessage& message, Language language);

}  // namespace ll
