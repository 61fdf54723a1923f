/*
 * Works out the third person, past, past participle and -ing form of an English infinitive.
 * inflectEnglish cuts out the first word, takes the part after its last hyphen, lower-cases it and
 * hands it to inflectWord. That function tries "be", then the table of principal parts, then a
 * known prefix before a table verb, and falls back on the regular spelling rules. The result gets
 * back its capitals and the text around it. The tables and helpers hold lower-case words and test
 * a-z, so everything below inflectEnglish relies on that lower-casing. There is no mutable shared
 * state, and no call depends on an earlier one.
 */
#include "lexicon/EnglishInflection.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// Holds only the parts that no spelling rule yields. The third person and the -ing form of these
// verbs still come from regularThirdPerson and regularPresentParticiple.
struct tIrregularEnglishVerb {
    const char* base;
    const char* past;
    const char* participle; // American usage: gotten, forgotten
};

// Principal parts of the irregular English verbs, sorted by base for the
// binary search. "be" is handled before the table is consulted. Verbs that
// American English conjugates regularly (burn, dream, learn, leap, smell,
// spell, spill, spoil, dwell) are left out on purpose.
constexpr tIrregularEnglishVerb irregularVerbs[] = {
    {"arise", "arose", "arisen"},
    {"awake", "awoke", "awoken"},
    {"bear", "bore", "borne"},
    {"beat", "beat", "beaten"},
    {"become", "became", "become"},
    {"befall", "befell", "befallen"},
    {"begin", "began", "begun"},
    {"behold", "beheld", "beheld"},
    {"bend", "bent", "bent"},
    {"bet", "bet", "bet"},
    {"bid", "bid", "bid"},
    {"bind", "bound", "bound"},
    {"bite", "bit", "bitten"},
    {"bleed", "bled", "bled"},
    {"blow", "blew", "blown"},
    {"break", "broke", "broken"},
    {"breed", "bred", "bred"},
    {"bring", "brought", "brought"},
    {"broadcast", "broadcast", "broadcast"},
    {"build", "built", "built"},
    {"burst", "burst", "burst"},
    {"buy", "bought", "bought"},
    {"cast", "cast", "cast"},
    {"catch", "caught", "caught"},
    {"choose", "chose", "chosen"},
    {"cling", "clung", "clung"},
    {"come", "came", "come"},
    {"cost", "cost", "cost"},
    {"creep", "crept", "crept"},
    {"cut", "cut", "cut"},
    {"deal", "dealt", "dealt"},
    {"dig", "dug", "dug"},
    {"dive", "dove", "dived"},
    {"do", "did", "done"},
    {"draw", "drew", "drawn"},
    {"drink", "drank", "drunk"},
    {"drive", "drove", "driven"},
    {"eat", "ate", "eaten"},
    {"fall", "fell", "fallen"},
    {"feed", "fed", "fed"},
    {"feel", "felt", "felt"},
    {"fight", "fought", "fought"},
    {"find", "found", "found"},
    {"fit", "fit", "fit"},
    {"flee", "fled", "fled"},
    {"fling", "flung", "flung"},
    {"fly", "flew", "flown"},
    {"forbid", "forbade", "forbidden"},
    {"forget", "forgot", "forgotten"},
    {"forgive", "forgave", "forgiven"},
    {"forgo", "forwent", "forgone"},
    {"forsake", "forsook", "forsaken"},
    {"freeze", "froze", "frozen"},
    {"get", "got", "gotten"},
    {"give", "gave", "given"},
    {"go", "went", "gone"},
    {"grind", "ground", "ground"},
    {"grow", "grew", "grown"},
    {"hang", "hung", "hung"},
    {"have", "had", "had"},
    {"hear", "heard", "heard"},
    {"hide", "hid", "hidden"},
    {"hit", "hit", "hit"},
    {"hold", "held", "held"},
    {"hurt", "hurt", "hurt"},
    {"keep", "kept", "kept"},
    {"kneel", "knelt", "knelt"},
    {"know", "knew", "known"},
    {"lay", "laid", "laid"},
    {"lead", "led", "led"},
    {"leave", "left", "left"},
    {"lend", "lent", "lent"},
    {"let", "let", "let"},
    {"lie", "lay", "lain"},
    {"light", "lit", "lit"},
    {"lose", "lost", "lost"},
    {"make", "made", "made"},
    {"mean", "meant", "meant"},
    {"meet", "met", "met"},
    {"pay", "paid", "paid"},
    {"put", "put", "put"},
    {"quit", "quit", "quit"},
    {"read", "read", "read"},
    {"rid", "rid", "rid"},
    {"ride", "rode", "ridden"},
    {"ring", "rang", "rung"},
    {"rise", "rose", "risen"},
    {"run", "ran", "run"},
    {"say", "said", "said"},
    {"see", "saw", "seen"},
    {"seek", "sought", "sought"},
    {"sell", "sold", "sold"},
    {"send", "sent", "sent"},
    {"set", "set", "set"},
    {"sew", "sewed", "sewn"},
    {"shake", "shook", "shaken"},
    {"shed", "shed", "shed"},
    {"shine", "shone", "shone"},
    {"shoot", "shot", "shot"},
    {"show", "showed", "shown"},
    {"shrink", "shrank", "shrunk"},
    {"shut", "shut", "shut"},
    {"sing", "sang", "sung"},
    {"sink", "sank", "sunk"},
    {"sit", "sat", "sat"},
    {"slay", "slew", "slain"},
    {"sleep", "slept", "slept"},
    {"slide", "slid", "slid"},
    {"sling", "slung", "slung"},
    {"slit", "slit", "slit"},
    {"sow", "sowed", "sown"},
    {"speak", "spoke", "spoken"},
    {"speed", "sped", "sped"},
    {"spend", "spent", "spent"},
    {"spin", "spun", "spun"},
    {"spit", "spat", "spat"},
    {"split", "split", "split"},
    {"spread", "spread", "spread"},
    {"spring", "sprang", "sprung"},
    {"stand", "stood", "stood"},
    {"steal", "stole", "stolen"},
    {"stick", "stuck", "stuck"},
    {"sting", "stung", "stung"},
    {"stink", "stank", "stunk"},
    {"stride", "strode", "stridden"},
    {"strike", "struck", "struck"},
    {"string", "strung", "strung"},
    {"strive", "strove", "striven"},
    {"swear", "swore", "sworn"},
    {"sweep", "swept", "swept"},
    {"swell", "swelled", "swollen"},
    {"swim", "swam", "swum"},
    {"swing", "swung", "swung"},
    {"take", "took", "taken"},
    {"teach", "taught", "taught"},
    {"tear", "tore", "torn"},
    {"tell", "told", "told"},
    {"think", "thought", "thought"},
    {"throw", "threw", "thrown"},
    {"thrust", "thrust", "thrust"},
    {"tread", "trod", "trodden"},
    {"understand", "understood", "understood"},
    {"wake", "woke", "woken"},
    {"wear", "wore", "worn"},
    {"weave", "wove", "woven"},
    {"weep", "wept", "wept"},
    {"win", "won", "won"},
    {"wind", "wound", "wound"},
    {"wring", "wrung", "wrung"},
    {"write", "wrote", "written"},
};

