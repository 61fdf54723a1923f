// The progress file: what it stores and gives back, and what happens to a
// file that is damaged, not ours, read-only, from a newer program, or left
// by a program killed while writing.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <sys/sysmacros.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "conjugation/InfinitiveText.h"
#include "conjugation/Letters.h"
#include "conjugation/SpanishVerb.h"
#include "conjugation/VerbForms.h"
#include "conjugation/VerbRecord.h"
#include "conjugation/Vocabulary.h"
#include "practice/store/ProgressStore.h"
#include "support/WriteLockHolder.h"
#include "verbfile/FileSystem.h"

namespace {

using tState = TProgressStore::tState;

// "reír" and "sentarse" as the records hold them: Windows-1252.
const std::string REIR = "re\xEDr";
// Plain ASCII, so its bytes are the same in Windows-1252 and UTF-8; REIR is the one that shows
// whether the conversion works.
const std::string SENTARSE = "sentarse";

// Derives the schedule from the answer count, so that cards with different counts differ in
// several fields and a mix-up shows. For answered 4 and right 1: stability 7.25, last review
// 1700000004, due 1700086404, 3 lapses.
tStoredCard makeCard(const std::string& infinitive, std::int8_t tense, std::int8_t person,
                     tPracticeDirection direction, int answered, int right) {
    tStoredCard card;
    card.key = {infinitive, tense, person, direction};
    card.state.stability = 3.25 + answered;
    card.state.difficulty = 6.5;
    card.state.lastReview = 1700000000 + answered;
    // Falls due exactly 86400 seconds after the last review, one day. The statistics test picks
    // its "now" to the second from this sum.
    card.state.due = 1700086400 + answered;
    card.state.reviews = answered;
    card.state.lapses = answered - right;
    card.state.phase = tCardPhase::Review;
    card.state.step = 1;
    card.answered = answered;
    card.right = right;
    return card;
}

// The time is an hour into the given day, so that the time and the day number agree. Rating and
// verdict both follow from right, so they cannot contradict each other.
tReviewRecord makeReview(std::int64_t day, bool right, const std::string& answer = "x") {
    tReviewRecord review;
    review.at = day * SECONDS_PER_DAY + 3600;
    review.day = day;
    review.rating = right ? tRating::Good : tRating::Again;
    review.verdict = right ? tVerdict::Right : tVerdict::Wrong;
    review.answer = answer;
    return review;
}

// A file that cannot be opened and an empty one both give an empty array, so callers that need the
// difference check that the file exists.
QByteArray fileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// A failed ASSERT leaves only this helper, not the test that called it. The file is closed by the
// end of the function, so a store opened next sees all the bytes.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A plain connection of the test's own, to look inside or to make files.
class tRawDb {
  public:
    explicit tRawDb(const QString& path) {
        // Qt keeps connections by name in one list for the whole process, and adding a name again
        // replaces the earlier connection. The counter gives each object a name of its own.
        static int counter = 0;
        name_ = QStringLiteral("raw-%1").arg(++counter);
        // Only the name is kept as a member; this handle goes with the constructor. A handle still
        // alive at removeDatabase would make Qt warn that the connection is in use.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
        db.setDatabaseName(path);
        ok_ = db.open();
    }
    ~tRawDb() {
        // The false keeps Qt from reopening the connection just to close it. The temporary handle
        // is gone at the end of this statement, before the removal on the next.
        QSqlDatabase::database(name_, false).close();
        QSqlDatabase::removeDatabase(name_);
    }
    // A copy would share the name, and the second destructor would act on a connection already
    // removed.
    tRawDb(const tRawDb&) = delete;
    tRawDb& operator=(const tRawDb&) = delete;

    bool ok() const { return ok_; }
    // Takes one statement at a time, as Qt's SQLite driver does; that is why the cases below hold
    // lists of statements.
    bool exec(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        return q.exec(sql);
    }
    // The first column of the first row. An error or an empty result gives an invalid QVariant,
    // which toInt turns into 0, so a broken query fails any check that expects another number.
    QVariant scalar(const QString& sql) {
        QSqlQuery q(QSqlDatabase::database(name_, false));
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

  private:
    QString name_;
    bool ok_ = false;
};

// The doubles are compared exactly, not nearly: SQLite stores a REAL as the same eight bytes, so a
// difference means the value went through text or was computed anew.
void expectSameCard(const tStoredCard& got, const tStoredCard& want) {
    EXPECT_EQ(got.key, want.key);
    EXPECT_EQ(got.state.stability, want.state.stability);
    EXPECT_EQ(got.state.difficulty, want.state.difficulty);
    EXPECT_EQ(got.state.lastReview, want.state.lastReview);
    EXPECT_EQ(got.state.due, want.state.due);
    EXPECT_EQ(got.state.reviews, want.state.reviews);
    EXPECT_EQ(got.state.lapses, want.state.lapses);
    EXPECT_EQ(got.state.phase, want.state.phase);
    EXPECT_EQ(got.state.step, want.state.step);
    EXPECT_EQ(got.answered, want.answered);
    EXPECT_EQ(got.right, want.right);
}

// Each test gets a temporary folder of its own, removed with the fixture. No file exists at path_
// until the test makes one, so the first opening is that of a new learner.
class ProgressStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        path_ = dir_.filePath(QStringLiteral("progress.sqlite"));
    }

    // A store of ours holding a few answers, closed again.
    void makeStore(int answers = 3) {
        // The store is destroyed at the end, which closes the file, so callers may copy or damage
        // it. Answer i goes to person i % 6 with a count of i / 6 + 1: the default 3 makes three
        // cards answered once each, and 300 makes six cards answered 50 times each. The log has
        // one row per answer.
        TProgressStore store;
        ASSERT_EQ(store.open(path_).kind, tState::Saving);
        for (int i = 0; i < answers; ++i)
            ASSERT_TRUE(store
                            .saveReview(makeCard("hablar", TENSE_PRESENT, std::int8_t(i % 6),
                                                 tPracticeDirection::Produce, i / 6 + 1, i / 6 + 1),
                                        makeReview(19000, true,
                                                   "hablo una respuesta de unas cuantas palabras"))
                            .succeeded());
    }

    // The store works: an answer is saved and read back after reopening.
    void expectWorkingStore() {
        {
            // The inner block closes the store before it is opened again, so the card read below
            // comes from the file and not from memory.
            TProgressStore store;
            ASSERT_EQ(store.open(path_).kind, tState::Saving);
            EXPECT_TRUE(store
                            .saveReview(makeCard("comer", TENSE_FUTURE, SUBJECT_TU,
                                                 tPracticeDirection::Produce, 1, 1),
                                        makeReview(19001, true))
                            .succeeded());
        }
        TProgressStore store;
        const TProgressStore::tOpening opening = store.open(path_);
        EXPECT_EQ(opening.kind, tState::Saving);
        EXPECT_TRUE(QString::fromStdString(opening.message).isEmpty())
            << QString::fromStdString(opening.message).toStdString();
        // Exactly one card is expected, so this holds only for a file that had none before: it
        // also proves that the replacement of a damaged file starts empty.
        const std::vector<tStoredCard> cards = store.storedCards(tPracticeDirection::Produce);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_EQ(cards[0].key.infinitive, "comer");
    }

    // The file and its -wal and -shm, for a case that starts afresh.
    void removeFile() {
        // A missing file is no error here. The side files must go too, since SQLite could take a
        // stale -wal beside a new database for that database's own log.
        for (const char* side : {"", "-wal", "-shm"})
            QFile::remove(path_ + QLatin1String(side));
    }

    QTemporaryDir dir_;
    QString path_;
};

