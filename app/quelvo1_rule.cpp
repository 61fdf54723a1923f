// Placeholder until the Conjugation Rule group is built.
#include "quelvo1.h"

void TMain::buildRuleGroup() {}
void TMain::rbRuleClick() {}
void TMain::updateConjugationRule(const tVerbContainer&) {}
