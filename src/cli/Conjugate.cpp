#include "cli/Conjugate.h"
#include "conjugation/Voseo.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <streambuf>

#include "cli/ArgumentText.h"
#include "cli/HelpText.h"
#include "cli/VerbOutput.h"
#include "conjugation/Codepage.h"
#include "conjugation/ComplexVerb.h"
#include "conjugation/ConjugationPages.h"
#include "conjugation/DefectiveVerbs.h"
#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/ModelDetect.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/SpellingRules.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "handout/Handout.h"
#include "lexicon/Lexicon.h"
#include "lexicon/VerbPrefixes.h"
#include "lexicon/search/FormLookup.h"
#include "lexicon/search/FormSearch.h"
#include "lexicon/search/NearestVerbs.h"
#include "verbfile/FileSystem.h"
#include "verbfile/VerbFile.h"

namespace {

// What the tool does, chosen by --detect, --find, --file or --batch (none:
// conjugate). With --find, --file names the verbs to search instead.
enum tMode : unsigned {
    MODE_CONJUGATE = 1,
    MODE_DETECT = 2,
    MODE_FILE = 4,
    MODE_BATCH = 8,
    MODE_FIND = 16,
    MODE_ANY = 31,
};

struct tOptionSpec {
    const char* name;
    bool takesValue;
    unsigned modes; // the modes the option may be used in
};

const tOptionSpec optionSpecs[] = {
    {"--stem", true, MODE_CONJUGATE},                          // stem change of every infinitive
    {"--rule", true, MODE_CONJUGATE},                          // rule of every infinitive
    {"--suffix", true, MODE_CONJUGATE},                        // text after every form
    {"--tsv", false, MODE_CONJUGATE | MODE_FILE | MODE_BATCH}, // rows instead of pages
    {"--defective", false, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},  // rows: "not used" column
    {"--difficulty", false, MODE_CONJUGATE | MODE_FILE | MODE_BATCH}, // one row per verb
    {"--detect", false, MODE_DETECT},                                 // print the proposed rules
    {"--find", false, MODE_FIND},                                     // the verbs behind forms
    {"--file", true, MODE_FILE | MODE_FIND},                          // records of a data file
    {"--batch", false, MODE_BATCH},                                   // lines of standard input
    {"--spelling", true, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},    // 1999 or 2010 accent rules
    {"--vos", false, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},        // the vos forms too
    {"--tense", true, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},       // the tense groups shown
    {"--person", true, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},      // the persons shown
    {"--no-marks", false, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},   // no bold, no "* "
    {"--english", false, MODE_FILE},                                  // the records' meaning
    {"--format", true, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},      // text, tsv, csv ...
    {"--grid", false, MODE_CONJUGATE | MODE_FILE | MODE_BATCH},       // verbs x persons
    {"--help", false, MODE_ANY},
    {"--version", false, MODE_ANY},
};

struct tModeOption {
    const char* name;
    tMode mode;
};
const tModeOption modeOptions[] = {{"--detect", MODE_DETECT},
                                   {"--find", MODE_FIND},
                                   {"--file", MODE_FILE},
                                   {"--batch", MODE_BATCH}};

const char* const stemChoices =
    "use none, o-ue, e-ie, e-i, e-ye, o-hue, i-accent, u-accent or 0..7";
const char* const spellingChoices = "1999 or 2010";
const char* const ruleChoices = "use by-ending, regular, a model verb from andar to ver, or 0..23";
const char* const formatChoices = "use text, tsv, csv, markdown or html";
const char* const personChoices =
    "use yo, tu, el, nosotros, vosotros, ellos, or 1s, 2s, 3s, 1p, 2p, 3p";

// The options that choose what the pages show; --difficulty shows none of it.
const char* const selectionOptions[] = {"--tense",  "--person", "--no-marks", "--english",
                                        "--format", "--grid",   "--defective"};

// --format: text is the pages, tsv the rows of --tsv; the others are the
// handout's writers.
enum class tOutputFormat { Text, Tsv, Csv, Markdown, Html };

bool parseFormat(const std::string& text, tOutputFormat& format) {
    static const struct {
        const char* name;
        tOutputFormat format;
    } formats[] = {{"text", tOutputFormat::Text},
                   {"tsv", tOutputFormat::Tsv},
                   {"csv", tOutputFormat::Csv},
                   {"markdown", tOutputFormat::Markdown},
                   {"html", tOutputFormat::Html}};
    const std::string name = foldAsciiLetters(text);
    for (const auto& entry : formats)
        if (name == entry.name) {
            format = entry.format;
            return true;
        }
    return false;
}

// Lower-case letters and digits, every other run of characters one '-':
// "Imperfect Subjunctive #1" and "imperfect_subjunctive-1" both give
// "imperfect-subjunctive-1", as tenseGroupKey writes the captions.
std::string nameKey(const std::string& text) {
    std::string key;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z')
            key += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
        else if (!key.empty() && key.back() != '-')
            key += '-';
    }
    while (!key.empty() && key.back() == '-')
        key.pop_back();
    return key;
}

// A group by its key or by its index into tenseGroups; -1 for neither.
int parseTenseGroup(const std::string& text) {
    if (!text.empty() && text.size() <= 2 &&
        text.find_first_not_of("0123456789") == std::string::npos) {
        const int index = std::stoi(text);
        return index < TENSE_GROUP_COUNT ? index : -1;
    }
    const std::string key = nameKey(text);
    for (int index = 0; index < TENSE_GROUP_COUNT; ++index)
        if (!key.empty() && key == tenseGroupKey(index))
            return index;
    return -1;
}

