// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Long work on a list (a large one takes half a minute to import) done in a thread of
// its own, while this thread keeps to its events: after a second a window says what
// is going on and offers Cancel, and the signals that end the launcher are heard.

#include <QString>

#include <functional>

namespace kvizor {

enum class WorkEnd { done, cancelled };

// Runs `work` to its end unless Cancel is pressed in the window, which shows after
// `showAfterMs` when `withWindow`. When cancelled, `work` may still be running: the
// caller removes what it writes (it writes only in a staging folder) and ends the
// process at once, without waiting for it or undoing what it uses. What `work`
// throws is thrown here once it has ended.
WorkEnd runWithProgress(const std::function<void()>& work, const QString& listName, bool withWindow,
                        int showAfterMs = 1000);

}  // namespace kvizor
