#include "cli/VerbOutput.h"

#include <cstring>

#include "cli/ArgumentText.h"
#include "conjugation/Codepage.h"
#include "conjugation/DefectiveVerbs.h"
#include "conjugation/DifficultySuggestion.h"
#include "conjugation/Voseo.h"

namespace {

const char* const boldOn = "\x1B[1m";
const char* const boldOff = "\x1B[0m";

// Tenses, subjects and variants are small non-negative numbers.
void appendSmallNumber(std::string& out, int value) {
    if (value >= 10)
        out += static_cast<char>('0' + value / 10);
    out += static_cast<char>('0' + value % 10);
}

// Appends Windows-1252 text as UTF-8; most forms are plain ASCII and need
// no converted copy.
void appendAsUtf8(std::string& out, const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) {
            out += cp1252ToUtf8(text);
            return;
        }
    out += text;
}

// The subject column of a vos row: after the six subjects of the engine.
constexpr int vosSubjectNumber = SUBJECT_COUNT;

bool isCommand(std::int8_t tense) {
    return tense == TENSE_AFFIRMATIVE_COMMAND || tense == TENSE_NEGATIVE_COMMAND;
}

} // namespace

const char* const notUsedText = "not used";

namespace {

// The infinitive and the participles have one form for every subject, but
// for a reflexive verb's infinitive and attached present participle.
bool hasPerson(const tFoundForm& row) {
    switch (row.tense) {
    case TENSE_INFINITIVE:
    case TENSE_PRESENT_PARTICIPLE:
        return endsInReflexiveSe(lowerCaseSpanish(row.infinitive)) && row.variant == 0;
    case TENSE_PAST_PARTICIPLE:
        return false;
    default:
        return true;
    }
}

std::string foundSubjectName(const tFoundForm& row) {
    if (!hasPerson(row))
        return "-";
    if (row.subject == vosSubjectNumber)
        return vosSubjectName;
    if (row.subject < 0 || row.subject >= SUBJECT_COUNT)
        return "?";
    return cp1252ToUtf8(subjectNames[row.subject]);
}

} // namespace

void appendFoundForm(const tFoundForm& row, std::string& out) {
    appendAsUtf8(out, row.form);
    out += '\t';
    appendAsUtf8(out, row.infinitive);
    out += '\t';
    out += stemChangeName(row.stemChange);
    out += '\t';
    out += ruleName(row.rule);
    out += '\t';
    // The progressive is named as --tense names it, not by its gerund.
    if (row.tense == TENSE_GERUND)
        out += "progressive";
    else
        out += row.tense >= 0 && row.tense < TENSE_COUNT ? tenseNames[row.tense] : "?";
    out += '\t';
    out += foundSubjectName(row);
    out += '\t';
    out += std::to_string(row.variant);
    out += row.accentBlind ? "\taccent-blind\n" : "\texact\n";
}

std::string settingSourceName(const tVerbRequest& request) {
    switch (request.source) {
    case tSettingSource::Lexicon:
        return "lexicon";
    case tSettingSource::Prefix:
        return "prefix of " + request.base;
    case tSettingSource::Rules:
        return "rules";
    default:
        return "";
    }
}

std::string verbHeading(const tVerbRequest& request) {
    std::string heading = request.shownInfinitive + ": stem " + stemChangeName(request.stemChange) +
                          " (" + std::to_string(request.stemChange) + "), rule " +
                          ruleName(request.rule) + " (" + std::to_string(request.rule) + ")";
    if (!request.suffix.empty())
        heading += ", suffix " + quoted(cp1252ToUtf8(request.suffix), noCharacterLimit);
    if (request.source == tSettingSource::Prefix)
        heading += ", " + settingSourceName(request);
    else if (request.source != tSettingSource::Given)
        heading += ", from the " + settingSourceName(request);
    return heading;
}

void tVerbWriter::append(const tVerbRequest& request, std::string& out) {
    switch (output_) {
    case tVerbOutput::Rows:
        appendRows(request, out);
        break;
    case tVerbOutput::Difficulty:
        appendDifficulty(request, out);
        break;
    case tVerbOutput::Pages:
        appendPages(request, out);
        break;
    }
    firstVerb_ = false;
}

// infinitive, stem, rule, tense, subject, variant, form, and with
// --defective whether the form is in use; the commands have no yo row.
void tVerbWriter::appendRows(const tVerbRequest& request, std::string& out) {
    const tComplexSpanishVerb verb(request.infinitive, request.stemChange, request.rule,
                                   request.suffix);
    const tDefectiveVerb* const defective = defectiveVerb(verb.infinitive());
    rowPrefix_ = request.shownInfinitive;
    rowPrefix_ += '\t';
    rowPrefix_ += std::to_string(request.stemChange);
    rowPrefix_ += '\t';
    rowPrefix_ += std::to_string(request.rule);
    rowPrefix_ += '\t';
    for (std::int8_t tense = 0; tense < TENSE_COUNT; ++tense) {
        const int variants = verb.variantCount(tense);
        for (std::int8_t subject = isCommand(tense) ? SUBJECT_TU : SUBJECT_YO;
             subject < SUBJECT_COUNT; ++subject)
            for (int variant = 0; variant < variants; ++variant)
                if (tenseChosen(tense, variant) && personChosen(subject) &&
                    verb.hasVariant(tense, subject, variant))
                    appendRow(tense, subject, variant,
                              spelledFullForm(verb, tense, subject, variant, options_.spelling),
                              formInUse(defective, tense, subject), out);
        if (!options_.voseo)
            continue;
        for (int variant = 0; variant < variants; ++variant)
            if (tenseChosen(tense, variant) && personChosen(vosSubjectNumber) &&
                hasOwnVosForm(verb, tense, variant))
                appendRow(tense, vosSubjectNumber, variant,
                          spelledTextBeforeSuffix(vosFullForm(verb, tense, variant), verb.suffix(),
                                                  options_.spelling),
                          formInUse(defective, tense, vosSubjectNumber), out);
    }
}