// "tú" and "él" may be written with or without their accent, and any name
// in any case: the text is folded as Windows-1252, so "TÚ" and "ÉL" count.
int parsePerson(const std::string& text) {
    static const struct {
        const char* name;
        std::int8_t subject;
    } persons[] = {{"yo", SUBJECT_YO},
                   {"tu", SUBJECT_TU},
                   {"t\xFA", SUBJECT_TU},
                   {"el", SUBJECT_EL},
                   {"\xE9l", SUBJECT_EL},
                   {"nosotros", SUBJECT_NOSOTROS},
                   {"vosotros", SUBJECT_VOSOTROS},
                   {"ellos", SUBJECT_ELLOS},
                   {"1s", SUBJECT_YO},
                   {"2s", SUBJECT_TU},
                   {"3s", SUBJECT_EL},
                   {"1p", SUBJECT_NOSOTROS},
                   {"2p", SUBJECT_VOSOTROS},
                   {"3p", SUBJECT_ELLOS}};
    std::string lower;
    if (!utf8ToCp1252(text, lower))
        return -1;
    lower = lowerCaseSpanish(lower);
    for (const auto& entry : persons)
        if (lower == entry.name)
            return entry.subject;
    return -1;
}

// The comma-separated items of a list; "" gives one empty item.
std::vector<std::string> listItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    for (std::size_t comma; (comma = list.find(',', start)) != std::string::npos; start = comma + 1)
        items.push_back(list.substr(start, comma - start));
    items.push_back(list.substr(start));
    return items;
}

// "present, imperfect, ..., progressive or 0..16"
std::string tenseChoices() {
    std::string text = "use ";
    for (int index = 0; index < TENSE_GROUP_COUNT; ++index)
        text += tenseGroupKey(index) + ", ";
    return text + "or 0.." + std::to_string(TENSE_GROUP_COUNT - 1);
}

// The output is written in pieces of about this size while --batch runs.
constexpr std::size_t batchBufferSize = 64 * 1024;

// A temporary file in $TMPDIR or /tmp, gone from the folder at once so it
// goes with the process; nullptr with errno set when none can be made.
std::FILE* temporaryFile() {
    const char* folder = std::getenv("TMPDIR");
    std::string path = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                       "/" QUELVORA_TOOL_NAME "-XXXXXX";
    const int fd = ::mkstemp(&path[0]);
    if (fd < 0)
        return nullptr;
    ::unlink(path.c_str());
    std::FILE* file = ::fdopen(fd, "w+");
    if (file == nullptr) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return file;
}

struct tFileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// How one --batch line was read.
enum class tLineRead {
    Line,    // a line, maybe the last one without a line feed
    End,     // the end of the input
    TooLong, // longer than the line limit
    TooMuch, // past the input limit
    Failed,  // reading failed
};

// "1 MiB", "1 GiB", or a plain count of bytes.
std::string sizeText(std::uint64_t bytes) {
    constexpr std::uint64_t mebibyte = std::uint64_t{1} << 20;
    constexpr std::uint64_t gibibyte = std::uint64_t{1} << 30;
    if (bytes != 0 && bytes % gibibyte == 0)
        return std::to_string(bytes / gibibyte) + " GiB";
    if (bytes != 0 && bytes % mebibyte == 0)
        return std::to_string(bytes / mebibyte) + " MiB";
    return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}

const tOptionSpec* findOption(const std::string& name) {
    for (const tOptionSpec& optionEntry : optionSpecs)
        if (name == optionEntry.name)
            return &optionEntry;
    return nullptr;
}

struct tCommandLine {
    std::map<std::string, std::string> options; // name -> value ("" for a flag)
    std::vector<std::string> infinitives;
    tMode mode = MODE_CONJUGATE;
    const char* modeOption = nullptr;

    bool has(const char* name) const { return options.count(name) != 0; }
    const std::string* value(const char* name) const {
        const auto found = options.find(name);
        return found == options.end() ? nullptr : &found->second;
    }
};

// The reader's reason on one line, with the file name in it cut as
// quoted() cuts it, so a huge name gives a short line.
std::string readerReason(const std::string& reason, const std::string& fileName) {
    if (fileName.empty())
        return printable(reason, noCharacterLimit);
    std::string out;
    std::size_t start = 0;
    for (std::size_t found; (found = reason.find(fileName, start)) != std::string::npos;
         start = found + fileName.size()) {
        out += printable(reason.substr(start, found - start), noCharacterLimit);
        out += printable(fileName, quotedCharacterLimit);
    }
    return out + printable(reason.substr(start), noCharacterLimit);
}

// The rule the program would propose for an infinitive typed into its editor.
std::int8_t detectedRule(const std::string& infinitive) {
    tVerbContainer record;
    record.spanish.infinitive = lowerCaseSpanish(infinitive);
    return static_cast<std::int8_t>(proposedRule(record));
}

// The lexicon's setting for a verb it knows, that of the lexicon verb
// after a prefix (desaprobar: aprobar's), else no stem change and the
// detected model, as the program's editor proposes them.
void chooseSetting(tVerbRequest& request) {
    tProposedSetting proposal = proposeSetting(request.infinitive);
    request.stemChange = proposal.setting.stemChange;
    request.rule = proposal.setting.rule;
    request.base = cp1252ToUtf8(proposal.base);
    switch (proposal.origin) {
    case tSettingOrigin::Lexicon:
        request.source = tSettingSource::Lexicon;
        break;
    case tSettingOrigin::Prefix:
        request.source = tSettingSource::Prefix;
        break;
    case tSettingOrigin::Rules:
        request.source = tSettingSource::Rules;
        break;
    }
}