TEST_F(ProgressStoreTest, CardsAndReviewsSurviveReopening) {
    const std::vector<tStoredCard> produce = {
        makeCard(REIR, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_NOSOTROS, tPracticeDirection::Produce, 4,
                 1),
        makeCard(SENTARSE, TENSE_PRESENT_PERFECT, PERSON_VOS, tPracticeDirection::Produce, 2, 2),
    };
    // The key differs from the first card's in the direction alone, so the two stay apart only if
    // the direction is part of the stored key.
    tStoredCard recognise = makeCard(REIR, TENSE_PRESENT_SUBJUNCTIVE, SUBJECT_NOSOTROS,
                                     tPracticeDirection::Recognise, 1, 0);
    recognise.state.phase = tCardPhase::Relearning;
    recognise.state.due = 100; // long due
    {
        TProgressStore store;
        const TProgressStore::tOpening opening = store.open(path_);
        EXPECT_EQ(opening.kind, tState::Saving);
        EXPECT_TRUE(QString::fromStdString(opening.message).isEmpty());
        EXPECT_TRUE(opening.result.backupPath.isEmpty());
        // An earlier state of the first card, then its present one.
        tStoredCard earlier = produce[0];
        // The same key is saved twice, first with 3 answers and then with 4. The card must end at
        // 4, not 7, while the log and the days keep both reviews.
        earlier.answered = 3;
        earlier.state.stability = 1.0;
        EXPECT_TRUE(store.saveReview(earlier, makeReview(19000, false, REIR)).succeeded());
        EXPECT_TRUE(store.saveReview(produce[0], makeReview(19002, true, "ri\xE1is")).succeeded());
        EXPECT_TRUE(store.saveReview(produce[1], makeReview(19002, true)).succeeded());
        EXPECT_TRUE(store.saveReview(recognise, makeReview(19003, false, "re\xEDr, Present, yo"))
                        .succeeded());
    }
    TProgressStore store;
    const TProgressStore::tOpening opening = store.open(path_);
    EXPECT_EQ(opening.kind, tState::Saving);
    EXPECT_TRUE(QString::fromStdString(opening.message).isEmpty());

    // No order is promised for the stored cards, so they are sorted by key: reír before sentarse,
    // the order of produce.
    std::vector<tStoredCard> got = store.storedCards(tPracticeDirection::Produce);
    ASSERT_EQ(got.size(), produce.size());
    std::sort(got.begin(), got.end(),
              [](const tStoredCard& a, const tStoredCard& b) { return a.key < b.key; });
    expectSameCard(got[0], produce[0]);
    expectSameCard(got[1], produce[1]);
    got = store.storedCards(tPracticeDirection::Recognise);
    ASSERT_EQ(got.size(), 1u);
    expectSameCard(got[0], recognise);

    // The moment is chosen between two due times: sentarse's card is due at 1700086402 and reír's
    // at 1700086404, so at 1700086403 the first is due and the second not yet.
    const tPracticeStatistics stats = store.statistics(1700086400 + 3);
    // Totals come from the counts in the cards, 4 + 2 + 1 = 7, although only four reviews were
    // logged here.
    EXPECT_EQ(stats.total.answered, 4 + 2 + 1);
    EXPECT_EQ(stats.total.right, 1 + 2 + 0);
    // practiceTenses order: the present perfect before the present subjunctive.
    ASSERT_EQ(stats.byTense.size(), 2u);
    EXPECT_EQ(stats.byTense[0].tense, TENSE_PRESENT_PERFECT);
    EXPECT_EQ(stats.byTense[0].accuracy.answered, 2);
    EXPECT_EQ(stats.byTense[1].tense, TENSE_PRESENT_SUBJUNCTIVE);
    EXPECT_EQ(stats.byTense[1].accuracy.answered, 5);
    EXPECT_EQ(stats.byTense[1].accuracy.right, 1);
    ASSERT_EQ(stats.byVerb.size(), 2u);
    EXPECT_EQ(stats.byVerb[0].infinitive, REIR);
    EXPECT_EQ(stats.byVerb[0].accuracy.answered, 5);
    EXPECT_EQ(stats.byVerb[0].cards, 2);
    // The recognise card is long due; the produce one falls due a second later.
    EXPECT_EQ(stats.byVerb[0].due, 1);
    EXPECT_EQ(stats.byVerb[1].infinitive, SENTARSE);
    EXPECT_EQ(stats.byVerb[1].due, 1);
    // The recognise card was answered only once, so it is left out. Reír, right in 1 of 4, comes
    // before sentarse with 2 of 2, and its 3 lapses are 4 answered less 1 right.
    ASSERT_EQ(stats.weakest.size(), 2u);
    EXPECT_EQ(stats.weakest[0].key, produce[0].key);
    EXPECT_EQ(stats.weakest[0].lapses, 3);
    EXPECT_EQ(stats.weakest[1].key, produce[1].key);
    // Every answer counts in its day, the overwritten one too.
    ASSERT_EQ(stats.days.size(), 3u);
    EXPECT_EQ(stats.days[0].day, 19000);
    EXPECT_EQ(stats.days[0].accuracy.answered, 1);
    EXPECT_EQ(stats.days[0].accuracy.right, 0);
    EXPECT_EQ(stats.days[1].day, 19002);
    EXPECT_EQ(stats.days[1].accuracy.answered, 2);
    EXPECT_EQ(stats.days[1].accuracy.right, 2);
    EXPECT_EQ(stats.days[2].day, 19003);
    // Closes the store before the plain connection looks, so what that reads is what the store
    // left in the file.
    store.close();

    // The file holds UTF-8, and the whole log.
    tRawDb raw(path_);
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 4);
    EXPECT_EQ(
        raw.scalar(QStringLiteral("SELECT count(*) FROM cards WHERE infinitive = 're\u00EDr'"))
            .toInt(),
        2);
    // The answer was saved with a right verdict and is looked up with verdict = 0, so this also
    // pins the number the file uses for it. Renumbering the verdicts would change the meaning of
    // files already written.
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT answer FROM reviews WHERE verdict = 0 AND day = "
                                        "19002 AND answer LIKE 'ri%'"))
                  .toString(),
              QStringLiteral("ri\u00E1is"));
}

// Orders by share of right answers, then by lapses with the larger number first: worst 0 of 3,
// halfMoreLapses and half both at 50% but with 3 and 1 lapses, then good. A form answered once is
// left out, however many lapses it has.
TEST_F(ProgressStoreTest, WeakestAreTheWorstAnsweredTwiceOrMore) {
    TProgressStore store;
    ASSERT_EQ(store.open(path_).kind, tState::Saving);
    struct tCase {
        const char* infinitive;
        int answered;
        int right;
        int lapses;
    };
    const tCase cases[] = {
        {"once", 1, 0, 5},           // answered once: not weak yet
        {"half", 4, 2, 1},           // 50%
        {"halfMoreLapses", 2, 1, 3}, // 50%, more lapses: before "half"
        {"worst", 3, 0, 0},          // 0%
        {"good", 5, 5, 0},           // 100%, still listed
    };
    for (const tCase& c : cases) {
        tStoredCard card = makeCard(c.infinitive, TENSE_PRESENT, SUBJECT_YO,
                                    tPracticeDirection::Produce, c.answered, c.right);
        // Replaces the lapses makeCard worked out, so that two cards with the same accuracy can
        // differ in them.
        card.state.lapses = c.lapses;
        ASSERT_TRUE(store.saveReview(card, makeReview(1, true)).succeeded());
    }
    std::vector<std::string> order;
    // The statistics are a temporary, but the loop binds to its member directly, which keeps the
    // whole object alive until the loop ends.
    for (const tFormAccuracy& form : store.statistics(0).weakest)
        order.push_back(form.key.infinitive);
    EXPECT_THAT(order, ::testing::ElementsAre("worst", "halfMoreLapses", "half", "good"));
}

