// TMain: how the conjugation pages write their forms - the spelling rules
// of 1999 or of 2010, and the vos forms beside tú. Both are kept between
// runs with the program's settings.
#include "MainWindow.h"

#include <QAction>
#include <QSettings>

#include "ConjugationPage.h"

namespace {

// Keeps two checkable actions, for the spelling rules and the vos forms, in step with the stored
// settings and the conjugation pages. The actions themselves hold the current choice, and
// formOptions reads them afresh on each call, so buildFormOptions has to run first. A toggle
// stores both values, hands the options to the pages and then shows the current page again.
const char* const spelling2010Key = "pages/spelling2010";
const char* const voseoKey = "pages/voseo";

} // namespace

void TMain::buildFormOptions() {
    const QSettings settings;
    const struct {
        const char* name;
        const char* caption;
        const char* key;
        QAction** action;
    } items[] = {
        {"acSpelling2010", "2010 Spelling (guio, rio, hui)", spelling2010Key, &acSpelling2010_},
        {"acVoseo", "Show vos Forms (hablás, tené)", voseoKey, &acVoseo_},
    };
    for (const auto& item : items) {
        auto* action = new QAction(QString::fromUtf8(item.caption), this);
        action->setObjectName(QLatin1String(item.name));
        action->setCheckable(true);
        // Set before the signal is connected: formOptionsChanged reads both actions, and the
        // second does not exist yet while the first is restored. With nothing stored, both start
        // unchecked.
        action->setChecked(settings.value(QLatin1String(item.key), false).toBool());
        connect(action, &QAction::toggled, this, [this] { formOptionsChanged(); });
        *item.action = action;
    }
}

tConjugationOptions TMain::formOptions() const {
    tConjugationOptions options;
    options.spelling =
        acSpelling2010_->isChecked() ? tSpellingRules::Rae2010 : tSpellingRules::Rae1999;
    options.voseo = acVoseo_->isChecked();
    return options;
}

void TMain::applyFormOptions() {
    const tConjugationOptions options = formOptions();
    for (TConjugationPage* page : conjugationPages_)
        page->setOptions(options);
}

void TMain::formOptionsChanged() {
    QSettings settings;
    settings.setValue(QLatin1String(spelling2010Key), acSpelling2010_->isChecked());
    settings.setValue(QLatin1String(voseoKey), acVoseo_->isChecked());
    // The pages need the new options before the current one is shown again.
    applyFormOptions();
    showCurrentPage();
}