// "; the closest: hablar, tener (tuvieron)" for a form no verb has, naming
// the form that was nearest when it is not the infinitive; of a compound
// form, the participle or gerund is weighed. Empty when none is near.
std::string closestVerbs(const std::string& typed, const std::vector<tVerbContainer>* verbs) {
    const std::size_t blank = typed.find_last_of(" \t");
    const std::string word = blank == std::string::npos ? typed : typed.substr(blank + 1);
    constexpr std::size_t shown = 3;
    std::vector<tNearVerb> nearest;
    if (verbs == nullptr) {
        nearest = nearestLexiconVerbs(word, tLexicon::bundled(), shown);
    } else {
        tNearestVerbs finder(word, shown);
        for (const tVerbContainer& record : *verbs)
            finder.addVerb(record.spanish.infinitive, record.spanish.stemChange,
                           record.spanish.rule);
        nearest = finder.nearest();
    }
    std::string text;
    for (const tNearVerb& near : nearest) {
        text += text.empty() ? "; the closest: " : ", ";
        text += cp1252ToUtf8(near.infinitive);
        if (near.nearText != near.infinitive)
            text += " (" + cp1252ToUtf8(near.nearText) + ")";
    }
    return text;
}

// "oír" for "oir", "sonreírse" for "sonreirse": without the accent the
// ending rules would conjugate another verb (oimos for oímos). Empty when
// the text is no such verb written without its accent.
std::string accentedSpelling(const std::string& infinitive) {
    const std::string text = lowerCaseSpanish(infinitive);
    const std::string base = withoutReflexiveSe(text);
    if (!endsWith(base, "oir") && !endsWith(base, "eir"))
        return std::string();
    tVerbContainer accented;
    accented.spanish.infinitive =
        base.substr(0, base.size() - 2) + "\xEDr" + text.substr(base.size());
    const int rule = detectModelRule(accented);
    if (rule == RULE_LIKE_OIR || rule == RULE_LIKE_REIR ||
        tLexicon::bundled().find(accented.spanish.infinitive))
        return accented.spanish.infinitive;
    return std::string();
}

std::string accentHint(const std::string& argument, const std::string& accented) {
    return quoted(argument) + " is written with an accent: " + cp1252ToUtf8(accented) +
           " (give --rule to conjugate it as written)";
}

class tConjugateTool {
  public:
    tConjugateTool(const tToolStreams& streams, const tInputLimits& limits)
        : streams_(streams), limits_(limits) {}

    int run(const std::vector<std::string>& arguments);

  private:
    bool parse(const std::vector<std::string>& arguments, tCommandLine& commandLine);
    bool chooseMode(tCommandLine& commandLine);
    bool usageError(const std::string& message);
    void reject(const std::string& message);
    void noteUnknown(const std::string& argument, const tVerbRequest& request, bool afterItsOutput);
    void noteNotInUse(const std::string& argument, const tFoundForm& row);
    void writeBuffer();
    int finish();
    std::string reason(const std::function<int()>& error) const;
    tLineMarking marking() const;
    tVerbWriter writer(const tCommandLine& commandLine) const;
    bool readFormOptions(const tCommandLine& commandLine);
    bool readSelection(const tCommandLine& commandLine);
    tHandoutChoice handoutChoice() const;
    tHandoutFormat handoutFormat() const;
    void startHandoutOutput();
    bool addHandoutVerb(const tVerbContainer& record);
    void writeHandoutOutput();
    bool startGridSpool();
    void writeSpooledGrid();
    void rejectGridSpool(int error);
    bool readDataFile(const std::string& fileName, std::vector<tVerbContainer>& verbs,
                      tReadReport& report);
    void rejectLeftOutRecords(const std::string& fileName, const tReadReport& report);

    bool readSettings(const tCommandLine& commandLine, tVerbRequest& settings);
    void conjugateArguments(const tCommandLine& commandLine);
    void detectArguments(const tCommandLine& commandLine);
    void findForms(const tCommandLine& commandLine);
    void conjugateFile(const tCommandLine& commandLine);
    void conjugateBatch(const tCommandLine& commandLine);
    tLineRead readBatchLine(std::string& line);
    bool batchRequest(const std::vector<std::string>& fields, std::size_t lineNumber,
                      tVerbRequest& request);

    const tToolStreams& streams_;
    const tInputLimits limits_;
    std::uint64_t inputBytes_ = 0; // read by --batch so far
    bool rejected_ = false;
    bool outputFailed_ = false; // once set, nothing more is done
    std::string buffer_;        // output not yet written, always whole verbs
    // --spelling and --vos
    tConjugationOptions formOptions_;
    // --tense, --person, --no-marks, --english, --format and --grid
    tVerbSelection selection_;
    tOutputFormat format_ = tOutputFormat::Text;
    bool english_ = false;
    bool grid_ = false;
    // csv, markdown, html and the grid are written by the handout's writers.
    // The blocks of csv, markdown and html go out verb by verb, so a batch
    // of any length takes no more memory than one verb. A grid's columns
    // depend on every verb, so it is written at the end: from the records
    // held (infinitives, --file) or, in a batch, from a temporary file.
    bool handoutOutput_ = false;
    std::unique_ptr<tHandoutStreamWriter> handoutStream_;
    std::vector<tVerbContainer> handoutVerbs_;
    // --batch --grid: the grid's columns depend on every verb, so the verbs
    // wait in a temporary file, a line each, and are made again for the rows.
    std::unique_ptr<tHandoutGridWriter> gridWriter_;
    std::unique_ptr<std::FILE, tFileCloser> gridSpool_;
};