// Thirty cards answered twice with 0, 1 or 2 right, ten of each. The twenty weakest are then the
// ten with none right and the ten with one, so the last listed has 1 right and no card with 2
// appears.
TEST_F(ProgressStoreTest, WeakestStopsAtTwenty) {
    TProgressStore store;
    ASSERT_EQ(store.open(path_).kind, tState::Saving);
    std::vector<TProgressStore::tAnswerRecord> answers;
    for (int i = 0; i < 30; ++i)
        answers.push_back({makeCard("v" + std::to_string(i), TENSE_PRESENT, SUBJECT_YO,
                                    tPracticeDirection::Produce, 2, i % 3),
                           makeReview(1, true)});
    // Saves all thirty in one call, yet each must still count as an answer of its own in the day
    // checked below.
    ASSERT_TRUE(store.saveReviews(answers).succeeded());
    const tPracticeStatistics stats = store.statistics(0);
    EXPECT_EQ(stats.weakest.size(), 20u);
    EXPECT_EQ(stats.weakest.front().accuracy.right, 0);
    EXPECT_EQ(stats.weakest.back().accuracy.right, 1);
    EXPECT_EQ(stats.days.at(0).accuracy.answered, 30);
}

// These marks decide how the file is treated the next time it is opened: the id tells it from
// another program's database, the version tells older from newer. WAL mode is kept in the file
// itself, so a plain connection sees it as well.
TEST_F(ProgressStoreTest, NewFileCarriesVersionAndApplicationId) {
    makeStore();
    tRawDb raw(path_);
    ASSERT_TRUE(raw.ok());
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(),
              TProgressStore::SCHEMA_VERSION);
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA application_id")).toLongLong(),
              TProgressStore::APPLICATION_ID);
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA journal_mode")).toString(), QStringLiteral("wal"));
}

// None of these files holds anything to lose, so each is filled in where it stands: no message, no
// backup, and the current version afterwards. SQLite itself takes a 0-byte file for an empty
// database.
TEST_F(ProgressStoreTest, OlderOrEmptyFilesAreMigratedInPlace) {
    struct tCase {
        const char* name;
        QStringList statements; // run on a fresh SQLite file; none: a 0-byte file
    };
    const tCase cases[] = {
        {"zero bytes", {}},
        {"an empty database", {QStringLiteral("PRAGMA user_version = 0")}},
        {"ours at version 0",
         {QStringLiteral("PRAGMA application_id = %1").arg(TProgressStore::APPLICATION_ID)}},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path_);
        if (c.statements.isEmpty()) {
            writeBytes(path_, {});
        } else {
            // The connection is closed at the end of this branch, so the store does not meet a
            // lock left by the test.
            tRawDb raw(path_);
            ASSERT_TRUE(raw.ok());
            for (const QString& statement : c.statements)
                ASSERT_TRUE(raw.exec(statement));
        }
        {
            TProgressStore store;
            const TProgressStore::tOpening opening = store.open(path_);
            EXPECT_EQ(opening.kind, tState::Saving);
            EXPECT_TRUE(QString::fromStdString(opening.message).isEmpty());
            EXPECT_TRUE(opening.result.backupPath.isEmpty());
            EXPECT_TRUE(store
                            .saveReview(makeCard("vivir", TENSE_PRESENT, SUBJECT_YO,
                                                 tPracticeDirection::Produce, 1, 1),
                                        makeReview(3, true))
                            .succeeded());
        }
        tRawDb raw(path_);
        EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA user_version")).toInt(),
                  TProgressStore::SCHEMA_VERSION);
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM days")).toInt(), 1);
        // Looks at the folder as well as at the opening's result, so a copy set aside without
        // being reported would be found too.
        EXPECT_EQ(QDir(dir_.path()).entryList({QStringLiteral("*.damaged-*")}).size(), 0);
    }
}

// A file that is not a sound progress file of ours is kept aside under a
// dated name, byte for byte, and a fresh one started.
TEST_F(ProgressStoreTest, DamagedOrForeignFilesAreKeptAsideAndReplaced) {
    // A fixed seed gives the same noise in each run, so a failure can be repeated.
    std::mt19937 random(7);
    QByteArray noise(20000, '\0');
    for (char& byte : noise)
        byte = char(random());

    // Enough answers to spread the file over more than three pages of 4096 bytes; the case below
    // overwrites the third page and needs something after it.
    makeStore(300);
    QByteArray real = fileBytes(path_);
    ASSERT_GT(real.size(), 3 * 4096);
    // With no -wal left after closing, the main file alone holds everything, so the bytes just
    // read are a complete database to cut and damage.
    ASSERT_FALSE(QFileInfo::exists(path_ + QStringLiteral("-wal")));
    QFile::remove(path_);

    struct tCase {
        const char* name;
        QByteArray bytes;       // written as the file; empty: made by statements
        QStringList statements; // run on a fresh SQLite file
    };
    // The overwritten page keeps the file's length and its first two pages: 8192 real bytes, 4096
    // of noise, then the rest from 12288 on. The header still looks right, so such damage shows
    // only when the pages themselves are checked. The last case has the right id and version,
    // which must not be enough without the right tables.
    const tCase cases[] = {
        {"random bytes", noise, {}},
        {"a real file cut short", real.left(real.size() / 2), {}},
        {"a real file with a page overwritten",
         real.left(2 * 4096) + noise.left(4096) + real.mid(3 * 4096),
         {}},
        {"another program's database",
         {},
         {QStringLiteral("CREATE TABLE notes (id INTEGER PRIMARY KEY, text TEXT)"),
          QStringLiteral("INSERT INTO notes (text) VALUES ('keep me')")}},
        {"another program's id",
         {},
         {QStringLiteral("PRAGMA application_id = 1234"),
          QStringLiteral("CREATE TABLE cards (x)")}},
        {"our id without our tables",
         {},
         {QStringLiteral("PRAGMA application_id = %1").arg(TProgressStore::APPLICATION_ID),
          QStringLiteral("PRAGMA user_version = 1"), QStringLiteral("CREATE TABLE cards (x)")}},
    };
    // The name carries eight digits of date and six of time, with a further number when that name
    // is already taken.
    const QRegularExpression backupName(
        QStringLiteral("^progress\\.sqlite\\.damaged-\\d{8}-\\d{6}(-\\d+)?$"));
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the folder of all files, including the backup the case before left, so that
        // backup cannot be mistaken for this case's.
        for (const QString& old : QDir(dir_.path()).entryList(QDir::Files))
            QFile::remove(dir_.filePath(old));
        if (c.statements.isEmpty()) {
            writeBytes(path_, c.bytes);
        } else {
            tRawDb raw(path_);
            ASSERT_TRUE(raw.ok());
            for (const QString& statement : c.statements)
                ASSERT_TRUE(raw.exec(statement));
        }
        // Read after the connection has closed, so this is the file as the store will meet it.
        const QByteArray original = fileBytes(path_);
        {
            TProgressStore store;
            const TProgressStore::tOpening opening = store.open(path_);
            EXPECT_EQ(opening.kind, tState::Saving);
            // Fatal, because the name and bytes checked next need a path to look at.
            ASSERT_FALSE(opening.result.backupPath.isEmpty());
            const QString backup = QFileInfo(opening.result.backupPath).fileName();
            EXPECT_TRUE(backupName.match(backup).hasMatch()) << backup.toStdString();
            EXPECT_TRUE(QString::fromStdString(opening.message).contains(backup))
                << QString::fromStdString(opening.message).toStdString();
            EXPECT_EQ(fileBytes(opening.result.backupPath), original);
            EXPECT_TRUE(store.storedCards(tPracticeDirection::Produce).empty());
        }
        // The replacement must serve as a normal progress file, and opening it again must not find
        // anything to complain of.
        expectWorkingStore();
    }
}

