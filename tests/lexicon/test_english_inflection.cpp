// The English forms worked out from a typed infinitive: regular spelling
// rules, irregular verbs and their prefixed forms, phrasal verbs, "be ...",
// and the case of the first word.

#include <gtest/gtest.h>

#include <string>

#include "lexicon/EnglishInflection.h"

namespace {

// Checks the four forms worked out from an English infinitive against two tables. The first table
// gives the exact text expected for each form, and its rows are grouped by the spelling rule or
// kind of verb they exercise. The second gives one wrong spelling per verb, which must not turn up
// as any of the four forms. Both tests make a single call per row and name the row's infinitive in
// a failure, so a broken rule shows up as the group of verbs that depend on it.
struct tInflectionRow {
    // Passed on exactly as typed, so leading blanks, capitals and the words after the verb are
    // part of the input.
    const char* infinitive;
    // The third person singular, as in is, has or gets up.
    const char* presentTense;
    // One text serves all persons, so the row for be expects were and not was.
    const char* pastTense;
    // Held apart from the past tense because irregular verbs may differ here: went but gone,
    // overcame but overcome.
    const char* pastParticiple;
    const char* presentParticiple;
};

// The values are positional and must follow the field order above; a swap of the two past columns
// would go unseen in regular rows, where they are equal. Some rows guard the edges of a rule: quiz
// and squat double their last letter because the u after q does not count as a second vowel, while
// rain, with two vowels, does not. relay gives relayed although lay gives laid, so an irregular
// ending alone does not make a verb irregular. An empty infinitive gives four empty forms.
const tInflectionRow inflectionRows[] = {
    // -es after s, sh, ch, x, z and a consonant + o
    {"brush", "brushes", "brushed", "brushed", "brushing"},
    {"watch", "watches", "watched", "watched", "watching"},
    {"pass", "passes", "passed", "passed", "passing"},
    {"fix", "fixes", "fixed", "fixed", "fixing"},
    {"buzz", "buzzes", "buzzed", "buzzed", "buzzing"},
    {"quiz", "quizzes", "quizzed", "quizzed", "quizzing"},
    {"echo", "echoes", "echoed", "echoed", "echoing"},
    {"veto", "vetoes", "vetoed", "vetoed", "vetoing"},
    {"radio", "radios", "radioed", "radioed", "radioing"},
    // y after a consonant; y after a vowel stays
    {"try", "tries", "tried", "tried", "trying"},
    {"hurry", "hurries", "hurried", "hurried", "hurrying"},
    {"play", "plays", "played", "played", "playing"},
    {"obey", "obeys", "obeyed", "obeyed", "obeying"},
    // final e
    {"bake", "bakes", "baked", "baked", "baking"},
    {"argue", "argues", "argued", "argued", "arguing"},
    {"free", "frees", "freed", "freed", "freeing"},
    {"agree", "agrees", "agreed", "agreed", "agreeing"},
    {"dye", "dyes", "dyed", "dyed", "dyeing"},
    {"singe", "singes", "singed", "singed", "singeing"},
    {"die", "dies", "died", "died", "dying"},
    {"tie", "ties", "tied", "tied", "tying"},
    // -ic
    {"panic", "panics", "panicked", "panicked", "panicking"},
    {"picnic", "picnics", "picnicked", "picnicked", "picnicking"},
    // doubling after a single stressed vowel
    {"stop", "stops", "stopped", "stopped", "stopping"},
    {"plan", "plans", "planned", "planned", "planning"},
    {"squat", "squats", "squatted", "squatted", "squatting"},
    {"prefer", "prefers", "preferred", "preferred", "preferring"},
    {"occur", "occurs", "occurred", "occurred", "occurring"},
    {"admit", "admits", "admitted", "admitted", "admitting"},
    {"regret", "regrets", "regretted", "regretted", "regretting"},
    {"control", "controls", "controlled", "controlled", "controlling"},
    {"kidnap", "kidnaps", "kidnapped", "kidnapped", "kidnapping"},
    // no doubling: unstressed final syllable, two vowels, w x y
    {"visit", "visits", "visited", "visited", "visiting"},
    {"open", "opens", "opened", "opened", "opening"},
    {"happen", "happens", "happened", "happened", "happening"},
    {"travel", "travels", "traveled", "traveled", "traveling"},
    {"cancel", "cancels", "canceled", "canceled", "canceling"},
    {"rain", "rains", "rained", "rained", "raining"},
    {"snow", "snows", "snowed", "snowed", "snowing"},
    // irregular verbs (American participles)
    {"be", "is", "were", "been", "being"},
    {"have", "has", "had", "had", "having"},
    {"do", "does", "did", "done", "doing"},
    {"go", "goes", "went", "gone", "going"},
    {"get", "gets", "got", "gotten", "getting"},
    {"forget", "forgets", "forgot", "forgotten", "forgetting"},
    {"begin", "begins", "began", "begun", "beginning"},
    {"see", "sees", "saw", "seen", "seeing"},
    {"lie", "lies", "lay", "lain", "lying"},
    {"lay", "lays", "laid", "laid", "laying"},
    {"fly", "flies", "flew", "flown", "flying"},
    {"buy", "buys", "bought", "bought", "buying"},
    {"teach", "teaches", "taught", "taught", "teaching"},
    {"swim", "swims", "swam", "swum", "swimming"},
    {"put", "puts", "put", "put", "putting"},
    {"write", "writes", "wrote", "written", "writing"},
    {"choose", "chooses", "chose", "chosen", "choosing"},
    {"understand", "understands", "understood", "understood", "understanding"},
    {"burn", "burns", "burned", "burned", "burning"},
    // prefixed irregular verbs, and look-alikes that are regular
    {"redo", "redoes", "redid", "redone", "redoing"},
    {"undo", "undoes", "undid", "undone", "undoing"},
    {"undergo", "undergoes", "underwent", "undergone", "undergoing"},
    {"overcome", "overcomes", "overcame", "overcome", "overcoming"},
    {"withdraw", "withdraws", "withdrew", "withdrawn", "withdrawing"},
    {"mistake", "mistakes", "mistook", "mistaken", "mistaking"},
    {"rebuild", "rebuilds", "rebuilt", "rebuilt", "rebuilding"},
    {"foresee", "foresees", "foresaw", "foreseen", "foreseeing"},
    {"upset", "upsets", "upset", "upset", "upsetting"},
    {"override", "overrides", "overrode", "overridden", "overriding"},
    {"relay", "relays", "relayed", "relayed", "relaying"},
    {"outfit", "outfits", "outfitted", "outfitted", "outfitting"},
    // several words: the first is inflected, the rest kept as typed
    {"get up", "gets up", "got up", "gotten up", "getting up"},
    {"look after", "looks after", "looked after", "looked after", "looking after"},
    {"take off", "takes off", "took off", "taken off", "taking off"},
    {"ask for", "asks for", "asked for", "asked for", "asking for"},
    {"be happy", "is happy", "were happy", "been happy", "being happy"},
    {"lie down", "lies down", "lay down", "lain down", "lying down"},
    {"give up on Mary", "gives up on Mary", "gave up on Mary", "given up on Mary",
     "giving up on Mary"},
    {"spoon-feed", "spoon-feeds", "spoon-fed", "spoon-fed", "spoon-feeding"},
    {"double-check", "double-checks", "double-checked", "double-checked", "double-checking"},
    // capitals
    {"Get up", "Gets up", "Got up", "Gotten up", "Getting up"},
    {"Brush", "Brushes", "Brushed", "Brushed", "Brushing"},
    {"GO", "GOES", "WENT", "GONE", "GOING"},
    {"Be Happy", "Is Happy", "Were Happy", "Been Happy", "Being Happy"},
    {"visit Paris", "visits Paris", "visited Paris", "visited Paris", "visiting Paris"},
    // blanks
    {"  stop", "  stops", "  stopped", "  stopped", "  stopping"},
    {"", "", "", "", ""},
};

TEST(EnglishInflection, FormsOfTypedInfinitives) {
    for (const tInflectionRow& row : inflectionRows) {
        // All rows share one test, so the trace is what tells which verb a failed comparison
        // belongs to; the expectations below do not stop the loop, and one run reports each
        // failing row.
        SCOPED_TRACE(row.infinitive);
        const tEnglishForms forms = inflectEnglish(row.infinitive);
        EXPECT_EQ(forms.presentTense, row.presentTense);
        EXPECT_EQ(forms.pastTense, row.pastTense);
        EXPECT_EQ(forms.pastParticiple, row.pastParticiple);
        EXPECT_EQ(forms.presentParticiple, row.presentParticiple);
    }
}

// Appending s, ed and ing to the first word, as Auto Fill did until now,
// gives forms no teacher would keep.
struct tSuffixingSlipRow {
    // Each verb here also has a row in the table above, which holds its right forms.
    const char* infinitive;
    // A wrong spelling of just one of the forms; the row does not say which.
    const char* slip;
};

// The slips fall on different forms: brushs is a present tense, geted a past, panicing a present
// participle. seing is what comes of dropping the final e of see before ing, where the right form
// keeps both letters.
const tSuffixingSlipRow suffixingSlipRows[] = {
    {"brush", "brushs"}, {"get", "geted"},   {"redo", "redoed"},    {"get up", "geted up"},
    {"try", "tryed"},    {"stop", "stoped"}, {"panic", "panicing"}, {"lie", "lieing"},
    {"go", "gos"},       {"see", "seing"},   {"have", "haves"},     {"undergo", "undergoed"},
};

TEST(EnglishInflection, NoFormIsThePlainSuffix) {
    for (const tSuffixingSlipRow& row : suffixingSlipRows) {
        SCOPED_TRACE(row.infinitive);
        const tEnglishForms forms = inflectEnglish(row.infinitive);
        // The slip is compared with all four forms, since the row does not name the one it
        // imitates. For get, geted must differ from gets, got, gotten and getting. Passing shows
        // only that the slip is absent, not that the forms are right; that rests on the exact
        // comparisons in the test above.
        EXPECT_NE(forms.presentTense, row.slip);
        EXPECT_NE(forms.pastTense, row.slip);
        EXPECT_NE(forms.pastParticiple, row.slip);
        EXPECT_NE(forms.presentParticiple, row.slip);
    }
}

} // namespace
