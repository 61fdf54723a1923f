/*
 * Turns words typed at a terminal into stem changes, rules and infinitives, and turns such values
 * back into text fit for one output line. The two value parsers try a short decimal number first
 * and a name second, and set their result only on success. An infinitive passes through a chain:
 * conversion to Windows-1252, a search for control bytes, then the engine's test of the ending,
 * and the first check to fail supplies the reason.
 */
#include "cli/ArgumentText.h"

#include <cstddef>

#include "conjugation/Codepage.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ModelVerbs.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/StemChanges.h"
#include "conjugation/VerbForms.h"
#include "conjugation/Vocabulary.h"
#include "lexicon/search/FormSearch.h"

namespace {

// The names of the two rules that are not model verbs, indexed by rule.
const char* const plainRuleNames[RULE_LIKE_ANDAR] = {"by-ending", "regular"};

// A decimal number of at most two digits, no sign, no blanks.
bool parseSmallNumber(const std::string& text, int limit, int& value) {
    // Two digits keep the value at 99 or below, so the sum cannot overflow.
    if (text.empty() || text.size() > 2)
        return false;
    value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    // For "23", value goes 2, then 2 * 10 + 3 = 23. It is set even when the limit refuses it, so
    // callers use it only on true.
    return value < limit;
}

// The model verb rule of a Windows-1252 lower-case name, with or without
// its written accent ("oír" or "oir").
bool parseModelVerb(const std::string& name, std::int8_t& rule) {
    for (const tModelVerb& model : modelVerbs) {
        std::string withoutAccents = model.name;
        removeAccents(withoutAccents);
        if (name == model.name || name == withoutAccents) {
            rule = model.rule;
            return true;
        }
    }
    return false;
}

// Bytes that would break a line or a row, or that a terminal might take as
// a command: C0 controls, DEL, and the five bytes Windows-1252 leaves
// undefined (they stand for C1 controls).
bool isControlByte(unsigned char b) {
    return b < 0x20 || b == 0x7F || b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D;
}

void appendHexEscape(std::string& out, unsigned char b) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 0xF];
}

// How many bytes the UTF-8 character at text[i] takes, or 0 when the bytes
// there are not a valid character.
std::size_t utf8CharacterLength(const std::string& text, std::size_t i) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (length == 1)
        return 1;
    // The lead byte only suggests a length: a stray 0x80 also gets 2. A character cut off by the
    // end of the text gives 0.
    if (i + length > text.size() || !looksLikeUtf8(text.substr(i, length)))
        return 0;
    return length;
}

bool isC1Control(const std::string& text, std::size_t i, std::size_t length) {
    // C2 80 to C2 9F encode the C1 controls; C2 A0 is already the no-break space. A length of 2
    // guarantees that the second byte exists.
    return length == 2 && static_cast<unsigned char>(text[i]) == 0xC2 &&
           static_cast<unsigned char>(text[i + 1]) < 0xA0;
}

} // namespace

bool parseStemChange(const std::string& text, std::int8_t& stemChange) {
    int number;
    if (parseSmallNumber(text, STEM_CHANGE_KIND_COUNT, number)) {
        stemChange = static_cast<std::int8_t>(number);
        return true;
    }
    const std::string name = foldAsciiLetters(text);
    for (const tStemChangeKind& kind : stemChangeKinds)
        if (name == kind.toolName) {
            stemChange = kind.kind;
            return true;
        }
    return false;
}

bool parseRule(const std::string& text, std::int8_t& rule) {
    int number;
    if (parseSmallNumber(text, RULE_COUNT, number)) {
        rule = static_cast<std::int8_t>(number);
        return true;
    }
    std::string name;
    // Converted before comparing, because the model verbs' names are held in Windows-1252.
    if (!utf8ToCp1252(text, name))
        return false;
    name = lowerCaseSpanish(name);
    for (int plain = 0; plain < RULE_LIKE_ANDAR; ++plain)
        if (name == plainRuleNames[plain]) {
            rule = static_cast<std::int8_t>(plain);
            return true;
        }
    return parseModelVerb(name, rule);
}

std::string stemChangeName(std::int8_t stemChange) {
    const tStemChangeKind* kind = stemChangeKind(stemChange);
    return kind != nullptr ? kind->toolName : "unknown";
}

std::string ruleName(std::int8_t rule) {
    // Checked before the value serves as an index or a model verb lookup, since a signed byte from
    // a record may be negative.
    if (rule < 0 || rule >= RULE_COUNT)
        return "unknown";
    if (rule < RULE_LIKE_ANDAR)
        return plainRuleNames[rule];
    return cp1252ToUtf8(modelVerbOfRule(rule)->name);
}

bool textFromUtf8(const std::string& utf8, std::string& cp1252, std::string& why) {
    std::string badCharacter;
    if (!utf8ToCp1252(utf8, cp1252, &badCharacter)) {
        why = badCharacter == "invalid UTF-8"
                  ? "is not valid UTF-8"
                  : "holds the character " + badCharacter + ", which Windows-1252 cannot hold";
        return false;
    }
    // On failure here cp1252 already holds the converted text, so only the return value tells
    // whether it may be used.
    for (const char c : cp1252)
        if (isControlByte(static_cast<unsigned char>(c))) {
            why = "holds a control character";
            return false;
        }
    return true;
}

bool checkInfinitive(const std::string& cp1252, std::string& why) {
    // Repeated here because a data file record arrives without passing through textFromUtf8.
    for (const char c : cp1252)
        if (isControlByte(static_cast<unsigned char>(c))) {
            why = "holds a control character";
            return false;
        }
    if (cp1252.empty()) {
        why = "is not an infinitive: it is empty";
        return false;
    }
    if (!isValidInfinitive(cp1252)) {
        why = "is not an infinitive: it does not end in -ar, -er, -ir or -ír, with or "
              "without \"se\"";
        return false;
    }
    return true;
}

bool infinitiveFromUtf8(const std::string& utf8, std::string& cp1252, std::string& why) {
    // The second check runs only on converted text, so it cannot overwrite the first one's reason.
    return textFromUtf8(utf8, cp1252, why) && checkInfinitive(cp1252, why);
}

std::string printable(const std::string& text, std::size_t limit) {
    std::string out;
    std::size_t i = 0;
    for (std::size_t shown = 0; i < text.size(); ++shown) {
        // Reached only while text remains: with a limit of 3, "abc" stays whole and "abcd" becomes
        // "abc...".
        if (shown == limit)
            return out + "...";
        const std::size_t length = utf8CharacterLength(text, i);
        const unsigned char b = static_cast<unsigned char>(text[i]);
        // Only one byte is consumed, so reading resumes at the very next one: C3 28 gives \xC3 and
        // then "(".
        if (length == 0 || (length == 1 && isControlByte(b))) {
            appendHexEscape(out, b);
            ++i;
        } else if (isC1Control(text, i, length)) {
            // Both bytes are escaped in one pass, so the pair counts once towards the limit.
            appendHexEscape(out, b);
            appendHexEscape(out, static_cast<unsigned char>(text[i + 1]));
            i += 2;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

std::string quoted(const std::string& text, std::size_t limit) {
    return '"' + printable(text, limit) + '"';
}