// Three damaged files set aside in quick succession would share a name that goes down to the
// second, and a later backup could then overwrite an earlier one. If the clock moves on in
// between, the names differ anyway and the test still holds.
TEST_F(ProgressStoreTest, BackupsWithinOneSecondGetTheirOwnNames) {
    QStringList backups;
    for (int i = 0; i < 3; ++i) {
        writeBytes(path_, QByteArray(5000, 'x'));
        TProgressStore store;
        backups << store.open(path_).result.backupPath;
    }
    backups.removeDuplicates();
    EXPECT_EQ(backups.size(), 3);
    for (const QString& backup : backups)
        EXPECT_EQ(fileBytes(backup), QByteArray(5000, 'x'));
}

// chmod does not stop root: such a check is skipped, not failed.
bool writableDespiteMode(const QString& path) {
    // For a folder the question is whether a file can be created in it; the probe is removed at
    // once, so the folder's contents stay as they were.
    if (QFileInfo(path).isDir()) {
        QFile probe(QDir(path).filePath(QStringLiteral("probe")));
        const bool made = probe.open(QIODevice::WriteOnly);
        if (made)
            probe.remove();
        return made;
    }
    // ReadWrite does not truncate, so asking leaves the file's contents intact.
    QFile file(path);
    return file.open(QIODevice::ReadWrite);
}

class ProgressStoreReadOnlyTest : public ProgressStoreTest {
  protected:
    // Gives the permissions back before the fixture is destroyed: without write permission on the
    // folder its files cannot be deleted, and the temporary folder would be left behind. This also
    // runs when a test is skipped or fails.
    void TearDown() override {
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner);
    }

    // Opened read-only: the cards are there, nothing is saved, the bytes stay.
    void expectReadOnly() {
        // Expects the file makeStore() leaves by default, with three cards of one answer each. The
        // bytes are compared after the store is destroyed, so a write made on closing would be
        // noticed as well.
        const QByteArray before = fileBytes(path_);
        {
            TProgressStore store;
            const TProgressStore::tOpening opening = store.open(path_);
            EXPECT_EQ(opening.kind, tState::ReadOnly);
            EXPECT_EQ(QString::fromStdString(opening.message).toStdString(),
                      "progress.sqlite can't be written: practice works, but this session's "
                      "answers are not saved.");
            EXPECT_EQ(store.storedCards(tPracticeDirection::Produce).size(), 3u);
            EXPECT_EQ(store.statistics(0).total.answered, 3);
            EXPECT_FALSE(store
                             .saveReview(makeCard("vivir", TENSE_PRESENT, SUBJECT_YO,
                                                  tPracticeDirection::Produce, 1, 1),
                                         makeReview(3, true))
                             .succeeded());
        }
        EXPECT_EQ(fileBytes(path_), before);
    }
};

TEST_F(ProgressStoreReadOnlyTest, ReadOnlyFile) {
    makeStore();
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadGroup));
    if (writableDespiteMode(path_))
        GTEST_SKIP() << "a file without write permission is still writable here (root?)";
    expectReadOnly();
}

// The file itself stays writable here. Saving fails because SQLite has to create its -wal and -shm
// in the folder, so looking at the file's own permissions would not be enough to tell.
TEST_F(ProgressStoreReadOnlyTest, ReadOnlyFolder) {
    makeStore();
    ASSERT_TRUE(QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::ExeOwner));
    if (writableDespiteMode(dir_.path()))
        GTEST_SKIP() << "a folder without write permission is still writable here (root?)";
    expectReadOnly();
}

// The data file's rule: a file whose write permission bits are all off is
// read-only even to root. Reading it leaves no -wal or -shm beside it.
TEST_F(ProgressStoreReadOnlyTest, FileWithoutWriteBitsIsReadOnlyEvenToRoot) {
    makeStore();
    ASSERT_TRUE(QFile::setPermissions(path_, QFile::ReadOwner | QFile::ReadUser | QFile::ReadGroup |
                                                 QFile::ReadOther));
    expectReadOnly();
    // Lists everything in the folder, so a leftover of any name would show, not just the two
    // expected ones.
    EXPECT_EQ(QDir(dir_.path())
                  .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                  .join(QLatin1Char(' '))
                  .toStdString(),
              "progress.sqlite");
}

// A version one above ours may hold a layout this program does not know. It is therefore not
// migrated, not set aside as damaged and not written to, though its cards can still be read.
TEST_F(ProgressStoreTest, NewerFileIsReadAndLeftUntouched) {
    makeStore();
    {
        tRawDb raw(path_);
        ASSERT_TRUE(raw.exec(
            QStringLiteral("PRAGMA user_version = %1").arg(TProgressStore::SCHEMA_VERSION + 1)));
    }
    // Taken after the plain connection closed, so the raised version number is part of the bytes
    // that must stay.
    const QByteArray before = fileBytes(path_);
    {
        TProgressStore store;
        const TProgressStore::tOpening opening = store.open(path_);
        EXPECT_EQ(opening.kind, tState::ReadOnly);
        EXPECT_TRUE(
            QString::fromStdString(opening.message).contains(QStringLiteral("newer version")))
            << QString::fromStdString(opening.message).toStdString();
        EXPECT_TRUE(opening.result.backupPath.isEmpty());
        EXPECT_EQ(store.storedCards(tPracticeDirection::Produce).size(), 3u);
        EXPECT_FALSE(store
                         .saveReview(makeCard("vivir", TENSE_PRESENT, SUBJECT_YO,
                                              tPracticeDirection::Produce, 1, 1),
                                     makeReview(3, true))
                         .succeeded());
    }
    EXPECT_EQ(fileBytes(path_), before);
}

// The folder is missing, and the store is expected to say so rather than fail later. It can still
// be asked for cards and statistics, which come back empty, so practice can go on without a file.
TEST_F(ProgressStoreTest, FolderThatCannotHoldTheFileLeavesTheStoreUnsaved) {
    TProgressStore store;
    const TProgressStore::tOpening opening =
        store.open(dir_.filePath(QStringLiteral("missing/progress.sqlite")));
    EXPECT_EQ(opening.kind, tState::Unsaved);
    EXPECT_TRUE(
        QString::fromStdString(opening.message).contains(QStringLiteral("answers are not saved")));
    EXPECT_FALSE(store
                     .saveReview(makeCard("vivir", TENSE_PRESENT, SUBJECT_YO,
                                          tPracticeDirection::Produce, 1, 1),
                                 makeReview(3, true))
                     .succeeded());
    EXPECT_TRUE(store.storedCards(tPracticeDirection::Produce).empty());
    EXPECT_EQ(store.statistics(0).total.answered, 0);
}

// A store never opened refuses an answer instead of failing in the database layer, so callers need
// not check the state first.
TEST_F(ProgressStoreTest, ClosedStoreSavesNothing) {
    TProgressStore store;
    EXPECT_EQ(store.state(), tState::Closed);
    EXPECT_FALSE(store
                     .saveReview(makeCard("vivir", TENSE_PRESENT, SUBJECT_YO,
                                          tPracticeDirection::Produce, 1, 1),
                                 makeReview(3, true))
                     .succeeded());
}

