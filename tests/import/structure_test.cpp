// SPDX-FileCopyrightText: 2026 The Kvizor developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A list's structure read from what most of its lines share: the marks before its
// pairs, how its words are split, what stands beside a word and is no part of it.

#include "tests/import/list_case.h"

namespace kvizor::testing {
namespace {

const std::string catDog = "1 cat mačka\n2 dog pes\n";
const std::string two = "standard output: 2 entries written";

INSTANTIATE_TEST_SUITE_P(
    Structure, ListFormats,
    ::testing::Values(
        // A title above a bulleted list is no item of it: said, not quizzed.
        ListCase{"TitleOfABulletedList", "w.txt", "Zvieratá\n• cat - mačka\n• dog - pes\n• horse - kôň\n", {},
                 "1 cat mačka\n2 dog pes\n3 horse kôň\n",
                 {"w.txt:1:1: warning: pair left out: the line does not begin as the list's pairs do: a title or a "
                  "note, not a pair",
                  "w.txt: note: read as UTF-8, pairs split by \" - \"; the bullet or mark before each pair left out",
                  "standard output: 3 entries written; 1 pair left out (a line that is no item of the list: 1)"},
                 1},
        // On a few lines: a warning at each, at its place.
        ListCase{"PronunciationHereAndThere", "w.txt", "cat - mačka\ndog /dɒɡ/ - pes\nhorse - kôň\nhappy adj. - šťastný\n",
                 {}, "1 cat mačka\n2 dog pes\n3 horse kôň\n4 happy šťastný\n",
                 {"w.txt:2:5: warning: the pronunciation \"/dɒɡ/\" left out: it is no part of the word",
                  "w.txt:4:7: warning: the part-of-speech mark \"adj.\" left out: it is no part of the word",
                  "w.txt: note: read as UTF-8, pairs split by \" - \"", "standard output: 4 entries written; 2 changes to words"},
                 1},
        // On every line: one note.
        ListCase{"PronunciationThroughout", "w.txt", "cat /kæt/ - mačka\ndog /dɒɡ/ - pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"; the pronunciation beside the words left out", two}},
        ListCase{"LearningNoteStays", "w.txt", "child (pl. children) - dieťa\nmouse (pl. mice) - myš\n", {},
                 "1 child (pl. children) dieťa\n2 mouse (pl. mice) myš\n",
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"", two}},
        ListCase{"SeveralPairsOnALine", "w.txt", "cat - mačka, dog - pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, several pairs on a line, parted by \",\", their words split by \" - \"",
                  two}},
        ListCase{"ColumnsAlignedByBlanks", "w.txt", "cat        mačka\nice cream  zmrzlina\n", {},
                 "1 cat mačka\n2 ice cream zmrzlina\n",
                 {"w.txt: note: read as UTF-8, pairs split by blanks that align columns", two}},
        ListCase{"ColumnsAlignedByTabs", "w.txt", "cat\t\tmačka\nhorse\tkôň\nelephant\tslon\n", {},
                 "1 cat mačka\n2 horse kôň\n3 elephant slon\n",
                 {"w.txt: note: read as UTF-8, pairs split by tabs, aligned by tabs", "standard output: 3 entries written"}},
        ListCase{"PairsSideBySide", "w.txt", "cat\tmačka\tdog\tpes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by tabs, 2 pairs side by side on a line", two}},
        ListCase{"ColumnOfRunningNumbers", "w.csv", "1;cat;mačka\n2;dog;pes\n", {}, catDog,
                 {"w.csv: note: read as UTF-8, pairs split by \";\"; the running number before each pair left out", two}},
        ListCase{"ArrowsBetweenTheWords", "w.txt", "cat → mačka\ndog -> pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" \u2192 \" and \" -> \"", two}},
        // A no-break space a web page puts before a dash is the separator's blank.
        ListCase{"NoBreakSpaceBeforeADash", "w.txt", "cat\u00A0- mačka\ndog -\u00A0pes\n", {}, catDog,
                 {"w.txt: note: read as UTF-8, pairs split by \" - \"", two}},
        ListCase{"ChatExport", "w.txt",
                 "12/03/2024, 18:04 - Jana: Slovíčka:\n12/03/2024, 18:05 - Jana: cat - mačka\n"
                 "12/03/2024, 18:05 - Jana: dog - pes\n",
                 {}, catDog,
                 {"w.txt:1:27: warning: pair left out: no second field: the line holds no separator (looked for \" - \")",
                  "w.txt: note: read as UTF-8, pairs split by \" - \"; the time and name a chat export puts before each "
                  "message left out",
                  "standard output: 2 entries written; 1 pair left out (no second field: 1)"},
                 1}),
    caseName);

}  // namespace
}  // namespace kvizor::testing
