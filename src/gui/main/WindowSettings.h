#pragma once
// What the main window leaves for the next run: its size and place, the
// list's sort order and the selected verb (named by its infinitives, as
// the rows may come in another order next time).
#include <QByteArray>

#include <optional>
#include <string>

struct tVerbContainer;

struct tWindowSettings {
    // Both in Windows-1252, as the records hold them.
    struct tSelectedVerb {
        std::string spanish;
        std::string english; // as the list shows it
    };

    QByteArray geometry; // empty: none kept
    int sortOrder = -1;  // -1: none kept, or not a known order
    std::optional<tSelectedVerb> selected;

    // From the program's settings.
    static tWindowSettings read();
    // Into them. With no record selected the verb last named stays: a
    // second close finds the records gone.
    static void write(const QByteArray& geometry, int sortOrder, const tVerbContainer* selected);
};
