// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The chooser's Print…: the list or a test of it (tools/worksheet), on a printer or
// into a PDF file, through Qt's print dialog. A small dialog asks first which sheet
// and which way round; the test's order is drawn afresh each time.

#include "tools/launcher/list_catalogue.h"

class QWidget;

namespace kvizor {

void printWorksheetOf(const ListEntry& list, QWidget* parent);

}  // namespace kvizor
