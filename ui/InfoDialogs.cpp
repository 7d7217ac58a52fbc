// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "resources/DialogTemplates.h"
#include "ui/GameWindow.h"

namespace wyrm {
namespace {

// About and How to Play show fixed text; their Ok button (and Enter on it) ends them with 1.
class InfoDialog : public DialogController {
 public:
  void OnInit(DialogHost&) override {}
  void OnButton(int id, DialogHost& host) override {
    if (id == dlg::InfoOk) host.Accept();
  }
  bool CanClose(DialogHost&) override { return true; }
};

}  // namespace

// A running game is not paused behind these dialogs: the window timer keeps ticking.
void GameWindow::ShowAbout() {
  InfoDialog dialog;
  platform_.dialogs.RunDialog(kDialogAbout, dialog);
}

void GameWindow::ShowHowToPlay() {
  InfoDialog dialog;
  platform_.dialogs.RunDialog(kDialogHowTo, dialog);
}

}  // namespace wyrm
