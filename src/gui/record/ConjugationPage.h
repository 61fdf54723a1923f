#pragma once
// One conjugation page (Indicative, Perfect, Subjunctive, Command or
// Progressive): a group per tense of that page, each showing the six
// persons in two columns, with the lines that differ from the regular
// conjugation of the same infinitive drawn in bold, and the forms Spanish
// does not use (soleré, yo lluevo) greyed and marked. The groups widen with
// the page and the two columns share the width so that every line shows
// whole; where even that is too narrow, the lines take a smaller font.

#include <QWidget>

#include <vector>

#include "conjugation/ConjugationPages.h"
#include "conjugation/VerbRecord.h"

class QGroupBox;
class QLabel;
class QResizeEvent;
struct tTenseGroupSpec;

class TConjugationPage : public QWidget {
    Q_OBJECT

  public:
    // page: the tab caption the engine's tense groups name.
    TConjugationPage(const char* page, const char* objectName, QWidget* parent = nullptr);

    // Shows the record's forms, or empty groups for none or an invalid infinitive.
    void showRecord(const tVerbContainer* record);
    // The spelling rules, and whether the tú line adds the vos form where
    // vos has one of its own; the next showRecord follows them.
    void setOptions(const tConjugationOptions& options) { options_ = options; }
    // What Ctrl+C copies: a heading, then each group's caption and its
    // lines, one per form, a form not in use marked so; empty when no verb
    // is shown.
    QString pageText() const;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    struct tGroup {
        const tTenseGroupSpec* definition = nullptr;
        QGroupBox* box = nullptr;
        QLabel* singularPlain = nullptr; // la<Name>S1
        QLabel* singularBold = nullptr;  // la<Name>S2
        QLabel* pluralPlain = nullptr;   // la<Name>P1
        QLabel* pluralBold = nullptr;    // la<Name>P2
        // The lines of forms not in use, grey: la<Name>S3, la<Name>P3.
        QLabel* singularUnused = nullptr;
        QLabel* pluralUnused = nullptr;
        // Over each column, the whole column as invisible text that the
        // mouse selects and copies: la<Name>TextS, la<Name>TextP.
        QLabel* singularText = nullptr;
        QLabel* pluralText = nullptr;
        tGroupLines lines;
        bool shown = false;
    };
    void showGroup(tGroup& group, const tVerbContainer* record);
    void fitLines();

    std::vector<tGroup> groups_;
    tConjugationOptions options_;
    std::string infinitive_; // of the verb shown
};
