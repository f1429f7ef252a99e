/*
 * Builds the finished text for a StoreMessage in English or Russian. wordStoreMessage picks the
 * language; that language's function first words the problem as a bare clause, and the message
 * kind then chooses the sentences that go around it. Nothing is kept between calls and the disk is
 * not touched, so the text depends on the arguments alone. The two languages mirror each other
 * case for case, so a new problem or kind needs its wording in both halves.
 */
#include "platform/store/StoreMessages.h"

#include <filesystem>

namespace ll {

namespace {

// Splits the string only, without asking the file system. "saves/game.db" gives "saves"; a bare
// "game.db" has an empty parent and gives ".", so that a sentence naming the folder never has a
// gap in it.
std::string folderOf(const std::string& path) {
  std::string dir = std::filesystem::path(path).parent_path().string();
  return dir.empty() ? std::string(".") : dir;
}

// Returns a clause that starts in lower case and has no full stop, because the callers place it
// after a colon and add their own ending. Here `path` is normally the save file, but
// FolderNotCreated takes it as the folder itself and NoFolder ignores it.
std::string problemEnglish(StoreProblem p, const std::string& path) {
  switch (p) {
    case StoreProblem::NoRoom:
      return "there is no room left on the disk for the save file " + path;
    case StoreProblem::FolderReadOnly:
      return "the save folder " + folderOf(path) + " cannot be written";
    case StoreProblem::FileReadOnly:
      return "the save file " + path + " is read-only";
    case StoreProblem::InUse:
      return "the save file " + path + " is in use by another program or another copy of the game";
    case StoreProblem::CannotOpen:
      return "the save file " + path + " cannot be opened";
    case StoreProblem::Damaged:
      return "the save file " + path + " is damaged";
    case StoreProblem::NoFolder:
      return "no folder for saving was found";
    case StoreProblem::FolderNotCreated:
      return "the folder " + path + " could not be created";
    case StoreProblem::FileAppeared:
      return "a save file " + path + " appeared while the game was running; restart the game to use it";
    // Listed by name instead of a default, so a compiler that checks switches over enums can point
    // out a new problem without wording. Both end in the general sentence below.
    case StoreProblem::None:
    case StoreProblem::Failed:
      break;
  }
  return "the save file " + path + " could not be used";
}

// Keeps the same contract as problemEnglish: lower case at the start, no full stop at the end,
// since russian() continues the sentence.
std::string problemRussian(StoreProblem p, const std::string& path) {
  switch (p) {
    case StoreProblem::NoRoom:
      return "на диске не осталось места для файла сохранения " + path;
    case StoreProblem::FolderReadOnly:
      return "в папку сохранения " + folderOf(path) + " нельзя записывать";
    case StoreProblem::FileReadOnly:
      return "файл сохранения " + path + " доступен только для чтения";
    case StoreProblem::InUse:
      return "файл сохранения " + path + " занят другой программой или другой копией игры";
    case StoreProblem::CannotOpen:
      return "файл сохранения " + path + " не удаётся открыть";
    case StoreProblem::Damaged:
      return "файл сохранения " + path + " повреждён";
    case StoreProblem::NoFolder:
      return "не нашлось папки, в которой можно хранить сохранение";
    case StoreProblem::FolderNotCreated:
      return "не удалось создать папку " + path;
    case StoreProblem::FileAppeared:
      return "пока шла игра, появился файл сохранения " + path + "; перезапустите игру, чтобы продолжить с ним";
    case StoreProblem::None:
    case StoreProblem::Failed:
      break;
  }
  return "не удалось воспользоваться файлом сохранения " + path;
}

// Wraps the clause from problemEnglish in the sentences for the kind. SetAside, NotSetAside,
// Missing and AlreadyRunning do not use the clause, so their problem may stay None; they speak
// from path, aside, restored and wasEmpty.
std::string english(const StoreMessage& m) {
  const std::string problem = problemEnglish(m.problem, m.path);
  switch (m.kind) {
    case StoreMessage::Kind::Unsavable:
      return "Your progress cannot be saved: " + problem + ". The game runs, but nothing will be kept after it closes.";
    case StoreMessage::Kind::CannotSaveNow:
      return "Your progress cannot be saved right now: " + problem +
             ". The game keeps playing and saves as soon as it can.";
    case StoreMessage::Kind::Unreadable:
      return "Your save file could not be read: " + problem +
             ". The game starts afresh and will not save over the file this session.";
    case StoreMessage::Kind::SetAside:
      // The std::string is needed because both choices are plain literals, and two literals cannot
      // be joined with +. `aside` is printed as a name and the folder comes from `path`, so the
      // two must belong together.
      return std::string(m.wasEmpty ? "Your save file was empty" : "Your save file was damaged") +
             ", so it was set aside as \"" + m.aside + "\" in " + folderOf(m.path) + ". " +
             (m.restored ? "The game goes on from the last good copy of your progress."
                         : "No good copy of it was found, so the game starts afresh.");
    case StoreMessage::Kind::NotSetAside:
      // The parentheses around the choice matter: + binds tighter than ?:, so without them the
      // text built so far would become the condition.
      return "Your save file " + m.path + " is damaged and could not be set aside. " +
             (m.restored ? "The game shows the last good copy" : "The game starts afresh") +
             " but cannot save until the file is moved away.";
    case StoreMessage::Kind::Missing:
      return m.restored
                 ? "Your save file " + m.path + " was missing, so the game goes on from the last good copy of it."
                 : "Your save file " + m.path +
                       " was missing and no good copy of it could be used, so the game starts afresh.";
    // `path` is the copy here, so the clause names the copy: "s/game.db.bak" with FolderReadOnly
    // speaks of the folder "s".
    case StoreMessage::Kind::BackupFailed:
      return "The safety copy of your save could not be made: " + problem + ".";
    case StoreMessage::Kind::AlreadyRunning:
      return "The game is already running on this save (" + m.path + "). Close it before starting the game again.";
    // Promises a later save, which SaveRefused must not do: it stands for a session that may not
    // write the file.
    case StoreMessage::Kind::SaveFailed:
      return "Could not save the game: " + problem + ". The game keeps your progress and saves it as soon as it can.";
    case StoreMessage::Kind::SaveRefused:
      // The clause already ends in "is damaged", so this only carries it on: "the save file X is
      // damaged and could not be set aside."
      if (m.problem == StoreProblem::Damaged)
        return "Could not save the game: " + problem + " and could not be set aside.";
      // These two clauses give the whole reason by themselves. They must be caught before the
      // ending below, which would wrongly say that the file could not be read.
      if (m.problem == StoreProblem::FileAppeared || m.problem == StoreProblem::InUse)
        return "Could not save the game: " + problem + ".";
      return "Could not save the game: " + problem +
             ". The save file there could not be read, so this session is not saved over it.";
  }
  // Each kind returns inside the switch, so only a value outside the enum gets here; it yields the
  // bare clause.
  return problem;
}

// Follows english() case by case, with the same fields deciding the same choices. Change the
// conditions in both together, or the two languages will tell the player different things.
std::string russian(const StoreMessage& m) {
  const std::string problem = problemRussian(m.problem, m.path);
  switch (m.kind) {
    case StoreMessage::Kind::Unsavable:
      return "Прогресс не удастся сохранить: " + problem +
             ". Играть можно, но после закрытия игры ничего не сохранится.";
    case StoreMessage::Kind::CannotSaveNow:
      return "Сейчас прогресс не удаётся сохранить: " + problem +
             ". Игра продолжается и сохранит всё, как только сможет.";
    case StoreMessage::Kind::Unreadable:
      return "Файл сохранения не удалось прочитать: " + problem +
             ". Игра начинается заново и до следующего запуска не будет записывать поверх этого файла.";
    case StoreMessage::Kind::SetAside:
      return std::string(m.wasEmpty ? "Файл сохранения оказался пустым" : "Файл сохранения повреждён") +
             ", поэтому он отложен под именем «" + m.aside + "» в папке " + folderOf(m.path) + ". " +
             (m.restored ? "Игра продолжается с последней исправной копии вашего прогресса."
                         : "Исправной копии не нашлось, поэтому игра начинается заново.");
    case StoreMessage::Kind::NotSetAside:
      return "Файл сохранения " + m.path + " повреждён, и его не удалось отложить. " +
             (m.restored ? "Игра показывает последнюю исправную копию" : "Игра начинается заново") +
             ", но не сможет сохраняться, пока этот файл не уберут.";
    case StoreMessage::Kind::Missing:
      return m.restored
                 ? "Файл сохранения " + m.path + " пропал, поэтому игра продолжается с его последней исправной копии."
                 : "Файл сохранения " + m.path +
                       " пропал, а его копиями воспользоваться не удалось, поэтому игра начинается заново.";
    case StoreMessage::Kind::BackupFailed:
      return "Не удалось сделать запасную копию сохранения: " + problem + ".";
    case StoreMessage::Kind::AlreadyRunning:
      return "Игра уже запущена с этим сохранением (" + m.path + "). Закройте её, прежде чем запускать снова.";
    case StoreMessage::Kind::SaveFailed:
      return "Не удалось сохранить игру: " + problem + ". Прогресс не потерян: игра сохранит его, как только сможет.";
    case StoreMessage::Kind::SaveRefused:
      // The continuation starts with a comma, which Russian needs between the two clauses; the
      // English ending has none.
      if (m.problem == StoreProblem::Damaged)
        return "Не удалось сохранить игру: " + problem + ", и его не удалось отложить.";
      if (m.problem == StoreProblem::FileAppeared || m.problem == StoreProblem::InUse)
        return "Не удалось сохранить игру: " + problem + ".";
      // The adjacent literals are joined before + applies, so the space closing the first of them
      // is what keeps the words apart.
      return "Не удалось сохранить игру: " + problem +
             ". Этот файл сохранения не удалось прочитать, поэтому до следующего запуска поверх него ничего не "
             "записывается.";
  }
  return problem;
}

}  // namespace

// Anything other than Russian gets English, the same fallback as in languageFromKey, where a
// stored 7 also means English.
std::string wordStoreMessage(const StoreMessage& message, Language language) {
  return language == Language::Russian ? russian(message) : english(message);
}

}  // namespace ll
