// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "posix/FolderLock.h"
#include "scores/ScoreRecord.h"
#include "tests/support/GameHarness.h"
#include "tests/support/GameScene.h"
#include "ui/Commands.h"

// Changes the player confirmed while another program held the folder's lock are kept in
// memory; as the window closes they are written, or the player is asked what becomes of them,
// and an end from outside tries again for a while and then says what was lost.
namespace wyrm::test {
namespace {

namespace fs = std::filesystem;

// A game that deleted board 2 and entered a score while another program held the lock: both
// writes failed, and both changes are in memory only.
struct LockedOut {
  LockedOut() {
    h.files.SetLockWait(std::chrono::milliseconds(20));
    setBefore = ReadBytes(h.File("standard.set"));
    other = FolderLock::Take(h.File("standard.set"), std::chrono::milliseconds(0));
    EXPECT_TRUE(other.held());
    h.game->OnCommand(CommandId::NextBoard);
    h.game->OnCommand(CommandId::DeleteBoard);
    ScoreRecord entry;
    SetFieldText(entry.Name, "Vok");
    entry.Score = 9000;
    SceneScores(*h.game).Change({ScoreChange::Kind::Enter, entry.Score, entry});
    SceneScores(*h.game).Changed();
    EXPECT_EQ(h.dialogs.messages.size(), 2u) << "each failed write is told";
    EXPECT_EQ(ReadBytes(h.File("standard.set")), setBefore);
    EXPECT_FALSE(fs::exists(h.File("topScore.scr")));
  }

  bool SetWritten() { return ReadBytes(h.File("standard.set")).size() == 2u * 1924u; }
  bool ScoreWritten() {
    if (!fs::exists(h.File("topScore.scr"))) return false;
    auto table = DecodeScoreTable(ReadBytes(h.File("topScore.scr")));
    return table && FieldText((*table)[0].Name) == "Vok";
  }
  std::vector<const FakeDialogs::Message*> Questions() const {
    std::vector<const FakeDialogs::Message*> asked;
    for (const auto& m : h.dialogs.messages)
      if (m.buttons == MessageButtons::RetryDiscardCancel) asked.push_back(&m);
    return asked;
  }