int tConjugateTool::run(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h") {
            streams_.out << conjugateHelpText;
            return finish();
        }
        if (argument == "--version") {
            streams_.out << conjugateVersionText;
            return finish();
        }
    }
    tCommandLine commandLine;
    if (!parse(arguments, commandLine) || !chooseMode(commandLine) ||
        !readFormOptions(commandLine) || !readSelection(commandLine))
        return EXIT_STATUS_USAGE;
    switch (commandLine.mode) {
    case MODE_DETECT:
        detectArguments(commandLine);
        break;
    case MODE_FIND:
        findForms(commandLine);
        break;
    case MODE_FILE:
        conjugateFile(commandLine);
        break;
    case MODE_BATCH:
        conjugateBatch(commandLine);
        break;
    default:
        conjugateArguments(commandLine);
        break;
    }
    return finish();
}

// Output that did not reach its file is an error like any rejection: a
// script must not take a cut-off list for the whole one.
int tConjugateTool::finish() {
    writeBuffer();
    streams_.out.flush();
    if (!streams_.out)
        outputFailed_ = true;
    if (outputFailed_) {
        streams_.err << QUELVORA_TOOL_NAME ": cannot write the output" << reason(streams_.outError)
                     << '\n';
        return EXIT_STATUS_REJECTED;
    }
    return rejected_ ? EXIT_STATUS_REJECTED : EXIT_STATUS_OK;
}

// ": No space left on device", or nothing when the stream cannot tell.
std::string tConjugateTool::reason(const std::function<int()>& error) const {
    const int number = error ? error() : 0;
    return number != 0 ? std::string(": ") + std::strerror(number) : std::string();
}

// Options may stand anywhere, as "--name value" or "--name=value"; after
// "--" every argument is an infinitive.
bool tConjugateTool::parse(const std::vector<std::string>& arguments, tCommandLine& commandLine) {
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            commandLine.infinitives.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const std::string name = argument.substr(0, equals);
        const tOptionSpec* optionEntry = findOption(name);
        if (optionEntry == nullptr)
            return usageError("unknown option " + quoted(name));
        std::string value;
        if (equals != std::string::npos) {
            if (!optionEntry->takesValue)
                return usageError(name + " takes no value");
            value = argument.substr(equals + 1);
        } else if (optionEntry->takesValue) {
            if (i + 1 == arguments.size())
                return usageError(name + " needs a value");
            value = arguments[++i];
        }
        if (!commandLine.options.emplace(name, value).second)
            return usageError(name + " is given more than once");
    }
    return true;
}

bool tConjugateTool::chooseMode(tCommandLine& commandLine) {
    for (const tModeOption& modeOption : modeOptions) {
        if (!commandLine.has(modeOption.name))
            continue;
        if (commandLine.mode == MODE_FIND && modeOption.mode == MODE_FILE)
            continue; // the verbs --find searches
        if (commandLine.modeOption != nullptr)
            return usageError(std::string(modeOption.name) + " cannot be used with " +
                              commandLine.modeOption);
        commandLine.mode = modeOption.mode;
        commandLine.modeOption = modeOption.name;
    }
    for (const auto& option : commandLine.options)
        if ((findOption(option.first)->modes & commandLine.mode) == 0)
            return usageError(option.first + " cannot be used with " +
                              (commandLine.modeOption ? commandLine.modeOption : "infinitives"));

    if (commandLine.has("--difficulty") && commandLine.has("--tsv"))
        return usageError("--tsv cannot be used with --difficulty");
    if (commandLine.has("--difficulty"))
        for (const char* name : selectionOptions)
            if (commandLine.has(name))
                return usageError(std::string(name) + " cannot be used with --difficulty");
    if (commandLine.has("--tsv") && commandLine.has("--format"))
        return usageError("--format cannot be used with --tsv");

    const bool takesInfinitives = commandLine.mode == MODE_CONJUGATE ||
                                  commandLine.mode == MODE_DETECT || commandLine.mode == MODE_FIND;
    if (takesInfinitives && commandLine.infinitives.empty())
        return usageError(commandLine.mode == MODE_FIND ? "no form given" : "no infinitive given");
    if (!takesInfinitives && !commandLine.infinitives.empty())
        return usageError("unexpected argument " + quoted(commandLine.infinitives.front()) + ": " +
                          commandLine.modeOption + " takes no infinitives");
    return true;
}

// Always false, for "return usageError(...)" in the parsing steps.
bool tConjugateTool::usageError(const std::string& message) {
    streams_.err << QUELVORA_TOOL_NAME ": " << message << " (see " QUELVORA_TOOL_NAME " --help)\n";
    return false;
}

void tConjugateTool::reject(const std::string& message) {
    rejected_ = true;
    // What was conjugated so far goes out first, so a terminal shows the
    // error after the verbs before it. Output that could not be written came
    // first, so it is what finish() reports.
    writeBuffer();
    streams_.out.flush();
    if (!streams_.out)
        outputFailed_ = true;
    if (!outputFailed_)
        streams_.err << QUELVORA_TOOL_NAME ": " << message << '\n';
}

// A note, not a rejection: the verb was conjugated, only less surely. For
// arguments it follows the verb's output on a terminal; a batch keeps its
// large writes and its notes may come first.
// A verb the lexicon lacks is conjugated by a guess, the base's setting or
// the rules': its forms are worth a look.
void tConjugateTool::noteUnknown(const std::string& argument, const tVerbRequest& request,
                                 bool afterItsOutput) {
    if (request.source != tSettingSource::Rules && request.source != tSettingSource::Prefix)
        return;
    if (afterItsOutput) {
        streams_.out.flush();
        if (!streams_.out)
            outputFailed_ = true;
    }
    if (!outputFailed_)
        streams_.err << QUELVORA_TOOL_NAME ": " << quoted(argument) << " is not in the lexicon: "
                     << (request.source == tSettingSource::Prefix
                             ? "conjugated like " + request.base
                             : std::string("conjugated by the rules"))
                     << "; check its forms\n";
}

