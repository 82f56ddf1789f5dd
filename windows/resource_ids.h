/* SPDX-FileCopyrightText: 2026 The Kvizor developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The numbers of the program's resources, read by the resource compiler and the code. */
#pragma once

#define KVIZOR_ICON 1
/* What the form shows of the background, 441 x 209 pixels of four bytes: blue, green,
   red and an unused one, row by row from the top (assets/background-shown.bgrx). */
#define KVIZOR_BACKGROUND 2