// A strict "less than" for two C strings that can run at compile time. Where one word begins the
// other, the shorter comes first, because its closing zero is the smallest byte: "win" precedes
// "wind". Equal words give false, which is how a repeated row fails the table check.
constexpr bool precedes(const char* a, const char* b) {
    while (*a != '\0' && *a == *b) {
        ++a;
        ++b;
    }
    // Compared as unsigned bytes, the order std::string uses as well, so the compile-time check
    // and the search in findIrregular agree on what sorted means.
    return static_cast<unsigned char>(*a) < static_cast<unsigned char>(*b);
}

constexpr bool tableIsSorted() {
    // Comparing neighbours is enough, since the order is transitive. A row put in the wrong place
    // stops the build instead of making the binary search miss verbs at run time.
    for (std::size_t i = 1; i < std::size(irregularVerbs); ++i)
        if (!precedes(irregularVerbs[i - 1].base, irregularVerbs[i].base))
            return false;
    return true;
}
static_assert(tableIsSorted(), "irregularVerbs must stay sorted by base, without repeats");

// Prefixes that keep the verb after them irregular: redo, undergo, overcome,
// withdraw, mistake, foresee, outgrow, uphold.
constexpr const char* verbPrefixes[] = {"fore", "mis",   "out", "over", "re",
                                        "un",   "under", "up",  "with"};

