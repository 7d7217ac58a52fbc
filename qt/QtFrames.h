// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <Qt>

class QMessageBox;
class QWidget;

namespace wyrm {

// The frames the game's windows other than the game window ask the window manager for, in one
// table: what each kind of window offers in its title bar and what kind of window it says it
// is. The game window keeps the toolkit's default frame (sizing border, minimise, maximise).
enum class FrameKind {
  FixedOwned,          // board editor: caption and thin border, nothing else
  FixedOwnedClosable,  // top scores: the same with a close control that acts like Close
  Modal,               // dialogs and message boxes: caption, window menu, close
};

struct FrameRequest {
  Qt::WindowFlags flags;
  // Declares a helper window (a toolbar) to the window manager. The flags already say "no
  // minimise or maximise" through the Motif hints, but some managers (openbox) read only the
  // window type for those buttons and give them to every normal window and dialog.
  bool helperWindowType;
};

FrameRequest FrameFor(FrameKind kind);

// Gives `window`, a top-level widget not yet shown, the frame of its kind. Call it once its
// size and position are set: it makes the native window.
void AskForFrame(QWidget* window, FrameKind kind);

// The narrowest outer width at which a window manager's title bar shows `caption` whole: the
// caption in the title font, with room for a window icon and three buttons beside it.
int CaptionWidth(const QString& caption);

// Keeps a message box, which sizes itself to its text, at least as wide as its caption needs.
void FitCaption(QMessageBox& box);

}  // namespace wyrm