TEST_F(ProgressStoreTest, KilledWriterLosesNoCommittedAnswer) {
    const int seen = 40;
    QProcess writer;
    // A million answers is far more than the writer can save while forty lines are read, so it is
    // still at work when it is killed.
    writer.start(QStringLiteral(QUELVORA_PROGRESS_WRITER), {path_, QStringLiteral("1000000")});
    ASSERT_TRUE(writer.waitForStarted());
    int lines = 0;
    QByteArray pending;
    // Output arrives in arbitrary pieces, so it is gathered and its newlines counted; half a line
    // does not count. The writer prints and flushes after each commit, so each whole line stands
    // for an answer already in the file.
    while (lines < seen) {
        ASSERT_TRUE(writer.waitForReadyRead(30000)) << writer.readAllStandardError().toStdString();
        pending += writer.readAllStandardOutput();
        lines = int(pending.count('\n'));
    }
    writer.kill(); // SIGKILL, to the process this test started
    // The process must be gone before the store opens, or it could still hold the file and its
    // locks.
    ASSERT_TRUE(writer.waitForFinished(30000));
    EXPECT_EQ(writer.exitStatus(), QProcess::CrashExit);

    {
        TProgressStore store;
        const TProgressStore::tOpening opening = store.open(path_);
        EXPECT_EQ(opening.kind, tState::Saving);
        EXPECT_TRUE(QString::fromStdString(opening.message).isEmpty())
            << QString::fromStdString(opening.message).toStdString();
        EXPECT_TRUE(opening.result.backupPath.isEmpty());
        const tPracticeStatistics stats = store.statistics(0);
        // At least, not exactly: the writer may have saved more between the last line read and the
        // kill.
        EXPECT_GE(stats.total.answered, lines);
        int byDay = 0;
        for (const tDayActivity& day : stats.days)
            byDay += day.accuracy.answered;
        // Cards and days are changed together in one answer. A sum that differs would mean an
        // answer was stored in part.
        EXPECT_EQ(byDay, stats.total.answered);
    }
    tRawDb raw(path_);
    const int reviews = raw.scalar(QStringLiteral("SELECT count(*) FROM reviews")).toInt();
    EXPECT_GE(reviews, lines);
    // The writer gives each answer a card of its own, so the two counts must be equal whatever
    // moment the kill came at.
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM cards")).toInt(), reviews);
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));
}

// Cards are keyed by text: a renamed verb's old cards stay in the file and
// are read as they were; the new name starts cards of its own.
TEST_F(ProgressStoreTest, RenamedVerbKeepsItsOldCards) {
    makeStore();
    TProgressStore store;
    ASSERT_EQ(store.open(path_).kind, tState::Saving);
    ASSERT_TRUE(store
                    .saveReview(makeCard("hablarse", TENSE_PRESENT, SUBJECT_YO,
                                         tPracticeDirection::Produce, 1, 1),
                                makeReview(19001, true))
                    .succeeded());
    const std::vector<tStoredCard> cards = store.storedCards(tPracticeDirection::Produce);
    // Three cards from makeStore and one under the new name. A rename that carried the old ones
    // over would leave just one verb in the statistics below.
    EXPECT_EQ(cards.size(), 4u);
    const tPracticeStatistics stats = store.statistics(0);
    ASSERT_EQ(stats.byVerb.size(), 2u);
    EXPECT_EQ(stats.byVerb[0].infinitive, "hablar");
    EXPECT_EQ(stats.byVerb[0].cards, 3);
    EXPECT_EQ(stats.byVerb[1].infinitive, "hablarse");
}

// Two windows opening Practice at once where there is no file yet: the
// other window makes the file between this one's look and its own creation.
// This one opens that file as it stands and never removes it.
TEST_F(ProgressStoreTest, FileMadeMeanwhileByAnotherWindowIsOpenedNotRemoved) {
    // The other window either makes a complete progress file or has got no further than an empty
    // one. Both must be opened where they stand.
    enum class tOther { OpensItFully, HasOnlyCreatedIt };
    for (const tOther other : {tOther::OpensItFully, tOther::HasOnlyCreatedIt}) {
        SCOPED_TRACE(int(other));
        removeFile();
        TProgressStore first;
        bool raced = false;
        // The hook runs inside second.open(), after it found no file and before it creates one. In
        // the first case first.open() reaches the same hook again, so raced is set before that
        // call; otherwise the two would call each other without end.
        TProgressStore::beforeCreatingForTesting() = [&](const QString& path) {
            if (raced)
                return;
            raced = true;
            if (other == tOther::OpensItFully) {
                EXPECT_EQ(first.open(path).kind, tState::Saving);
            } else {
                writeBytes(path, {});
            }
        };
        TProgressStore second;
        const TProgressStore::tOpening opening = second.open(path_);
        // The hook is shared by all stores and captures locals of this loop, so it must be cleared
        // before they go.
        TProgressStore::beforeCreatingForTesting() = nullptr;
        // Without this the test could pass with the hook never called, and so prove nothing about
        // the race.
        ASSERT_TRUE(raced);
        EXPECT_EQ(opening.kind, tState::Saving);
        EXPECT_TRUE(QString::fromStdString(opening.message).isEmpty())
            << QString::fromStdString(opening.message).toStdString();
        ASSERT_TRUE(QFileInfo::exists(path_));

        if (other == tOther::OpensItFully) {
            EXPECT_TRUE(first
                            .saveReview(makeCard("comer", TENSE_PRESENT, SUBJECT_YO,
                                                 tPracticeDirection::Produce, 1, 1),
                                        makeReview(19000, true))
                            .succeeded());
        }
        EXPECT_TRUE(second
                        .saveReview(makeCard("vivir", TENSE_PRESENT, SUBJECT_YO,
                                             tPracticeDirection::Produce, 1, 0),
                                    makeReview(19000, false))
                        .succeeded());
        first.close();
        second.close();
        TProgressStore third;
        ASSERT_EQ(third.open(path_).kind, tState::Saving);
        // When first opened the file fully, it has saved comer beside second's vivir, so there are
        // two cards; an empty file gets vivir alone. One card in the first case would mean that a
        // window had replaced the other's file.
        EXPECT_EQ(third.storedCards(tPracticeDirection::Produce).size(),
                  other == tOther::OpensItFully ? 2u : 1u);
    }
}

// A progress.sqlite that is a link leading nowhere is left as it is: neither
// removed nor followed to create a file where it points.
TEST_F(ProgressStoreTest, DanglingLinkIsLeftAlone) {
    // SQLite could create the first target, since its folder exists, and could not create the
    // second. Both must end the same way, so the link has to be noticed before the file is opened.
    const QString targets[] = {
        dir_.filePath(QStringLiteral("elsewhere.sqlite")),     // folder there
        dir_.filePath(QStringLiteral("gone/progress.sqlite")), // folder missing
    };
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        // Removes the link of the turn before, not what it points to.
        removeFile();
        ASSERT_TRUE(QFile::link(target, path_));
        TProgressStore store;
        const TProgressStore::tOpening opening = store.open(path_);
        EXPECT_EQ(opening.kind, tState::Unsaved);
        EXPECT_TRUE(QString::fromStdString(opening.message).contains(QStringLiteral("link")))
            << QString::fromStdString(opening.message).toStdString();
        EXPECT_TRUE(QString::fromStdString(opening.message)
                        .contains(QStringLiteral("answers are not saved")));
        store.close();
        EXPECT_TRUE(QFileInfo(path_).isSymLink());
        EXPECT_EQ(QFileInfo(path_).symLinkTarget(), target);
        EXPECT_FALSE(QFileInfo::exists(target));
    }
}