  GameHarness h;
  std::vector<std::uint8_t> setBefore;
  FileLock other;
};

TEST(ClosingWrites, ThePlayersCloseAsksWhatBecomesOfChangesThatStillCannotBeWritten) {
  struct Case {
    const char* name;
    bool quitCommand;                            // Quit, or else the frame's close box
    std::vector<std::optional<Answer>> answers;  // nothing: Enter
    bool letGoWhenAsked;                         // the other program finishes while asked
    int questions;
    bool closes;
    bool written;
  };
  const Case cases[] = {
      {"Enter retries, and the other program is done", true, {std::nullopt}, true, 1, true, true},
      {"Retry while it still holds the lock, then Go Back",
       false,
       {Answer::Yes, Answer::Cancel},
       false,
       2,
       false,
       false},
      {"Quit Without Saving", true, {Answer::No}, false, 1, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LockedOut t;
    // Nothing said while the game went on offered to try again.
    for (const auto& m : t.h.dialogs.messages)
      EXPECT_EQ(m.text.find("try again"), std::string::npos) << m.text;
    t.h.dialogs.answers.assign(c.answers.begin(), c.answers.end());
    if (c.letGoWhenAsked)
      t.h.dialogs.whileModal = [&t] {
        if (t.h.dialogs.asking == MessageButtons::RetryDiscardCancel) t.other = FileLock();
      };
    const std::size_t before = t.h.dialogs.messages.size();
    if (c.quitCommand)
      t.h.game->OnCommand(CommandId::Quit);
    else
      t.h.Close();

    auto questions = t.Questions();
    ASSERT_EQ(static_cast<int>(questions.size()), c.questions);
    EXPECT_EQ(t.h.dialogs.messages.size(), before + questions.size()) << "nothing else is said";
    for (const std::string& file : {t.h.File("standard.set"), t.h.File("topScore.scr")})
      EXPECT_NE(questions[0]->text.find(file), std::string::npos) << questions[0]->text;
    EXPECT_EQ(t.h.host.closed, c.closes);
    EXPECT_EQ(t.SetWritten(), c.written);
    EXPECT_EQ(t.ScoreWritten(), c.written);
    if (!c.closes) {
      // Gone back: the changes are still owed, and the next close writes them.
      t.other = FileLock();
      t.h.Close();
      EXPECT_TRUE(t.h.host.closed);
      EXPECT_TRUE(t.SetWritten());
      EXPECT_TRUE(t.ScoreWritten());
    }
    EXPECT_EQ(t.h.host.allWritten, std::optional<bool>(true));
  }
}

TEST(ClosingWrites, AnEndFromOutsideTriesAgainForFiveSecondsThenSaysWhatIsLost) {
  struct Case {
    const char* name;
    // The other program lets go of the lock after this much of the game's waiting; 0: never.
    std::chrono::milliseconds letGoAfter;
  };
  using std::chrono::milliseconds;
  for (const Case& c : {Case{"the lock held throughout", milliseconds(0)},
                        Case{"let go meanwhile", milliseconds(700)}}) {
    SCOPED_TRACE(c.name);
    LockedOut t;
    if (c.letGoAfter.count() != 0)
      t.h.clock.At(t.h.clock.steady + c.letGoAfter, [&] { t.other = FileLock(); });
    const std::size_t before = t.h.dialogs.messages.size();
    t.h.host.EndUnasked();

    EXPECT_TRUE(t.Questions().empty()) << "no one is there to answer";
    const bool written = c.letGoAfter.count() != 0;
    EXPECT_EQ(t.h.host.allWritten, std::optional<bool>(written));
    EXPECT_EQ(t.SetWritten(), written);
    EXPECT_EQ(t.ScoreWritten(), written);
    if (written) {
      EXPECT_EQ(t.h.clock.slept, milliseconds(750)) << "the try after the lock was let go";
      EXPECT_EQ(t.h.dialogs.messages.size(), before);
      continue;
    }
    EXPECT_GE(t.h.clock.slept, milliseconds(5000));
    EXPECT_LE(t.h.clock.slept, milliseconds(6000));
    ASSERT_EQ(t.h.dialogs.messages.size(), before + 2);
    const std::string files[] = {t.h.File("standard.set"), t.h.File("topScore.scr")};
    for (int i = 0; i < 2; ++i) {
      const std::string& text = t.h.dialogs.messages[before + i].text;
      EXPECT_NE(text.find(files[i]), std::string::npos) << text;
      EXPECT_NE(text.find("lost"), std::string::npos) << text;
      EXPECT_EQ(text.find("try again"), std::string::npos) << text;
    }
  }
}

// Enter, right after an error box closed with Enter, answers the question with what keeps the
// player's work.
TEST(ClosingWrites, EnterOnAQuestionThatWouldLoseWorkKeepsIt) {
  {
    SCOPED_TRACE("Open Board Set with changes that cannot be written back");
    GameHarness h;
    GameWindow& g = *h.game;
    SceneOf(g).loaded.SetPath = h.File("no-such-folder/standard.set");
    SceneOf(g).loaded.Boards.At(0)->Grid[2][2] = CellCode::Wall;
    SceneOf(g).loaded.SetUnwritten = true;
    h.dialogs.answers = {std::nullopt};
    g.OnCommand(CommandId::OpenBoardSet);
    ASSERT_EQ(h.dialogs.messages.size(), 2u);
    EXPECT_EQ(h.dialogs.messages[1].text,
              "The changes to this board set could not be saved and will be lost. Go on?");
    EXPECT_TRUE(h.dialogs.filePatterns.empty()) << "the set was let go";
    EXPECT_EQ(g.game().loaded.Boards.At(0)->Grid[2][2], CellCode::Wall);
  }
  {
    SCOPED_TRACE("Create New Board Set under the name of an existing set");
    GameHarness h;
    WriteSetFile(h.File("old.Set"), Numbered({9}));
    const auto old = ReadBytes(h.File("old.Set"));
    h.dialogs.inputAnswers = {std::string("old")};
    h.dialogs.answers = {std::nullopt};
    h.game->OnCommand(CommandId::CreateBoardSet);
    ASSERT_EQ(h.dialogs.messages.size(), 1u);
    EXPECT_NE(h.dialogs.messages[0].text.find("Replace it with the new set?"), std::string::npos);
    EXPECT_TRUE(h.dialogs.dialogsRun.empty()) << "the new set went on to its first board";
    EXPECT_FALSE(h.game->sets().Creating().has_value());
    EXPECT_EQ(ReadBytes(h.File("old.Set")), old);
  }
}

}  // namespace
}  // namespace wyrm::test
