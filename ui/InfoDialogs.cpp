// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/InfoDialogs.h"

#include "resources/DialogTemplates.h"

namespace wyrm {
namespace {

// About and How to Play show fixed text; their Ok button (and Enter on it) accepts them.
class InfoDialog : public DialogController {
 public:
  void OnInit(DialogHost&) override {}
  void OnButton(int id, DialogHost& host) override {
    if (id == dlg::InfoOk) host.Accept();
  }
  bool CanClose(DialogHost&) override { return true; }
};

}  // namespace

void RunInfoDialog(Dialogs& dialogs, const DialogTemplate& dialog) {
  InfoDialog controller;
  dialogs.RunDialog(dialog, controller);
}

}  // namespace wyrm