// Two windows answering the same card, each from the card as it read it:
// the later answer is applied to the stored card, so both answers count in
// the card, its verb, its tense and the day, and the schedule follows both.
TEST_F(ProgressStoreTest, TwoWindowsAnsweringOneCardBothCount) {
    // The test works out the expected schedule with a scheduler of its own, applying the two
    // answers one after the other, and compares that with what the stores say.
    const tScheduler scheduler;
    const tCardKey key{"hablar", TENSE_PRESENT, SUBJECT_YO, tPracticeDirection::Produce};
    tStoredCard seen; // new to both windows
    seen.key = key;
    tStoredCard reviewed = makeCard("hablar", TENSE_PRESENT, SUBJECT_YO,
                                    tPracticeDirection::Produce, 3, 2); // answered before
    for (const tStoredCard& before : {seen, reviewed}) {
        SCOPED_TRACE(before.answered);
        removeFile();
        TProgressStore first;
        ASSERT_EQ(first.open(path_).kind, tState::Saving);
        if (before.answered > 0) {
            ASSERT_TRUE(first.saveReview(before, makeReview(18999, true)).succeeded());
        }
        TProgressStore second;
        ASSERT_EQ(second.open(path_).kind, tState::Saving);

        const tReviewRecord right = makeReview(19000, true);
        tReviewRecord wrong = makeReview(19000, false);
        // A minute later than the first answer, so the second review follows the first in time, as
        // it would in practice.
        wrong.at += 60;
        // Computes the card the way a window does, from the state it read. Both windows start from
        // the same card, so the second one's result knows nothing of the first answer.
        auto answer = [&](const tReviewRecord& review) {
            tStoredCard card = before;
            card.state = scheduler.review(before.state, review.rating, review.at);
            ++card.answered;
            card.right += review.rating == tRating::Again ? 0 : 1;
            return card;
        };
        const tStoredCard byFirst = answer(right);
        ASSERT_TRUE(first.saveReview(byFirst, right).succeeded());
        ASSERT_TRUE(second.saveReview(answer(wrong), wrong).succeeded());

        // Traced for the card with 3 answered and 2 right: the first window saves 4 and 3, the
        // second offers 4 and 2, and the store must hold 5 and 3. The schedule is the second
        // rating applied to the first window's result, not to the card both had read.
        tStoredCard want = byFirst;
        want.state = scheduler.review(byFirst.state, wrong.rating, wrong.at);
        want.answered = before.answered + 2;
        want.right = before.right + 1;
        // The first store is asked too, without being opened again, so it has to show the answer
        // the other window gave.
        for (TProgressStore* store : {&first, &second}) {
            const std::vector<tStoredCard> cards = store->storedCards(tPracticeDirection::Produce);
            ASSERT_EQ(cards.size(), 1u);
            expectSameCard(cards[0], want);
            const tPracticeStatistics stats = store->statistics(0);
            EXPECT_EQ(stats.total.answered, want.answered);
            EXPECT_EQ(stats.total.right, want.right);
            ASSERT_EQ(stats.byTense.size(), 1u);
            EXPECT_EQ(stats.byTense[0].accuracy.answered, want.answered);
            EXPECT_EQ(stats.byTense[0].accuracy.right, want.right);
            ASSERT_EQ(stats.byVerb.size(), 1u);
            EXPECT_EQ(stats.byVerb[0].accuracy.answered, want.answered);
            EXPECT_EQ(stats.byVerb[0].accuracy.right, want.right);
            ASSERT_FALSE(stats.days.empty());
            // The last day is the one of the two answers; the reviewed card also has day 18999
            // before it.
            EXPECT_EQ(stats.days.back().day, 19000);
            EXPECT_EQ(stats.days.back().accuracy.answered, 2);
            EXPECT_EQ(stats.days.back().accuracy.right, 1);
        }
    }
}

// Runs body in a child process and gives its exit code; -1 when the child
// died of a signal or had to be stopped after `seconds` (it hung).
int runInChild(const std::function<int()>& body, int seconds = 60) {
    // The child ends with _exit, so it neither runs the parent's clean-up nor prints buffered test
    // output a second time. An exit code keeps only eight bits, so body must return 0 to 255.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(body());
    if (child < 0)
        return -2;
    // Twenty ticks of 50 ms make a second, so the default of 60 allows 1200 looks. WNOHANG lets
    // each look return at once while the child still runs.
    for (int tick = 0; tick < seconds * 20; ++tick) {
        int status = 0;
        if (::waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::kill(child, SIGKILL); // the child this test started
    ::waitpid(child, nullptr, 0);
    // Reached only after the child was killed and waited for, so none is left behind as a zombie.
    return -1;
}

// Each number gives a verb of its own, so answers with different numbers become separate cards and
// the cards can be counted against the log.
tStoredCard answerCard(int i) {
    return makeCard("verbo" + std::to_string(i), TENSE_PRESENT, SUBJECT_YO,
                    tPracticeDirection::Produce, 1, 1);
}

// Something other than a file as progress.sqlite, or beside it as its -wal
// or -shm, is refused with a message naming it, and nothing is read from it:
// a named pipe would block the program for good.
TEST_F(ProgressStoreTest, SpecialFilesAreRefused) {
    struct tCase {
        const char* name;
        const char* side; // "", "-wal" or "-shm"
        mode_t type;
        const char* words; // in the message
    };
    const tCase cases[] = {
        {"a named pipe", "", S_IFIFO, "named pipe"},
        {"a folder", "", S_IFDIR, "folder"},
        {"a device", "", S_IFCHR, "device"},
        {"a named pipe as -wal", "-wal", S_IFIFO, "named pipe"},
        {"a folder as -shm", "-shm", S_IFDIR, "folder"},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        removeFile();
        // removeFile() deletes files and not folders, and neither does the unlink at the end of a
        // turn, so folders from the case before are taken away here. On a name that is not a
        // folder these calls just fail.
        QDir(dir_.path()).rmdir(QStringLiteral("progress.sqlite"));
        QDir(dir_.path()).rmdir(QStringLiteral("progress.sqlite-shm"));
        // A special side file only matters beside a real progress file, so one is made first. When
        // the progress file itself is the special one, its place must stay free.
        if (*c.side != '\0')
            makeStore();
        const QByteArray special = QFile::encodeName(path_ + QLatin1String(c.side));
        if (c.type == S_IFDIR) {
            ASSERT_EQ(::mkdir(special.constData(), 0700), 0);
        } else if (c.type == S_IFIFO) {
            ASSERT_EQ(::mkfifo(special.constData(), 0600), 0);
        } else if (::mknod(special.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            // Skips this case alone; the ones after it need no special rights and still run.
            continue; // only root may make a device (this one is /dev/null)
        }
        const QString words = QLatin1String(c.words);
        const QString sideName = QStringLiteral("progress.sqlite") + QLatin1String(c.side);
        // In a child, because opening a named pipe can wait for good. A hang then ends as -1 after
        // the time limit instead of stopping the whole test program.
        const int result = runInChild([&] {
            TProgressStore store;
            const TProgressStore::tOpening opening = store.open(path_);
            if (opening.kind != tState::Unsaved)
                return 1;
            // The message has to begin with the very name at fault, side suffix included, so the
            // learner knows which of the three files to look at.
            if (!QString::fromStdString(opening.message).contains(words) ||
                !QString::fromStdString(opening.message).startsWith(sideName))
                return 2;
            if (store.saveReview(answerCard(0), makeReview(3, true)).succeeded())
                return 3;
            return 0;
        });
        EXPECT_EQ(result, 0) << "1: not refused, 2: message, 3: saved, -1: hung";
        struct stat status {};
        // lstat looks at the entry itself. Refusing it must also leave it there with its type
        // unchanged, neither removed nor replaced by a new file.
        ASSERT_EQ(::lstat(special.constData(), &status), 0);
        EXPECT_EQ(status.st_mode & S_IFMT, c.type);
        ::unlink(special.constData());
    }
}

// Uses the steady clock, which a change of the system time does not move.
std::int64_t millisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                 start)
        .count();
}

// Under another program's write lock an answer is refused after a brief
// wait, not after seconds, and the next answer once the lock is gone is
// stored. The bound is far above the wait and far below the old five seconds.
TEST_F(ProgressStoreTest, LockedFileRefusesAnAnswerBriefly) {
    // The refused answer is not kept by the store for later: after the lock is gone only the
    // second one is added, so the total is 3 + 1 and not 3 + 2.
    makeStore();
    TProgressStore store;
    ASSERT_EQ(store.open(path_).kind, tState::Saving);
    tWriteLock lock(path_, false);
    ASSERT_TRUE(lock.held());
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(store.saveReview(answerCard(1), makeReview(19000, true)).succeeded());
    EXPECT_LT(millisecondsSince(start), 2000);
    lock.release();
    EXPECT_TRUE(store.saveReview(answerCard(2), makeReview(19000, true)).succeeded());
    EXPECT_EQ(store.statistics(0).total.answered, 3 + 1);
}

// A file locked when practice opens it: the opening is brief, and once the
// lock is gone the next answer opens the file again and is stored.
TEST_F(ProgressStoreTest, FileLockedAtOpeningIsTriedAgain) {
    makeStore();
    TProgressStore store;
    {
        tWriteLock lock(path_, true);
        ASSERT_TRUE(lock.held());
        const auto start = std::chrono::steady_clock::now();
        const TProgressStore::tOpening opening = store.open(path_);
        EXPECT_LT(millisecondsSince(start), 2000);
        // A lock is passing trouble. The file must be taken neither for read-only, which would
        // stop saving for the session, nor for damaged, which would move a sound file aside.
        EXPECT_NE(opening.kind, tState::ReadOnly);
        EXPECT_TRUE(opening.result.backupPath.isEmpty());
    }
    // Opens the file on the way, with no second call to open(), and the state then changes to
    // Saving.
    EXPECT_TRUE(store.saveReview(answerCard(1), makeReview(19000, true)).succeeded());
    EXPECT_EQ(store.state(), tState::Saving);
    store.close();
    tRawDb raw(path_);
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 3 + 1);
}

