#pragma once
// The four English forms a record stores, worked out from the English
// infinitive as the teacher types it: "get up" gives "gets up", "got up",
// "gotten up" and "getting up".
//
// Only the first word is inflected; whatever follows it ("up", "after",
// "happy", a clarifying noun) is kept exactly as typed. "be ..." follows the
// program's own convention for the boxes "he", "you", "I have" and "I am":
// is / were / been / being. The first word keeps the case it was typed in:
// "Get up" gives "Gets up", "GO" gives "GOES".
//
// Irregular verbs come from one table of principal parts, American usage
// (gotten, forgotten; burned, learned, dreamed are regular), extended to the
// usual prefixed forms (redo, undergo, overcome, withdraw, mistake ...).
// Regular verbs follow the spelling rules: -es after s, sh, ch, x, z and a
// consonant + o; consonant + y to -ies / -ied; a silent final e dropped before
// -ed and -ing (not in see, free, agree, dye, hoe); -ie to -ying; -ic to -icked;
// a final consonant doubled after a single stressed vowel (stop, plan, and the
// two-syllable verbs stressed on the end such as prefer, admit, control), but
// not in visit, open, happen or travel (American "traveled").
//
// All texts are Windows-1252; only A-Z change case.

#include <string>

struct tEnglishForms {
    std::string presentTense;      // he ...:   "brushes"
    std::string pastTense;         // you ...:  "brushed"
    std::string pastParticiple;    // I have ...: "brushed"
    std::string presentParticiple; // I am ...: "brushing"
};

// The four forms of the infinitive. Blanks before the first word are kept;
// a text without any word is returned unchanged as all four forms.
tEnglishForms inflectEnglish(const std::string& infinitive);
