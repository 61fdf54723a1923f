// Placeholder until the conjugation pages are built.
#include "quelvo1.h"

void TMain::buildConjugationPages() {}
void TMain::pcSetupChange() {}
void TMain::updateConjugationPage() {}
void TMain::updateTenseGroup(const TenseGroupWidgets&) {}