// Runs body in a child process over the store at path, opened for saving,
// once the disk has room for the WAL's header and a few pages beyond the
// file's size: a file-size limit, its signal ignored so that writes fail
// with EFBIG as on a full disk. body's result, or 100 and up for a set-up
// that failed.
int onFullDisk(const QString& path, qint64 size, const std::function<int(TProgressStore&)>& body) {
    return runInChild([&] {
        // By default this signal kills the process at the limit. Ignored, it lets the write fail
        // with an error that SQLite can report.
        std::signal(SIGXFSZ, SIG_IGN);
        TProgressStore store;
        // The store is opened before the limit is set, so the opening itself has all the room it
        // needs and the trouble starts with the answers.
        if (store.open(path).kind != tState::Saving)
            return 100;
        // The limit applies to each file by itself and not to the folder. With size + 12288 bytes
        // the main file can still be written, while the growing -wal runs into the limit. It ends
        // with the child, so the parent is not affected.
        const rlimit limit{rlim_t(size + 3 * 4096), rlim_t(size + 3 * 4096)};
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            return 101;
        return body(store);
    });
}

// A full disk (a file-size limit in a child process): each answer is either
// stored whole or refused, and what the store says matches the log.
TEST_F(ProgressStoreTest, FullDiskStoresWholeAnswersOrRefusesThem) {
    makeStore();
    // Eight answers of 3000 characters are about 24000 bytes of text alone, meant to exceed the
    // room that onFullDisk leaves.
    const int answers = 8;
    const qint64 size = QFileInfo(path_).size();
    const int saved = onFullDisk(path_, size, [&](TProgressStore& store) {
        int stored = 0;
        for (int i = 0; i < answers; ++i)
            stored +=
                store.saveReview(answerCard(i), makeReview(19000, true, std::string(3000, 'x')))
                        .succeeded()
                    ? 1
                    : 0;
        return stored;
    });
    ASSERT_GE(saved, 0);
    // Fails if all eight fitted, since nothing was then tested. The set-up codes 100 and 101 are
    // also too large to pass here.
    ASSERT_LT(saved, answers) << "the limit never bit";
    tRawDb raw(path_);
    // Log and cards must both agree with the count the store reported, so an answer said to be
    // refused may leave no trace in either table.
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 3 + saved);
    EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM cards")).toInt(), 3 + saved);
    EXPECT_EQ(raw.scalar(QStringLiteral("PRAGMA integrity_check")).toString(),
              QStringLiteral("ok"));
}

// Eight answers of a session over the store, then its end, where the
// answers still unsaved are offered once more: its summary.
tSessionSummary practise(TProgressStore& store, const std::function<void(int)>& beforeAnswer) {
    constexpr std::int64_t now = 1'800'000'000;
    // Two verbs in one tense and five persons make ten forms, more than the eight questions the
    // loop wants, so the session does not run out early.
    std::vector<tVerbContainer> verbs(2);
    verbs[0].spanish = {"hablar", STEM_CHANGE_NONE, RULE_BY_ENDING};
    verbs[1].spanish = {"comer", STEM_CHANGE_NONE, RULE_BY_ENDING};
    tPracticeChoice choice;
    choice.tenses = {TENSE_PRESENT};
    choice.persons = {SUBJECT_YO, SUBJECT_TU, SUBJECT_EL, SUBJECT_NOSOTROS, SUBJECT_ELLOS};
    tPracticeSession session(std::move(verbs), choice, store, {}, now, 1);
    // The callback runs once a question has been drawn and before it is answered, which lets a
    // test lift a lock at a chosen answer.
    for (int i = 0; i < 8 && session.next(now); ++i) {
        beforeAnswer(i);
        // Long answers, so that a few fill what room the disk has left.
        session.answer(session.question().accepted.front() + std::string(3000, ' '), now,
                       now / SECONDS_PER_DAY);
    }
    // Must come before the summary is read: answers refused earlier may go through now, and the
    // summary has to count them as saved.
    session.retryUnsaved();
    return session.summary();
}

