// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace wyrm {

// The first text measured makes fontconfig read every configuration file and font cache of
// the machine, about a third of the work before the first frame. Started on a thread of its
// own before the toolkit, that reading runs while the toolkit connects to the display and
// the game loads its files and builds its window.
void StartFontSetUp();

// Waits for the reading started above (at once if none was started). Called before anything
// measures text: fontconfig lets a second caller read everything again rather than wait.
void FinishFontSetUp();

}  // namespace wyrm