// Words that look like a prefix and an irregular verb but are regular.
constexpr const char* regularLookAlikes[] = {"outfit", "refit", "relay"};

// Two-syllable (and longer) verbs that double their final consonant because
// the stress falls on it, plus a few that American usage doubles anyway
// (kidnap, program, and the compounds of fit).
// American usage does not double travel, cancel, label, model, worship.
constexpr const char* doublingVerbs[] = {
    "abet",   "abhor",    "acquit",   "admit",    "allot",  "annul",   "befit",  "begin",
    "beset",  "commit",   "compel",   "concur",   "confer", "control", "defer",  "demur",
    "deter",  "dispel",   "embed",    "emit",     "equip",  "excel",   "expel",  "extol",
    "forbid", "forget",   "format",   "handicap", "incur",  "infer",   "kidnap", "occur",
    "omit",   "outfit",   "outwit",   "overlap",  "patrol", "permit",  "prefer", "program",
    "propel", "rebel",    "recur",    "refer",    "refit",  "regret",  "remit",  "repel",
    "submit", "transfer", "transmit", "unplug",   "unwrap", "unzip",   "upset",  "zigzag",
};

// Words ending in e that keep it before -ing (besides -ee, -oe, -ye).
constexpr const char* keepEBeforeIng[] = {"singe", "swinge"};

// A linear scan for an exact match, so unlike irregularVerbs these lists need no particular order.
// Taking the array by reference lets N be deduced, and a list can grow without a count to update.
template <std::size_t N> bool listed(const char* const (&list)[N], const std::string& word) {
    return std::any_of(std::begin(list), std::end(list),
                       [&word](const char* entry) { return word == entry; });
}

bool isUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c) {
    return c >= 'a' && c <= 'z';
}
char toLower(char c) {
    return isUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}
char toUpper(char c) {
    return isLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}
bool isBlank(char c) {
    // Counts the space and every control byte below it, tabs and line breaks included. Without the
    // cast, accented Windows-1252 letters would be negative where char is signed and would end a
    // word.
    return static_cast<unsigned char>(c) <= 32;
}

bool endsWith(const std::string& word, const char* suffix) {
    const std::size_t length = std::strlen(suffix);
    // The length test must come first: the sizes are unsigned, so the subtraction would wrap
    // around for a word shorter than the suffix.
    return word.size() >= length && word.compare(word.size() - length, length, suffix) == 0;
}

bool isVowelLetter(char c) {
    return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u';
}

// Whether the letter at position i sounds as a vowel: the u of "qu" does
// not, a y does after a consonant ("try", "rhythm").
bool soundsAsVowel(const std::string& word, std::size_t i) {
    const char c = word[i];
    // Skipping this u leaves "quiz" and "quit" with a single vowel, so they double their last
    // letter like "stop".
    if (c == 'u' && i > 0 && word[i - 1] == 'q')
        return false;
    if (isVowelLetter(c))
        return true;
    return c == 'y' && i > 0 && !isVowelLetter(word[i - 1]);
}

int vowelGroups(const std::string& word) {
    int groups = 0;
    bool inGroup = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool vowel = soundsAsVowel(word, i);
        if (vowel && !inGroup)
            ++groups;
        inGroup = vowel;
    }
    return groups;
}

bool endsInConsonantY(const std::string& word) {
    // The letter before the y decides: "try" takes -ies and -ied, while "play" simply adds its
    // endings. A lone "y" is too short to qualify.
    return word.size() >= 2 && word.back() == 'y' && !isVowelLetter(word[word.size() - 2]);
}

// A final consonant after a single vowel letter, doubled before -ed and -ing
// when that vowel is stressed: stop, plan, quiz, prefer; not fix, snow, play.
bool doublesFinalConsonant(const std::string& word) {
    const std::size_t n = word.size();
    if (n < 2)
        return false;
    const char last = word[n - 1];
    // Anything but a-z is refused here too, so a word ending in a digit, a punctuation mark or an
    // accented byte is never doubled.
    if (!isLower(last) || isVowelLetter(last) || last == 'w' || last == 'x' || last == 'y')
        return false;
    if (!soundsAsVowel(word, n - 2) || word[n - 2] == 'y')
        return false;
    if (n >= 3 && soundsAsVowel(word, n - 3))
        return false; // two vowels: rain, boil, need
    // Spelling does not show the stress. With one vowel group it can only fall there; longer words
    // must be listed. So "plan" doubles by the count, "prefer" by the list, and "visit", with two
    // groups and no entry, does not.
    return vowelGroups(word) == 1 || listed(doublingVerbs, word);
}

