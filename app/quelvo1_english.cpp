// Placeholder until the English tab is built.
#include "quelvo1.h"

void TMain::buildEnglishTab() {}
void TMain::edEnglish1Change() {}
void TMain::edEnglish2Change() {}
void TMain::edEnglish3Change() {}
void TMain::edEnglish4Change() {}
void TMain::edEnglish5Change() {}
void TMain::edClarifierChange() {}
void TMain::cbReflexiveClick() {}
void TMain::btAutoFillClick() {}
void TMain::updateExample(const tVerbContainer&) {}