// Whatever keeps answers from the file, the session's summary counts as
// saved exactly the answers the log holds, and the rest as unsaved.
TEST_F(ProgressStoreTest, SessionSummaryAgreesWithTheLog) {
    enum class tTrouble { FullDisk, LockedThroughout, LockLifted, LockedAtOpeningLifted };
    struct tCase {
        const char* name;
        tTrouble trouble;
        int saved; // -1: some, not all
    };
    // With a lock lifted midway, answers 0 to 3 are refused at first and all eight are still
    // expected in the end, because the session offers the refused ones again. Only a lock that is
    // never lifted leaves all eight unsaved.
    const tCase cases[] = {
        {"a full disk", tTrouble::FullDisk, -1},
        {"a lock held throughout", tTrouble::LockedThroughout, 0},
        {"a lock lifted midway", tTrouble::LockLifted, 8},
        {"a lock at the opening lifted midway", tTrouble::LockedAtOpeningLifted, 8},
    };
    for (const tCase& c : cases) {
        SCOPED_TRACE(c.name);
        removeFile();
        makeStore();
        int saved = 0;
        int unsaved = 0;
        if (c.trouble == tTrouble::FullDisk) {
            const qint64 size = QFileInfo(path_).size();
            // The child can hand back just one number, so it checks the sum itself and returns 102
            // if that is wrong; the bound of 8 below then catches this and the set-up codes alike.
            // The unsaved count follows as 8 less the saved.
            const int result = onFullDisk(path_, size, [&](TProgressStore& store) {
                const tSessionSummary summary = practise(store, [](int) {});
                if (summary.asked != 8 || summary.saved + summary.unsaved != 8)
                    return 102;
                return summary.saved;
            });
            ASSERT_GE(result, 0);
            ASSERT_LE(result, 8);
            saved = result;
            unsaved = 8 - result;
        } else {
            const bool atOpening = c.trouble == tTrouble::LockedAtOpeningLifted;
            // Held by pointer so that the callback below can release it in the middle of the
            // session. It is taken before the store opens in each of these cases.
            auto lock = std::make_unique<tWriteLock>(path_, atOpening);
            ASSERT_TRUE(lock->held());
            TProgressStore store;
            static_cast<void>(store.open(path_)); // locked: tried again with the answers
            const tSessionSummary summary = practise(store, [&](int answer) {
                // Releases the lock just before the fifth answer is given, with four already
                // refused.
                if (answer == 4 && c.trouble != tTrouble::LockedThroughout)
                    lock->release();
            });
            EXPECT_EQ(summary.asked, 8);
            saved = summary.saved;
            unsaved = summary.unsaved;
            // The lock is still held, so one more answer must be refused with a reason. It belongs
            // to no session and must not appear in the log counted below.
            if (c.trouble == tTrouble::LockedThroughout) {
                EXPECT_FALSE(
                    store.saveReview(answerCard(1), makeReview(19000, true)).message.empty());
            }
        }
        if (c.saved >= 0) {
            EXPECT_EQ(saved, c.saved);
        } else {
            EXPECT_GT(unsaved, 0) << "the limit never bit";
        }
        EXPECT_EQ(saved + unsaved, 8);
        tRawDb raw(path_);
        // The three extra are the answers from makeStore. The days are summed as well, so an
        // answer logged but missing from its day would be found.
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT count(*) FROM reviews")).toInt(), 3 + saved);
        EXPECT_EQ(raw.scalar(QStringLiteral("SELECT sum(answered) FROM days")).toInt(), 3 + saved);
    }
}

// Why an answer was not saved, in words the learner can act on.
TEST_F(ProgressStoreTest, RefusedAnswerSaysWhy) {
    makeStore();
    TProgressStore store;
    ASSERT_EQ(store.open(path_).kind, tState::Saving);
    {
        tWriteLock lock(path_, false);
        const tStoreOutcome refused = store.saveReview(answerCard(1), makeReview(19000, true));
        EXPECT_EQ(refused.kind, tStoreKind::NotStored);
        EXPECT_EQ(refused.message, "progress.sqlite is in use by another program");
    }
    // The same answer as before, now that the lock has gone with its block: it is stored, and the
    // message is empty, so no old reason lingers.
    const tStoreOutcome stored = store.saveReview(answerCard(1), makeReview(19000, true));
    EXPECT_TRUE(stored.succeeded());
    EXPECT_TRUE(stored.message.empty());

    TProgressStore unopened;
    const tStoreOutcome none = unopened.saveReview(answerCard(1), makeReview(19000, true));
    EXPECT_EQ(none.kind, tStoreKind::NotStored);
    EXPECT_EQ(none.message, "no progress file is open");
}

// Qt's warnings while a store opens, saves and lets go of its file.
class tQtWarnings {
  public:
    // Qt has one message handler for the whole process, so the earlier one is remembered and put
    // back by the destructor. Until then messages are not passed on to it.
    tQtWarnings() { previous_ = qInstallMessageHandler(&tQtWarnings::note); }
    ~tQtWarnings() { qInstallMessageHandler(previous_); }
    tQtWarnings(const tQtWarnings&) = delete;
    tQtWarnings& operator=(const tQtWarnings&) = delete;
    // Static, because Qt takes a plain function as its handler, which has no object to write to.
    // The list therefore outlives each instance and has to be cleared before a new case.
    static QStringList& seen() {
        static QStringList messages;
        return messages;
    }

  private:
    static void note(QtMsgType type, const QMessageLogContext&, const QString& message) {
        // Debug and info messages are no sign of trouble and are dropped; warnings and anything
        // graver are kept.
        if (type != QtDebugMsg && type != QtInfoMsg)
            seen() << message;
    }
    QtMessageHandler previous_ = nullptr;
};

// However the store lets go of its file (closed early, opened anew,
// destroyed), its connection is removed from Qt's list, with no query or
// copy of it still alive for Qt to warn about.
TEST_F(ProgressStoreTest, LettingGoRemovesTheConnectionCleanly) {
    const struct {
        const char* name;
        std::function<void(std::unique_ptr<TProgressStore>&, const QString&)> letGo;
    } cases[] = {
        {"closed", [](std::unique_ptr<TProgressStore>& store, const QString&) { store->close(); }},
        {"opened anew",
         [](std::unique_ptr<TProgressStore>& store, const QString& path) {
             ASSERT_EQ(store->open(path).kind, tState::Saving);
         }},
        {"destroyed",
         [](std::unique_ptr<TProgressStore>& store, const QString&) { store.reset(); }},
    };
    for (const auto& test : cases) {
        // Compared with the list before the case, not with an empty one, so connections from
        // elsewhere do not disturb the result.
        const QStringList before = QSqlDatabase::connectionNames();
        tQtWarnings warnings;
        tQtWarnings::seen().clear();
        auto store = std::make_unique<TProgressStore>();
        ASSERT_EQ(store->open(path_).kind, tState::Saving) << test.name;
        ASSERT_TRUE(store->saveReview(answerCard(1), makeReview(19000, true)).succeeded())
            << test.name;
        // Saving and reading first makes the store use queries of both kinds, since it is a
        // leftover query that would keep the connection in use.
        ASSERT_FALSE(store->storedCards(tPracticeDirection::Produce).empty()) << test.name;
        test.letGo(store, path_);
        // One connection may remain only if the store was opened anew. After "destroyed" the
        // pointer is null, so it is tested before the state is asked for.
        const qsizetype open = store && store->state() != tState::Closed ? 1 : 0;
        EXPECT_EQ(QSqlDatabase::connectionNames().size(), before.size() + open) << test.name;
        store.reset();
        // Even the store that was opened anew must leave nothing once it is destroyed, so neither
        // its first connection nor its second may remain.
        EXPECT_EQ(QSqlDatabase::connectionNames(), before) << test.name;
        EXPECT_TRUE(tQtWarnings::seen().isEmpty())
            << test.name << ": " << tQtWarnings::seen().join(QLatin1Char('\n')).toStdString();
    }
}

// A bare file name has no folder of its own, so the result is placed in the current folder and
// given as a full path.
TEST(ProgressStoreFile, SitsBesideTheDataFile) {
    EXPECT_EQ(TProgressStore::fileBeside(QStringLiteral("/data/verbs/lexidata.dat")),
              QStringLiteral("/data/verbs/progress.sqlite"));
    EXPECT_EQ(TProgressStore::fileBeside(QStringLiteral("lexidata.dat")),
              QDir::current().filePath(QStringLiteral("progress.sqlite")));
}

} // namespace

// Written out instead of linking GoogleTest's own main, because the tests need a QCoreApplication
// for as long as they run: Qt finds its SQL driver plugins through it. InitGoogleTest then takes
// its own flags out of the arguments.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