// A note, not a rejection: the form is the verb's, but Spanish does not use
// it (lluevo, soleré); it follows the rows on a terminal.
void tConjugateTool::noteNotInUse(const std::string& argument, const tFoundForm& row) {
    streams_.out.flush();
    if (!streams_.out)
        outputFailed_ = true;
    if (outputFailed_)
        return;
    const std::string infinitive = cp1252ToUtf8(row.infinitive);
    std::string place = row.tense >= 0 && row.tense < TENSE_COUNT ? tenseNames[row.tense] : "?";
    if (row.subject == tFormPlace::SUBJECT_VOS)
        place += std::string(", ") + vosSubjectName;
    else if (row.subject >= 0 && row.subject < SUBJECT_COUNT)
        place += ", " + cp1252ToUtf8(subjectNames[row.subject]);
    streams_.err << QUELVORA_TOOL_NAME ": " << quoted(argument) << " (" << infinitive << ", "
                 << place << ") is not in use: " << infinitive << " is "
                 << cp1252ToUtf8(defectiveReason(defectiveVerb(row.infinitive))) << '\n';
}

void tConjugateTool::writeBuffer() {
    if (!outputFailed_)
        streams_.out.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    if (!streams_.out)
        outputFailed_ = true;
}

tLineMarking tConjugateTool::marking() const {
    return streams_.outIsTerminal ? tLineMarking::Bold : tLineMarking::Marker;
}

tVerbWriter tConjugateTool::writer(const tCommandLine& commandLine) const {
    const tVerbOutput output = commandLine.has("--difficulty") ? tVerbOutput::Difficulty
                               : commandLine.has("--tsv") || format_ == tOutputFormat::Tsv
                                   ? tVerbOutput::Rows
                                   : tVerbOutput::Pages;
    return tVerbWriter(output, marking(), formOptions_, selection_);
}

// --spelling and --vos apply to every form of every verb; a spelling
// that is not one of the two is a wrong command line.
bool tConjugateTool::readFormOptions(const tCommandLine& commandLine) {
    if (const std::string* spelling = commandLine.value("--spelling"))
        if (!parseSpellingRules(*spelling, formOptions_.spelling))
            return usageError("--spelling " + quoted(*spelling) + " is not a spelling; use " +
                              spellingChoices);
    formOptions_.voseo = commandLine.has("--vos");
    return true;
}

// --tense, --person, --no-marks, --english, --format and --grid. A name
// that is none of the choices, or a grid of other than one tense group, is a
// wrong command line.
bool tConjugateTool::readSelection(const tCommandLine& commandLine) {
    if (const std::string* format = commandLine.value("--format"))
        if (!parseFormat(*format, format_))
            return usageError("--format " + quoted(*format) + " is not a format; " + formatChoices);
    if (const std::string* list = commandLine.value("--tense"))
        for (const std::string& item : listItems(*list)) {
            const int group = parseTenseGroup(item);
            if (group < 0)
                return usageError("--tense " + quoted(item) + " is not a tense group; " +
                                  tenseChoices());
            if (std::find(selection_.groups.begin(), selection_.groups.end(), group) !=
                selection_.groups.end())
                return usageError("--tense names " + tenseGroupKey(group) + " more than once");
            selection_.groups.push_back(group);
        }
    if (const std::string* list = commandLine.value("--person")) {
        selection_.persons.fill(false);
        for (const std::string& item : listItems(*list)) {
            const int person = parsePerson(item);
            if (person < 0)
                return usageError("--person " + quoted(item) + " is not a person; " +
                                  personChoices);
            selection_.persons[subjectSlot(person)] = true;
        }
    }
    selection_.marks = !commandLine.has("--no-marks");
    selection_.unusedColumn = commandLine.has("--defective");
    english_ = commandLine.has("--english");
    grid_ = commandLine.has("--grid");
    const bool rows = commandLine.has("--tsv") || format_ == tOutputFormat::Tsv;
    if (selection_.unusedColumn && !rows)
        return usageError("--defective needs --tsv or --format tsv");
    if (grid_ && (rows || format_ == tOutputFormat::Csv))
        return usageError(
            std::string("--grid cannot be used with ") +
            (commandLine.has("--tsv") ? "--tsv" : "--format " + *commandLine.value("--format")));
    if (english_ && rows)
        return usageError(std::string("--english cannot be used with ") +
                          (commandLine.has("--tsv") ? "--tsv" : "--format tsv"));
    if (grid_ && selection_.groups.size() != 1)
        return usageError("--grid needs exactly one tense group in --tense");
    handoutOutput_ = grid_ || format_ == tOutputFormat::Csv || format_ == tOutputFormat::Markdown ||
                     format_ == tOutputFormat::Html;
    if (handoutOutput_ && commandLine.has("--suffix"))
        return usageError(std::string("--suffix cannot be used with ") +
                          (grid_ ? "--grid" : "--format " + *commandLine.value("--format")));
    return true;
}

tHandoutChoice tConjugateTool::handoutChoice() const {
    tHandoutChoice choice;
    choice.groups = selection_.groups;
    if (choice.groups.empty())
        for (int index = 0; index < TENSE_GROUP_COUNT; ++index)
            choice.groups.push_back(index);
    choice.persons = selection_.persons;
    choice.english = english_;
    choice.boldIrregular = selection_.marks;
    choice.layout = grid_ ? tHandoutLayout::Grid : tHandoutLayout::Blocks;
    choice.forms = formOptions_;
    return choice;
}