// The regular forms of one lower-case word.
std::string regularThirdPerson(const std::string& word) {
    if (endsInConsonantY(word))
        return word.substr(0, word.size() - 1) + "ies";
    // Must stand before the general -es rule, which also matches z and would give "quizes".
    // "waltz" has a consonant before its z, fails the doubling test and goes on to "waltzes".
    if (endsWith(word, "z") && doublesFinalConsonant(word))
        return word + "zes"; // quiz, quizzes
    // Separates "go", which gives "goes", from "radio", which gives "radios".
    const bool consonantO =
        word.size() >= 2 && word.back() == 'o' && !isVowelLetter(word[word.size() - 2]);
    if (endsWith(word, "s") || endsWith(word, "sh") || endsWith(word, "ch") ||
        endsWith(word, "x") || endsWith(word, "z") || consonantO)
        return word + "es";
    return word + "s";
}

std::string regularPast(const std::string& word) {
    // Needs only a d, whether the e is silent or not: "bake" gives "baked", "free" gives "freed".
    if (endsWith(word, "e"))
        return word + "d";
    if (endsInConsonantY(word))
        return word.substr(0, word.size() - 1) + "ied";
    if (endsWith(word, "ic"))
        return word + "ked";
    if (doublesFinalConsonant(word))
        return word + word.back() + "ed";
    return word + "ed";
}

std::string regularPresentParticiple(const std::string& word) {
    // Tested before the general final e, which would turn "die" into "diing" instead of "dying".
    if (endsWith(word, "ie"))
        return word.substr(0, word.size() - 2) + "ying";
    if (endsWith(word, "e")) {
        // These keep their e: "see", "hoe" and "dye" by their endings, "singe" by the list, as
        // "singing" would belong to "sing". The size test spares two-letter words, which would be
        // left with a single letter before -ing.
        if (word.size() < 3 || endsWith(word, "ee") || endsWith(word, "oe") ||
            endsWith(word, "ye") || listed(keepEBeforeIng, word))
            return word + "ing";
        return word.substr(0, word.size() - 1) + "ing";
    }
    if (endsWith(word, "ic"))
        return word + "king";
    // Irregular verbs pass through here as well, which is why "begin", "forbid" and "forget" stand
    // in doublingVerbs: "begin" gives "beginning".
    if (doublesFinalConsonant(word))
        return word + word.back() + "ing";
    return word + "ing";
}

// Returns a pointer into the static table, so it stays valid and nobody frees it, or nullptr when
// the word has no row of its own.
const tIrregularEnglishVerb* findIrregular(const std::string& word) {
    const auto* end = std::end(irregularVerbs);
    const auto* found = std::lower_bound(
        std::begin(irregularVerbs), end, word,
        [](const tIrregularEnglishVerb& row, const std::string& key) { return key > row.base; });
    // lower_bound gives the first row not less than the word, which may be a different verb or the
    // end of the table. The end must be ruled out before the row is read.
    return found != end && word == found->base ? found : nullptr;
}