// Without --tense every tense; with it the tenses of the chosen groups, the
// imperfect subjunctive only in the variant of its group.
bool tVerbWriter::tenseChosen(std::int8_t tense, int variant) const {
    if (selection_.groups.empty())
        return true;
    for (const int group : selection_.groups) {
        const tTenseGroupSpec& chosen = tenseGroups[group];
        if (chosen.tense == tense &&
            (tense != TENSE_IMPERFECT_SUBJUNCTIVE || variant == chosen.subjunctiveVariant))
            return true;
    }
    return false;
}

// vos comes with tú.
bool tVerbWriter::personChosen(int subject) const {
    return selection_.persons[subjectSlot(subject == vosSubjectNumber ? SUBJECT_TU : subject)];
}

// infinitive, stem, rule, the number of irregular forms (engine/
// DifficultySuggestion.h), and the difficulty the program suggests for them.
void tVerbWriter::appendDifficulty(const tVerbRequest& request, std::string& out) const {
    const tSpanishContainer spanish{request.infinitive, request.stemChange, request.rule};
    out += request.shownInfinitive;
    out += '\t';
    out += std::to_string(request.stemChange);
    out += '\t';
    out += std::to_string(request.rule);
    out += '\t';
    out += std::to_string(irregularFormCount(spanish));
    out += '\t';
    out += std::to_string(suggestedDifficulty(spanish));
    out += '\n';
}

void tVerbWriter::appendRow(std::int8_t tense, int subject, int variant, const std::string& form,
                            bool used, std::string& out) const {
    out += rowPrefix_;
    appendSmallNumber(out, tense);
    out += '\t';
    appendSmallNumber(out, subject);
    out += '\t';
    appendSmallNumber(out, variant);
    out += '\t';
    appendAsUtf8(out, form);
    if (selection_.unusedColumn) {
        out += '\t';
        if (!used)
            out += notUsedText;
    }
    out += '\n';
}

// The heading, then page by page the group captions and their lines.
void tVerbWriter::appendPages(const tVerbRequest& request, std::string& out) {
    const tComplexSpanishVerb verb(request.infinitive, request.stemChange, request.rule,
                                   request.suffix);
    // The same suffix on both sides, so only the conjugation itself can differ.
    const tComplexSpanishVerb reference(request.infinitive, STEM_CHANGE_NONE, RULE_REGULAR,
                                        request.suffix);
    if (!firstVerb_)
        out += '\n';
    out += verbHeading(request);
    if (!request.english.empty())
        out += " — " + request.english;
    out += '\n';
    const tTextId* page = nullptr;
    std::vector<int> all;
    if (selection_.groups.empty())
        for (int index = 0; index < TENSE_GROUP_COUNT; ++index)
            all.push_back(index);
    for (const int index : selection_.groups.empty() ? all : selection_.groups) {
        const tTenseGroupSpec& group = tenseGroups[index];
        if (page == nullptr || *page != group.page) {
            page = &group.page;
            out += '\n';
            out += englishText(group.page);
            out += '\n';
        }
        out += "  ";
        out += englishText(group.caption);
        out += '\n';
        conjugationLines(verb, reference, group, lines_, options_);
        vosConjugationLine(verb, reference, group, options_, vosLine_);
        for (std::int8_t subject = 0; subject < SUBJECT_COUNT; ++subject) {
            const std::size_t slot = subjectSlot(subject);
            if (!selection_.persons[slot])
                continue;
            if (lines_[slot].shown)
                appendLine(lines_[slot], out);
            if (subject == SUBJECT_TU && vosLine_.shown) // vos right after tú
                appendLine(vosLine_, out);
        }
    }
}

// A line of a form not in use keeps its place and text, unmarked, with the
// words that say so after it, as the program greys it.
void tVerbWriter::appendLine(const tConjugationLine& line, std::string& out) const {
    if (!line.used) {
        out += "      ";
        appendAsUtf8(out, line.text);
        out += " (";
        out += notUsedText;
        out += ')';
    } else if (!selection_.marks) {
        out += "      ";
        appendAsUtf8(out, line.text);
    } else if (marking_ == tLineMarking::Marker) {
        out += line.bold ? "    * " : "      ";
        appendAsUtf8(out, line.text);
    } else if (line.bold) {
        out += "      ";
        out += boldOn;
        appendAsUtf8(out, line.text);
        out += boldOff;
    } else {
        out += "      ";
        appendAsUtf8(out, line.text);
    }
    out += '\n';
}