tHandoutFormat tConjugateTool::handoutFormat() const {
    return format_ == tOutputFormat::Csv        ? tHandoutFormat::Csv
           : format_ == tOutputFormat::Markdown ? tHandoutFormat::Markdown
           : format_ == tOutputFormat::Html     ? tHandoutFormat::Html
                                                : tHandoutFormat::Text;
}

// The document's head (HTML) or header row (CSV) goes first, with the
// first verbs; a grid starts at the end.
void tConjugateTool::startHandoutOutput() {
    if (!handoutOutput_ || grid_)
        return;
    handoutStream_ = std::make_unique<tHandoutStreamWriter>(handoutChoice(), handoutFormat());
    buffer_ += handoutStream_->start();
}

// False when the verb cannot be kept for a grid: the batch ends there.
bool tConjugateTool::addHandoutVerb(const tVerbContainer& record) {
    if (handoutStream_) {
        buffer_ += handoutStream_->verb(record);
        if (buffer_.size() >= batchBufferSize)
            writeBuffer();
        return true;
    }
    if (gridWriter_) {
        gridWriter_->measure(record);
        const std::string line = std::to_string(record.spanish.stemChange) + ' ' +
                                 std::to_string(record.spanish.rule) + ' ' +
                                 record.spanish.infinitive + '\n';
        if (std::fwrite(line.data(), 1, line.size(), gridSpool_.get()) != line.size()) {
            rejectGridSpool(errno);
            return false;
        }
        return true;
    }
    handoutVerbs_.push_back(record);
    if (!english_)
        handoutVerbs_.back().english = tEnglishContainer();
    return true;
}

bool tConjugateTool::startGridSpool() {
    gridSpool_.reset(temporaryFile());
    if (!gridSpool_) {
        rejectGridSpool(errno);
        return false;
    }
    gridWriter_ = std::make_unique<tHandoutGridWriter>(handoutChoice(), handoutFormat());
    return true;
}

// No grid at all then, rather than one that lacks verbs without saying so.
void tConjugateTool::rejectGridSpool(int error) {
    handoutOutput_ = false;
    gridWriter_.reset();
    gridSpool_.reset();
    reject("cannot keep the lines for the grid in a temporary file" +
           reason([error] { return error; }));
}

// The grid of the verbs kept, read back a line at a time.
void tConjugateTool::writeSpooledGrid() {
    std::FILE* const spool = gridSpool_.get();
    if (std::fflush(spool) != 0 || std::fseek(spool, 0, SEEK_SET) != 0) {
        rejectGridSpool(errno);
        return;
    }
    buffer_ += gridWriter_->start();
    tVerbContainer record;
    std::string line;
    int c = 0;
    while (!outputFailed_ && (c = std::getc(spool)) != EOF) {
        if (c != '\n') {
            line += static_cast<char>(c);
            continue;
        }
        const std::size_t first = line.find(' ');
        const std::size_t second = line.find(' ', first + 1);
        record.spanish.stemChange = static_cast<std::int8_t>(std::atoi(line.c_str()));
        record.spanish.rule = static_cast<std::int8_t>(std::atoi(line.c_str() + first + 1));
        record.spanish.infinitive.assign(line, second + 1, std::string::npos);
        line.clear();
        buffer_ += gridWriter_->verb(record);
        if (buffer_.size() >= batchBufferSize)
            writeBuffer();
    }
    const int readError = std::ferror(spool) ? errno : 0;
    buffer_ += gridWriter_->end();
    writeBuffer();
    if (readError != 0)
        rejectGridSpool(readError);
    gridWriter_.reset();
    gridSpool_.reset();
}

// The end of the document, also after a rejected line or a batch cut short,
// so what was written stays a whole document; a grid in one piece.
void tConjugateTool::writeHandoutOutput() {
    if (!handoutOutput_ || outputFailed_)
        return;
    if (gridWriter_) {
        writeSpooledGrid();
        return;
    }
    if (handoutStream_) {
        buffer_ += handoutStream_->end();
        handoutStream_.reset();
    } else {
        buffer_ += writeHandout(makeHandout(handoutVerbs_, handoutChoice()), handoutFormat());
        handoutVerbs_.clear();
    }
    writeBuffer();
}

// --stem, --rule and --suffix, shared by every infinitive of the command line.
// The rule stays RULE_COUNT when it is to be detected per infinitive.
bool tConjugateTool::readSettings(const tCommandLine& commandLine, tVerbRequest& settings) {
    bool valid = true;
    settings.rule = RULE_COUNT;
    if (const std::string* stem = commandLine.value("--stem"))
        if (!parseStemChange(*stem, settings.stemChange)) {
            reject("--stem " + quoted(*stem) + " is not a stem change; " + stemChoices);
            valid = false;
        }
    if (const std::string* rule = commandLine.value("--rule"))
        if (!parseRule(*rule, settings.rule)) {
            reject("--rule " + quoted(*rule) + " is not a rule; " + ruleChoices);
            valid = false;
        }
    std::string why;
    if (const std::string* suffix = commandLine.value("--suffix"))
        if (!textFromUtf8(*suffix, settings.suffix, why)) {
            reject("--suffix " + quoted(*suffix) + " " + why);
            valid = false;
        }
    return valid;
}

