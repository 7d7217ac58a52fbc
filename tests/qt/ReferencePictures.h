// SPDX-FileCopyrightText: The WyrmPath developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The pictures of the Qt tests checked against the committed ones in tests/reference/.
namespace wyrm::test {

// Saves `picture` as `name` in the shots folder and compares it, region by region as the
// table in reference_pictures_test.cpp says, with tests/reference/<running test>/<name>.
// A mismatch fails the test and writes <name without .png>-diff.png beside the picture. With
// WYRM_UPDATE_REFERENCES=1 in the environment the reference is written instead.
void SaveAndCompare(const QImage& picture, const char* name);

}  // namespace wyrm::test