// The four forms of one lower-case word without blanks or hyphens.
tEnglishForms inflectWord(const std::string& word) {
    // "be" has no row, as its third person and past follow no rule used here; the past is "were"
    // because that box is read after "you".
    if (word == "be")
        return {"is", "were", "been", "being"};
    // The whole word is looked up before any prefix is tried, so "understand" uses its own row.
    // Only "have" needs its third person spelled out, since the rule would give "haves"; "go" and
    // "do" come out right as "goes" and "does".
    if (const tIrregularEnglishVerb* row = findIrregular(word)) {
        return {word == "have" ? std::string("has") : regularThirdPerson(word), row->past,
                row->participle, regularPresentParticiple(word)};
    }
    if (!listed(regularLookAlikes, word)) {
        for (const char* prefix : verbPrefixes) {
            const std::size_t length = std::strlen(prefix);
            // Asks for at least two letters after the prefix, the length of the shortest table
            // verbs, "do" and "go".
            if (word.size() < length + 2 || word.compare(0, length, prefix) != 0)
                continue;
            const std::string rest = word.substr(length);
            // A prefix counts only if a table verb follows it, and a failed one does not end the
            // search. For "undergo", "un" leaves "dergo", which has no row; "under" then leaves
            // "go" and gives "undergoes", "underwent", "undergone" and "undergoing".
            if (!findIrregular(rest))
                continue;
            // The recursion goes one level deep, because rest has just been found in the table and
            // returns from the lookup above.
            tEnglishForms forms = inflectWord(rest);
            for (std::string* form : {&forms.presentTense, &forms.pastTense, &forms.pastParticiple,
                                      &forms.presentParticiple})
                form->insert(0, prefix);
            return forms;
        }
    }
    return {regularThirdPerson(word), regularPast(word), regularPast(word),
            regularPresentParticiple(word)};
}

// How the typed word was capitalised, to be put back on the inflected forms. AsTyped leaves a form
// in the lower case in which inflectWord built it.
enum class tCapitals { AsTyped, Initial, All };

tCapitals capitalsOf(const std::string& word) {
    int letters = 0;
    bool allUpper = true;
    for (const char c : word) {
        if (isUpper(c))
            ++letters;
        else if (isLower(c)) {
            ++letters;
            allUpper = false;
        }
    }
    // One capital alone is not enough for All, so a one-letter word counts as Initial and its
    // ending stays in lower case. Characters outside A-Z and a-z are not counted and do not stand
    // in the way of All.
    if (letters >= 2 && allUpper)
        return tCapitals::All;
    if (!word.empty() && isUpper(word[0]))
        return tCapitals::Initial;
    return tCapitals::AsTyped;
}

void applyCapitals(tCapitals capitals, std::string& form) {
    if (capitals == tCapitals::All)
        std::transform(form.begin(), form.end(), form.begin(), toUpper);
    else if (capitals == tCapitals::Initial && !form.empty())
        form[0] = toUpper(form[0]);
}

} // namespace

tEnglishForms inflectEnglish(const std::string& infinitive) {
    std::size_t first = 0;
    while (first < infinitive.size() && isBlank(infinitive[first]))
        ++first;
    std::size_t end = first;
    while (end < infinitive.size() && !isBlank(infinitive[end]))
        ++end;
    // Empty or wholly blank text has no word to inflect. Past this point typed holds at least one
    // character.
    if (first == end)
        return {infinitive, infinitive, infinitive, infinitive};

    const std::string typed = infinitive.substr(first, end - first);
    // A hyphenated word inflects what follows its last hyphen: "spoon-feed", "double-check".
    const std::size_t hyphen = typed.rfind('-');
    // Without a hyphen, or with one as the last character, the whole word is inflected, so
    // typedPart is never empty. In "spoon-feed" the hyphen is at 5, the part starts at 6, and
    // "feed" gives "spoon-fed".
    const std::size_t partStart =
        hyphen == std::string::npos || hyphen + 1 == typed.size() ? 0 : hyphen + 1;
    const std::string typedPart = typed.substr(partStart);
    std::string word = typedPart;
    std::transform(word.begin(), word.end(), word.begin(), toLower);

    tEnglishForms forms = inflectWord(word);
    // Read from the inflected part, not from the whole word: "Spoon-feed" becomes "Spoon-fed",
    // with its capital kept in the untouched text before the hyphen.
    const tCapitals capitals = capitalsOf(typedPart);
    // For "  Get up" with two leading blanks, first is 2 and end is 5, so before is the two blanks
    // and after is " up"; the past becomes "  Got up".
    const std::string before = infinitive.substr(0, first) + typed.substr(0, partStart);
    const std::string after = infinitive.substr(end);
    for (std::string* form :
         {&forms.presentTense, &forms.pastTense, &forms.pastParticiple, &forms.presentParticiple}) {
        // Must come before the joining: applyCapitals works on the first character, which would
        // otherwise be a blank or the start of the hyphenated word, and All would also change the
        // text that follows.
        applyCapitals(capitals, *form);
        *form = before + *form + after;
    }
    return forms;
}