// With a rejected setting the infinitives are still checked, but none is
// conjugated: its forms would not be the ones asked for.
void tConjugateTool::conjugateArguments(const tCommandLine& commandLine) {
    tVerbRequest request;
    const bool settingsValid = readSettings(commandLine, request);
    const bool ruleGiven = request.rule != RULE_COUNT;
    const bool settingGiven = ruleGiven || commandLine.has("--stem");
    tVerbWriter writer = this->writer(commandLine);
    std::string why;
    startHandoutOutput();
    for (const std::string& argument : commandLine.infinitives) {
        if (outputFailed_)
            return;
        if (!infinitiveFromUtf8(argument, request.infinitive, why)) {
            reject(quoted(argument) + " " + why);
            continue;
        }
        if (!ruleGiven) {
            const std::string accented = accentedSpelling(request.infinitive);
            if (!accented.empty()) {
                reject(accentHint(argument, accented));
                continue;
            }
        }
        if (!settingsValid)
            continue;
        request.shownInfinitive = argument;
        if (!settingGiven)
            chooseSetting(request);
        else if (!ruleGiven)
            request.rule = detectedRule(request.infinitive);
        if (handoutOutput_) {
            addHandoutVerb({{request.infinitive, request.stemChange, request.rule}, {}, 4});
            noteUnknown(argument, request, false);
            continue;
        }
        writer.append(request, buffer_);
        writeBuffer();
        noteUnknown(argument, request, true);
    }
    writeHandoutOutput();
}

void tConjugateTool::detectArguments(const tCommandLine& commandLine) {
    std::string infinitive;
    std::string why;
    for (const std::string& argument : commandLine.infinitives) {
        if (outputFailed_)
            return;
        if (!infinitiveFromUtf8(argument, infinitive, why)) {
            reject(quoted(argument) + " " + why);
            continue;
        }
        const std::string accented = accentedSpelling(infinitive);
        if (!accented.empty()) {
            reject(accentHint(argument, accented));
            continue;
        }
        tVerbRequest request;
        request.infinitive = infinitive;
        chooseSetting(request);
        buffer_ += argument;
        buffer_ += '\t';
        buffer_ += std::to_string(request.stemChange);
        buffer_ += '\t';
        buffer_ += std::to_string(request.rule);
        buffer_ += '\t';
        buffer_ += settingSourceName(request);
        buffer_ += '\n';
    }
}

// One row per verb whose form is the typed word: the lexicon's verbs, or the
// records of the --file data file.
void tConjugateTool::findForms(const tCommandLine& commandLine) {
    const std::string* fileName = commandLine.value("--file");
    std::vector<tVerbContainer> verbs;
    tReadReport report;
    if (fileName != nullptr && !readDataFile(*fileName, verbs, report))
        return;
    const std::string where = fileName != nullptr ? quoted(*fileName) : "the lexicon";
    std::string typed;
    std::string why;
    for (const std::string& argument : commandLine.infinitives) {
        if (outputFailed_)
            return;
        if (!textFromUtf8(argument, typed, why)) {
            reject(quoted(argument) + " " + why);
            continue;
        }
        std::vector<tFoundForm> rows = fileName != nullptr
                                           ? findForm(typed, verbs)
                                           : findFormInLexicon(typed, tLexicon::bundled());
        // A prefixed verb the lexicon lacks (desapruebo: desaprobar) is
        // conjugated like its base, as an infinitive of it would be.
        const bool prefixed = rows.empty() && fileName == nullptr;
        if (prefixed)
            rows = findFormOfPrefixedVerb(typed, tLexicon::bundled());
        if (rows.empty()) {
            reject(quoted(argument) + " is not a form of any verb in " + where +
                   closestVerbs(typed, fileName != nullptr ? &verbs : nullptr));
            continue;
        }
        for (const tFoundForm& row : rows)
            appendFoundForm(row, buffer_);
        writeBuffer();
        if (prefixed)
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (i == 0 || rows[i].infinitive != rows[i - 1].infinitive) {
                    tVerbRequest request;
                    request.infinitive = rows[i].infinitive;
                    chooseSetting(request);
                    noteUnknown(cp1252ToUtf8(request.infinitive), request, true);
                }
        for (const tFoundForm& row : rows)
            if (!formInUse(row.infinitive, row.tense, row.subject))
                noteNotInUse(argument, row);
    }
    if (fileName != nullptr)
        rejectLeftOutRecords(*fileName, report);
}

// The records are those the program itself would read from the file; its
// reader's notes go to standard error.
bool tConjugateTool::readDataFile(const std::string& fileName, std::vector<tVerbContainer>& verbs,
                                  tReadReport& report) {
    tReadOutcome read = readVerbFile(fileName, verbs);
    if (!read.succeeded()) {
        reject("--file " + quoted(fileName) + ": " + readerReason(read.message, fileName));
        return false;
    }
    report = std::move(read.result);
    for (const std::string& warning : report.warnings)
        streams_.err << QUELVORA_TOOL_NAME ": " << quoted(fileName) << ": "
                     << printable(warning, noCharacterLimit) << '\n';
    return true;
}

// The reader's notes name the records it left out or completed from the
// record before them; the count, last, explains the status even when one
// note covers several records.
void tConjugateTool::rejectLeftOutRecords(const std::string& fileName, const tReadReport& report) {
    std::string counts;
    if (report.recordsLeftOut > 0)
        counts = std::to_string(report.recordsLeftOut) +
                 (report.recordsLeftOut == 1 ? " record was" : " records were") + " left out";
    if (report.recordsCompleted > 0)
        counts += (counts.empty() ? "" : ", ") + std::to_string(report.recordsCompleted) +
                  (report.recordsCompleted == 1 ? " record was" : " records were") +
                  " completed from the record before";
    if (!counts.empty())
        reject(quoted(fileName) + ": " + counts);
}

