// Placeholder until the Spanish tab is built.
#include "quelvo1.h"

void TMain::buildSpanishTab() {}
void TMain::lvVerbsChange() {}
void TMain::edInfinitiveChange() {}
void TMain::rgDifficultyClick() {}
void TMain::rgStemChangeChange() {}
void TMain::SpecialCharacterClick() {}