void tConjugateTool::conjugateFile(const tCommandLine& commandLine) {
    const std::string& fileName = *commandLine.value("--file");
    std::vector<tVerbContainer> verbs;
    tReadReport report;
    if (!readDataFile(fileName, verbs, report))
        return;

    tVerbWriter writer = this->writer(commandLine);
    tVerbRequest request;
    std::string why;
    startHandoutOutput();
    for (const tVerbContainer& record : verbs) {
        if (outputFailed_)
            return;
        request.shownInfinitive = cp1252ToUtf8(record.spanish.infinitive);
        if (!checkInfinitive(record.spanish.infinitive, why)) {
            reject(quoted(fileName) + ": record " + quoted(request.shownInfinitive) + " " + why);
            continue;
        }
        if (handoutOutput_) {
            addHandoutVerb(record);
            continue;
        }
        request.infinitive = record.spanish.infinitive;
        request.stemChange = record.spanish.stemChange;
        request.rule = record.spanish.rule;
        request.english = english_ ? cp1252ToUtf8(handoutEnglish(record.english)) : std::string();
        writer.append(request, buffer_);
        writeBuffer();
    }
    writeHandoutOutput();
    rejectLeftOutRecords(fileName, report);
}

// Lines "infinitive<TAB>stem<TAB>rule"; a missing or empty stem is none, a
// missing or empty rule the detected one. Empty lines are skipped. Input
// that cannot be read or is past a limit ends the batch.
void tConjugateTool::conjugateBatch(const tCommandLine& commandLine) {
    tVerbWriter writer = this->writer(commandLine);
    tVerbRequest request;
    std::vector<std::string> fields;
    std::string line;
    std::size_t lineNumber = 0;
    startHandoutOutput();
    if (handoutOutput_ && grid_ && !startGridSpool())
        return;
    while (!outputFailed_) {
        const tLineRead read = readBatchLine(line);
        if (read == tLineRead::End)
            break;
        ++lineNumber;
        if (read == tLineRead::TooLong) {
            reject("standard input line " + std::to_string(lineNumber) + " is longer than " +
                   sizeText(limits_.lineBytes));
            break;
        }
        if (read == tLineRead::TooMuch) {
            reject("standard input holds more than " + sizeText(limits_.inputBytes));
            break;
        }
        if (read == tLineRead::Failed) {
            reject("cannot read standard input" + reason(streams_.inError));
            break;
        }
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        fields.clear();
        std::size_t start = 0;
        for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
            fields.emplace_back(line, start, tab - start);
        fields.emplace_back(line, start);
        if (!batchRequest(fields, lineNumber, request))
            continue;
        if (!handoutOutput_)
            writer.append(request, buffer_);
        else if (!addHandoutVerb({{request.infinitive, request.stemChange, request.rule}, {}, 4}))
            break;
        noteUnknown(fields[0], request, false);
        if (buffer_.size() >= batchBufferSize)
            writeBuffer();
    }
    writeHandoutOutput();
}

// One line without its line feed. Reads byte by byte from the stream buffer
// so that no more than the line limit is ever held.
tLineRead tConjugateTool::readBatchLine(std::string& line) {
    line.clear();
    std::streambuf* const buffer = streams_.in.rdbuf();
    if (buffer == nullptr)
        return tLineRead::End;
    using traits = std::streambuf::traits_type;
    try {
        for (;;) {
            const traits::int_type c = buffer->sbumpc();
            if (traits::eq_int_type(c, traits::eof()))
                break;
            if (++inputBytes_ > limits_.inputBytes)
                return tLineRead::TooMuch;
            if (traits::to_char_type(c) == '\n')
                return tLineRead::Line;
            if (line.size() >= limits_.lineBytes)
                return tLineRead::TooLong;
            line += traits::to_char_type(c);
        }
    } catch (const std::exception&) { // std::filebuf reports a read error so
        return tLineRead::Failed;
    }
    // A failed read looks like the end; a line it cut short is not a line.
    if (streams_.inError && streams_.inError() != 0)
        return tLineRead::Failed;
    return line.empty() ? tLineRead::End : tLineRead::Line;
}

bool tConjugateTool::batchRequest(const std::vector<std::string>& fields, std::size_t lineNumber,
                                  tVerbRequest& request) {
    const auto where = [lineNumber] {
        return "standard input line " + std::to_string(lineNumber) + ": ";
    };
    if (fields.size() > 3) {
        reject(where() + "has " + std::to_string(fields.size()) +
               " fields; expected infinitive<TAB>stem<TAB>rule");
        return false;
    }
    std::string why;
    if (!infinitiveFromUtf8(fields[0], request.infinitive, why)) {
        reject(where() + quoted(fields[0]) + " " + why);
        return false;
    }
    request.shownInfinitive = fields[0];
    const bool stemGiven = fields.size() > 1 && !fields[1].empty();
    const bool ruleGiven = fields.size() > 2 && !fields[2].empty();
    if (!ruleGiven) {
        const std::string accented = accentedSpelling(request.infinitive);
        if (!accented.empty()) {
            reject(where() + accentHint(fields[0], accented));
            return false;
        }
    }
    if (!stemGiven && !ruleGiven) {
        chooseSetting(request);
        return true;
    }
    request.source = tSettingSource::Given;
    request.stemChange = STEM_CHANGE_NONE;
    if (fields.size() > 1 && !fields[1].empty() &&
        !parseStemChange(fields[1], request.stemChange)) {
        reject(where() + quoted(fields[1]) + " is not a stem change; " + stemChoices);
        return false;
    }
    if (ruleGiven) {
        if (!parseRule(fields[2], request.rule)) {
            reject(where() + quoted(fields[2]) + " is not a rule; " + ruleChoices);
            return false;
        }
    } else {
        request.rule = detectedRule(request.infinitive);
    }
    return true;
}

} // namespace

int runConjugateTool(const std::vector<std::string>& arguments, const tToolStreams& streams,
                     const tInputLimits& limits) {
    return tConjugateTool(streams, limits).run(arguments);
}
