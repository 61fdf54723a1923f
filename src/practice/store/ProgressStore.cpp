#include "practice/store/ProgressStore.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <QVariant>

#include <algorithm>
#include <atomic>
#include <memory>
#include <set>
#include <utility>

#include "conjugation/Codepage.h"
#include "verbfile/FileSystem.h"

namespace {

// SQLite's primary result codes told apart here: damaged bytes (CORRUPT,
// NOTADB), a read-only file, and why an answer could not be written.
constexpr int SQLITE_BUSY_CODE = 5;
constexpr int SQLITE_LOCKED_CODE = 6;
constexpr int SQLITE_READONLY_CODE = 8;
constexpr int SQLITE_IOERR_CODE = 10;
constexpr int SQLITE_CORRUPT_CODE = 11;
constexpr int SQLITE_FULL_CODE = 13;
constexpr int SQLITE_NOTADB_CODE = 26;

// How long a statement waits for another program's lock before it gives
// up. Answers are saved as they are typed: a refused one is kept by the
// session and offered again, so a long wait would only freeze the window.
constexpr int LOCK_WAIT_MS = 50;

constexpr int WEAKEST_COUNT = 20;

// The steps from one schema version to the next, run in order in one
// transaction. A new version appends a step; a step is never edited once
// released, since files of that version exist.
struct tMigrationStep {
    int from;
    std::vector<const char*> statements;
};

const std::vector<tMigrationStep>& migrationSteps() {
    static const std::vector<tMigrationStep> steps = {
        {0,
         {
             "CREATE TABLE cards ("
             " id INTEGER PRIMARY KEY,"
             " infinitive TEXT NOT NULL,"
             " tense INTEGER NOT NULL,"
             " person INTEGER NOT NULL,"
             " direction INTEGER NOT NULL,"
             " stability REAL NOT NULL DEFAULT 0,"
             " difficulty REAL NOT NULL DEFAULT 0,"
             " last_review INTEGER NOT NULL DEFAULT 0,"
             " due INTEGER NOT NULL DEFAULT 0,"
             " reviews INTEGER NOT NULL DEFAULT 0,"
             " lapses INTEGER NOT NULL DEFAULT 0,"
             " phase INTEGER NOT NULL DEFAULT 0,"
             " step INTEGER NOT NULL DEFAULT 0,"
             " answered INTEGER NOT NULL DEFAULT 0,"
             " right_count INTEGER NOT NULL DEFAULT 0,"
             " UNIQUE (infinitive, tense, person, direction))",
             "CREATE INDEX cards_due ON cards (due)",
             // The full log; the statistics never read it, the days table
             // and the cards' counts carry the sums.
             "CREATE TABLE reviews ("
             " id INTEGER PRIMARY KEY,"
             " card_id INTEGER NOT NULL REFERENCES cards (id) ON DELETE CASCADE,"
             " at INTEGER NOT NULL,"
             " day INTEGER NOT NULL,"
             " rating INTEGER NOT NULL,"
             " verdict INTEGER NOT NULL,"
             " answer TEXT NOT NULL)",
             "CREATE INDEX reviews_card ON reviews (card_id)",
             "CREATE TABLE days ("
             " day INTEGER PRIMARY KEY,"
             " answered INTEGER NOT NULL DEFAULT 0,"
             " right_count INTEGER NOT NULL DEFAULT 0)",
         }},
    };
    return steps;
}

const char* const OUR_TABLES[] = {"cards", "reviews", "days"};

QString toUtf8Text(const std::string& cp1252) {
    return QString::fromStdString(cp1252ToUtf8(cp1252));
}

// False for a text Windows-1252 can't hold: no record can have it.
bool fromUtf8Text(const QVariant& value, std::string& cp1252) {
    return utf8ToCp1252(value.toString().toStdString(), cp1252);
}

// For showing only: what can't be held becomes '?'.
std::string shownText(const QVariant& value) {
    std::string text;
    if (fromUtf8Text(value, text))
        return text;
    return value.toString().toLatin1().toStdString();
}

int primaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? (code & 0xff) : -1;
}

bool meansDamage(const QSqlError& error) {
    const int code = primaryCode(error);
    return code == SQLITE_CORRUPT_CODE || code == SQLITE_NOTADB_CODE;
}

QString connectionName() {
    static std::atomic<unsigned> counter{0};
    return QStringLiteral("quelvora-progress-%1").arg(++counter);
}

bool folderWritable(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

const QStringList SIDE_FILES = {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")};

QString notSavedTail() {
    return QStringLiteral("practice works, but this session's answers are not saved.");
}

// The reason of an opening's message, without the tail every one shares.
QString reasonOf(const QString& message) {
    const QString tail = QStringLiteral(": ") + notSavedTail();
    return message.endsWith(tail) ? message.left(message.size() - tail.size()) : message;
}

// Why a write was refused, in plain words.
QString writeProblem(const QString& shown, const QSqlError& error) {
    auto tr = [](const char* text) { return QCoreApplication::translate("TProgressStore", text); };
    const int code = primaryCode(error);
    if (code == SQLITE_BUSY_CODE || code == SQLITE_LOCKED_CODE)
        return tr("%1 is in use by another program").arg(shown);
    if (code == SQLITE_FULL_CODE)
        return tr("the disk holding %1 is full").arg(shown);
    if (code == SQLITE_IOERR_CODE)
        return tr("%1 can't be written (is the disk full?)").arg(shown);
    if (code == SQLITE_READONLY_CODE)
        return tr("%1 can't be written").arg(shown);
    return tr("%1 can't be written: %2").arg(shown, error.text());
}

// The mode of path, following links; false when there is nothing there.
bool modeOf(const QString& path, unsigned& mode) {
    return defaultFileSystem().fileMode(QFile::encodeName(path).toStdString(), mode) == 0;
}

enum class tFileKind {
    Ours,    // our tables at SCHEMA_VERSION
    Older,   // ours at an older version, or an empty database: migrate
    Newer,   // ours, from a newer program
    Damaged, // not a database, or its pages are broken
    Foreign, // a sound SQLite file of another program
    Failed,  // could not be read just now (locked, input/output error)
};

struct tFinding {
    tFileKind kind = tFileKind::Failed;
    int version = 0;
    QString error;
};

// The columns stability .. right_count of a card row, from `first` on, in
// the order the card queries select them.
void readCardState(const QSqlQuery& q, int first, tStoredCard& card) {
    card.state.stability = q.value(first).toDouble();
    card.state.difficulty = q.value(first + 1).toDouble();
    card.state.lastReview = q.value(first + 2).toLongLong();
    card.state.due = q.value(first + 3).toLongLong();
    card.state.reviews = q.value(first + 4).toInt();
    card.state.lapses = q.value(first + 5).toInt();
    const int phase = q.value(first + 6).toInt();
    card.state.phase =
        phase >= 0 && phase <= int(tCardPhase::Relearning) ? tCardPhase(phase) : tCardPhase::New;
    card.state.step = q.value(first + 7).toInt();
    card.answered = q.value(first + 8).toInt();
    card.right = q.value(first + 9).toInt();
}

} // namespace

// One open connection, closed and unregistered when destroyed.
struct TProgressStore::tConnection {
    QString name;
    QSqlDatabase db;
    std::unique_ptr<QSqlQuery> selectCard;
    std::unique_ptr<QSqlQuery> upsertCard;
    std::unique_ptr<QSqlQuery> insertReview;
    std::unique_ptr<QSqlQuery> upsertDay;

    enum class tMode { ReadWrite, ReadOnly, Immutable };

    // Null when the driver is missing or the file can't be opened.
    static std::unique_ptr<tConnection> make(const QString& path, tMode mode, QString& error) {
        auto connection = std::make_unique<tConnection>();
        connection->name = connectionName();
        connection->db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection->name);
        const QString busyOption = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(LOCK_WAIT_MS);
        if (mode == tMode::Immutable) {
            // Without -wal and -shm files, which a read-only folder can't hold.
            const QString uri = QStringLiteral("file:") +
                                QString::fromLatin1(QUrl::toPercentEncoding(
                                    QFileInfo(path).absoluteFilePath(), "/")) +
                                QStringLiteral("?immutable=1");
            connection->db.setDatabaseName(uri);
            connection->db.setConnectOptions(
                busyOption + QStringLiteral(";QSQLITE_OPEN_READONLY;QSQLITE_OPEN_URI"));
        } else {
            connection->db.setDatabaseName(path);
            connection->db.setConnectOptions(
                mode == tMode::ReadOnly ? busyOption + QStringLiteral(";QSQLITE_OPEN_READONLY")
                                        : busyOption);
        }
        if (!connection->db.open()) {
            error = connection->db.lastError().text();
            return nullptr;
        }
        // Room for the whole cards table of a long learner (about 6 MB at
        // 100,000 cards), so the statistics' passes over it stay in memory.
        connection->exec(QStringLiteral("PRAGMA cache_size = -16384"));
        return connection;
    }

    tConnection() = default;
    tConnection(const tConnection&) = delete;
    tConnection& operator=(const tConnection&) = delete;

    // Qt removes a connection cleanly only when no query or copy of its
    // database is left: the prepared queries go first, then our copy.
    ~tConnection() {
        selectCard.reset();
        upsertCard.reset();
        insertReview.reset();
        upsertDay.reset();
        db.close();
        db = QSqlDatabase();
        if (!name.isEmpty())
            QSqlDatabase::removeDatabase(name);
    }

    QSqlQuery query() const {
        QSqlQuery q(db);
        q.setForwardOnly(true);
        return q;
    }

    bool exec(const QString& sql, QSqlError* error = nullptr) const {
        QSqlQuery q = query();
        if (q.exec(sql))
            return true;
        if (error)
            *error = q.lastError();
        return false;
    }

    // The first column of the first row, or an invalid value.
    QVariant scalar(const QString& sql, QSqlError* error = nullptr) const {
        QSqlQuery q = query();
        if (!q.exec(sql)) {
            if (error)
                *error = q.lastError();
            return {};
        }
        return q.next() ? q.value(0) : QVariant();
    }

    bool prepareWrites() {
        selectCard = std::make_unique<QSqlQuery>(db);
        selectCard->setForwardOnly(true);
        upsertCard = std::make_unique<QSqlQuery>(db);
        insertReview = std::make_unique<QSqlQuery>(db);
        upsertDay = std::make_unique<QSqlQuery>(db);
        return selectCard->prepare(QStringLiteral(
                   "SELECT stability, difficulty, last_review, due, reviews, lapses, phase, "
                   "step, answered, right_count FROM cards WHERE infinitive = ? AND tense = ? "
                   "AND person = ? AND direction = ?")) &&
               upsertCard->prepare(QStringLiteral(
                   "INSERT INTO cards (infinitive, tense, person, direction, stability, "
                   "difficulty, last_review, due, reviews, lapses, phase, step, answered, "
                   "right_count) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
                   "ON CONFLICT (infinitive, tense, person, direction) DO UPDATE SET "
                   "stability = excluded.stability, difficulty = excluded.difficulty, "
                   "last_review = excluded.last_review, due = excluded.due, "
                   "reviews = excluded.reviews, lapses = excluded.lapses, "
                   "phase = excluded.phase, step = excluded.step, "
                   "answered = excluded.answered, right_count = excluded.right_count "
                   // Unless told to, only over the row the new one was worked
                   // out from: then nothing is returned and the answer is merged.
                   "WHERE ? OR cards.answered + 1 = excluded.answered "
                   "RETURNING id")) &&
               insertReview->prepare(
                   QStringLiteral("INSERT INTO reviews (card_id, at, day, rating, verdict, answer) "
                                  "VALUES (?, ?, ?, ?, ?, ?)")) &&
               upsertDay->prepare(
                   QStringLiteral("INSERT INTO days (day, answered, right_count) VALUES (?, 1, ?) "
                                  "ON CONFLICT (day) DO UPDATE SET answered = answered + 1, "
                                  "right_count = right_count + excluded.right_count"));
    }

    // What the open file is; reads only.
    tFinding examine() const {
        tFinding result;
        QSqlError error;
        {
            QSqlQuery q = query();
            if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
                result.kind = meansDamage(q.lastError()) ? tFileKind::Damaged : tFileKind::Failed;
                result.error = q.lastError().text();
                return result;
            }
            if (!q.next() || q.value(0).toString() != QStringLiteral("ok")) {
                result.kind = tFileKind::Damaged;
                return result;
            }
        }
        const QVariant appId = scalar(QStringLiteral("PRAGMA application_id"), &error);
        const QVariant version = scalar(QStringLiteral("PRAGMA user_version"), &error);
        std::set<QString> tables;
        QSqlQuery q = query();
        if (!appId.isValid() || !version.isValid() ||
            !q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'"))) {
            const QSqlError& cause = q.lastError().isValid() ? q.lastError() : error;
            result.kind = meansDamage(cause) ? tFileKind::Damaged : tFileKind::Failed;
            result.error = cause.text();
            return result;
        }
        while (q.next())
            tables.insert(q.value(0).toString());
        result.version = version.toInt();
        const bool hasOurs =
            std::all_of(std::begin(OUR_TABLES), std::end(OUR_TABLES),
                        [&](const char* table) { return tables.count(table) > 0; });

        if (appId.toLongLong() == TProgressStore::APPLICATION_ID) {
            if (result.version > TProgressStore::SCHEMA_VERSION)
                result.kind = tFileKind::Newer;
            else if (result.version == TProgressStore::SCHEMA_VERSION)
                result.kind = hasOurs ? tFileKind::Ours : tFileKind::Foreign;
            else
                result.kind = (result.version == 0 && !tables.empty()) ? tFileKind::Foreign
                                                                       : tFileKind::Older;
        } else if (appId.toLongLong() == 0 && tables.empty()) {
            result.kind = tFileKind::Older;
            result.version = 0;
        } else {
            result.kind = tFileKind::Foreign;
        }
        return result;
    }

    bool migrate(int from, QSqlError& error) const {
        if (!exec(QStringLiteral("BEGIN IMMEDIATE"), &error))
            return false;
        // Another window may have migrated the file between our look at it
        // and this lock: then there is nothing left to do.
        const QVariant appId = scalar(QStringLiteral("PRAGMA application_id"), &error);
        const QVariant current = scalar(QStringLiteral("PRAGMA user_version"), &error);
        if (!appId.isValid() || !current.isValid()) {
            exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        if (appId.toLongLong() == TProgressStore::APPLICATION_ID &&
            current.toInt() == TProgressStore::SCHEMA_VERSION)
            return exec(QStringLiteral("COMMIT"), &error);
        if (current.toInt() != from) {
            exec(QStringLiteral("ROLLBACK"));
            return false;
        }
        bool ok = true;
        for (int version = from; ok && version < TProgressStore::SCHEMA_VERSION; ++version) {
            const auto& steps = migrationSteps();
            const auto step =
                std::find_if(steps.begin(), steps.end(),
                             [&](const tMigrationStep& s) { return s.from == version; });
            ok = step != steps.end();
            if (!ok)
                break;
            for (const char* statement : step->statements)
                if (!exec(QString::fromUtf8(statement), &error)) {
                    ok = false;
                    break;
                }
        }
        ok = ok &&
             exec(QStringLiteral("PRAGMA application_id = %1").arg(TProgressStore::APPLICATION_ID),
                  &error) &&
             exec(QStringLiteral("PRAGMA user_version = %1").arg(TProgressStore::SCHEMA_VERSION),
                  &error) &&
             exec(QStringLiteral("COMMIT"), &error);
        if (!ok)
            exec(QStringLiteral("ROLLBACK"));
        return ok;
    }

    // WAL: a commit is one append, and a killed program leaves the last commit
    // whole. NORMAL: a commit survives the program's end; only a power cut may
    // take the last few.
    bool setWritingPragmas(QSqlError& error) const {
        const QVariant mode = scalar(QStringLiteral("PRAGMA journal_mode = WAL"), &error);
        if (mode.toString().compare(QStringLiteral("wal"), Qt::CaseInsensitive) != 0)
            return false;
        return exec(QStringLiteral("PRAGMA synchronous = NORMAL"), &error) &&
               exec(QStringLiteral("PRAGMA foreign_keys = ON"), &error);
    }

    // The card as it stands in the file, read inside the answer's
    // transaction. False on an error; `found` tells whether it is there.
    bool readCard(const tCardKey& key, tStoredCard& stored, bool& found) {
        QSqlQuery& q = *selectCard;
        q.bindValue(0, toUtf8Text(key.infinitive));
        q.bindValue(1, int(key.tense));
        q.bindValue(2, int(key.person));
        q.bindValue(3, int(key.direction));
        if (!q.exec())
            return false;
        found = q.next();
        if (found) {
            stored.key = key;
            readCardState(q, 0, stored);
        }
        q.finish();
        return true;
    }

    enum class tUpsert { Stored, Skipped, Failed };

    // The card's row set to `card`; unless `always`, only when there is no
    // row yet or the row is the one `card` was worked out from.
    tUpsert upsert(const tStoredCard& card, bool always, qint64& cardId, QSqlError& error) {
        const tCardKey& key = card.key;
        const tCardState& s = card.state;
        QSqlQuery& c = *upsertCard;
        c.bindValue(0, toUtf8Text(key.infinitive));
        c.bindValue(1, int(key.tense));
        c.bindValue(2, int(key.person));
        c.bindValue(3, int(key.direction));
        c.bindValue(4, s.stability);
        c.bindValue(5, s.difficulty);
        c.bindValue(6, qint64(s.lastReview));
        c.bindValue(7, qint64(s.due));
        c.bindValue(8, s.reviews);
        c.bindValue(9, s.lapses);
        c.bindValue(10, int(s.phase));
        c.bindValue(11, s.step);
        c.bindValue(12, card.answered);
        c.bindValue(13, card.right);
        c.bindValue(14, always);
        if (!c.exec()) {
            error = c.lastError();
            return tUpsert::Failed;
        }
        const bool stored = c.next();
        if (stored)
            cardId = c.value(0).toLongLong();
        c.finish();
        return stored ? tUpsert::Stored : tUpsert::Skipped;
    }

    // One answer inside an open transaction. `answered` is the card after
    // the answer as the caller worked it out from the card it read. When
    // the row has changed since (another window answered the card), the
    // answer is applied to the row as it stands, so both answers count.
    bool write(const tStoredCard& answered, const tReviewRecord& review,
               const tScheduler& scheduler, QSqlError& error) {
        qint64 cardId = 0;
        tUpsert done = upsert(answered, false, cardId, error);
        if (done == tUpsert::Skipped) {
            tStoredCard card;
            bool found = false;
            if (!readCard(answered.key, card, found) || !found) {
                error = selectCard->lastError();
                return false;
            }
            card.state = scheduler.review(card.state, review.rating, review.at);
            card.answered += 1;
            card.right += review.rating == tRating::Again ? 0 : 1;
            done = upsert(card, true, cardId, error);
        }
        if (done != tUpsert::Stored)
            return false;

        QSqlQuery& r = *insertReview;
        r.bindValue(0, cardId);
        r.bindValue(1, qint64(review.at));
        r.bindValue(2, qint64(review.day));
        r.bindValue(3, int(review.rating));
        r.bindValue(4, int(review.verdict));
        r.bindValue(5, toUtf8Text(review.answer));
        if (!r.exec()) {
            error = r.lastError();
            return false;
        }

        // An answer counted right (near misses under lenient checking
        // included) is rated above Again; a wrong one is rated Again.
        QSqlQuery& d = *upsertDay;
        d.bindValue(0, qint64(review.day));
        d.bindValue(1, review.rating == tRating::Again ? 0 : 1);
        if (d.exec())
            return true;
        error = d.lastError();
        return false;
    }
};

// Moves the file and its -wal and -shm aside under one unused name.
static bool moveAside(const QString& path, QString& backupPath) {
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    const QString base = path + QStringLiteral(".damaged-") + stamp;
    auto taken = [](const QString& candidate) {
        return std::any_of(SIDE_FILES.begin(), SIDE_FILES.end(), [&](const QString& side) {
            return QFileInfo::exists(candidate + side);
        });
    };
    backupPath = base;
    for (int n = 2; taken(backupPath); ++n)
        backupPath = base + QStringLiteral("-%1").arg(n);
    if (!QFile::rename(path, backupPath))
        return false;
    for (const QString& side : SIDE_FILES)
        if (!side.isEmpty() && QFileInfo::exists(path + side))
            QFile::rename(path + side, backupPath + side);
    return true;
}

QString TProgressStore::fileBeside(const QString& dataFile) {
    return QFileInfo(dataFile).absoluteDir().filePath(QStringLiteral("progress.sqlite"));
}

TProgressStore::TProgressStore() = default;

TProgressStore::TProgressStore(tSchedulerSettings scheduler) : scheduler_(std::move(scheduler)) {}

std::function<void(const QString&)>& TProgressStore::beforeCreatingForTesting() {
    static std::function<void(const QString&)> hook;
    return hook;
}

TProgressStore::~TProgressStore() = default;

void TProgressStore::close() {
    connection_.reset();
    state_ = tState::Closed;
}

TProgressStore::tOpening TProgressStore::open(const QString& path) {
    const tOpening opening = openFile(path);
    problem_ = opening.succeeded() ? QString() : reasonOf(QString::fromStdString(opening.message));
    return opening;
}

namespace {
tStoreOutcome notStored(const QString& why) {
    return {tStoreKind::NotStored, why.toStdString(), {}};
}
} // namespace

TProgressStore::tOpening TProgressStore::openFile(const QString& path) {
    close();
    path_ = path;
    retryOpening_ = false;
    tOpening opening;
    const QFileInfo info(path);
    const QString shown = info.fileName();
    const QString folder = info.absolutePath();
    auto fail = [&](const QString& message) {
        opening.kind = state_ = tState::Unsaved;
        opening.message = message.toStdString();
        return opening;
    };

    // Only regular files are handed to SQLite, as the file and beside it:
    // reading a named pipe or a device would block the program for good.
    for (const char* side : {"", "-wal", "-shm", "-journal"}) {
        unsigned mode = 0;
        if (!modeOf(path + QLatin1String(side), mode))
            continue;
        if (const char* kind = specialFileKind(mode))
            return fail(QStringLiteral("%1 is %2, not a file: %3")
                            .arg(shown + QLatin1String(side), QLatin1String(kind), notSavedTail()));
    }

    // Reads the file as it is, saving nothing.
    auto openReadOnly = [&](const QString& message) {
        // Read plainly, a WAL file gets a -wal and -shm that a reader can't
        // remove again. Without both, no one is writing the file just now,
        // and it is read as it stands.
        const bool sideFiles = QFileInfo::exists(path + QStringLiteral("-wal")) &&
                               QFileInfo::exists(path + QStringLiteral("-shm"));
        QString error;
        std::unique_ptr<tConnection> connection;
        tFinding found;
        if (sideFiles)
            connection = tConnection::make(path, tConnection::tMode::ReadOnly, error);
        if (connection)
            found = connection->examine();
        if (!connection || found.kind == tFileKind::Failed) {
            // A WAL file in a read-only folder: no -shm can be made beside it.
            connection.reset();
            connection = tConnection::make(path, tConnection::tMode::Immutable, error);
            if (connection)
                found = connection->examine();
        }
        if (!connection || found.kind == tFileKind::Failed || found.kind == tFileKind::Damaged ||
            found.kind == tFileKind::Foreign) {
            connection.reset();
            return fail(QStringLiteral("%1 can't be read: %2").arg(shown, notSavedTail()));
        }
        connection_ = std::move(connection);
        opening.kind = state_ = tState::ReadOnly;
        opening.message = message.toStdString();
        return opening;
    };
    const QString cannotWrite =
        QStringLiteral("%1 can't be written: %2").arg(shown, notSavedTail());

    // A new file, or a damaged one's fresh successor.
    auto create = [&]() -> bool {
        QString error;
        std::unique_ptr<tConnection> connection =
            tConnection::make(path, tConnection::tMode::ReadWrite, error);
        QSqlError sqlError;
        if (!connection || !connection->migrate(0, sqlError) ||
            !connection->setWritingPragmas(sqlError) || !connection->prepareWrites()) {
            connection.reset();
            return false;
        }
        connection_ = std::move(connection);
        state_ = tState::Saving;
        return true;
    };

    const QString cannotCreate = QStringLiteral("%1 can't be created in %2: %3")
                                     .arg(shown, QDir::toNativeSeparators(folder), notSavedTail());
    bool created = false;
    if (!info.exists()) {
        // A link that leads nowhere is the user's to mend: creating its
        // target could put the file somewhere unexpected, removing it would
        // lose where it was meant to lead.
        if (info.isSymLink())
            return fail(
                QStringLiteral("%1 is a link to %2, which doesn't exist: %3")
                    .arg(shown, QDir::toNativeSeparators(info.symLinkTarget()), notSavedTail()));
        if (!folderWritable(folder))
            return fail(cannotCreate);
        if (const auto& hook = beforeCreatingForTesting())
            hook(path);
        // Exclusively, as an empty file: when another window has just made
        // it, it is opened below as it stands. An empty file is a database
        // without tables, which the opening below fills in, so nothing made
        // here is ever removed again.
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            created = true;
        else if (!QFileInfo::exists(path))
            return fail(cannotCreate);
    }

    // As the verb file's: no write permission bit, read-only even to root.
    unsigned mode = 0;
    if (!folderWritable(folder) || !QFileInfo(path).isWritable() ||
        (modeOf(path, mode) && readOnlyByMode(mode)))
        return openReadOnly(cannotWrite);

    QString error;
    std::unique_ptr<tConnection> connection =
        tConnection::make(path, tConnection::tMode::ReadWrite, error);
    if (!connection)
        return openReadOnly(cannotWrite);
    const tFinding found = connection->examine();
    switch (found.kind) {
    case tFileKind::Ours:
    case tFileKind::Older: {
        QSqlError sqlError;
        const bool ready =
            (found.kind == tFileKind::Ours || connection->migrate(found.version, sqlError)) &&
            connection->setWritingPragmas(sqlError) && connection->prepareWrites();
        if (!ready) {
            connection.reset();
            if (primaryCode(sqlError) == SQLITE_READONLY_CODE)
                return openReadOnly(cannotWrite);
            if (created)
                return fail(cannotCreate);
            retryOpening_ = true;
            return fail(
                QStringLiteral("%1 can't be opened just now: %2").arg(shown, notSavedTail()));
        }
        connection_ = std::move(connection);
        opening.kind = state_ = tState::Saving;
        return opening;
    }
    case tFileKind::Newer:
        connection.reset();
        return openReadOnly(
            QStringLiteral("%1 was written by a newer version of Quelvora and is left as it is: %2")
                .arg(shown, notSavedTail()));
    case tFileKind::Failed:
        connection.reset();
        retryOpening_ = true;
        return fail(QStringLiteral("%1 can't be read just now: %2").arg(shown, notSavedTail()));
    case tFileKind::Damaged:
    case tFileKind::Foreign:
        break;
    }

    connection.reset();
    const bool damaged = found.kind == tFileKind::Damaged;
    if (!moveAside(path, opening.result.backupPath)) {
        opening.result.backupPath.clear();
        return fail(QStringLiteral("%1 %2 and can't be put aside: %3")
                        .arg(shown,
                             damaged ? QStringLiteral("is damaged")
                                     : QStringLiteral("is not a Quelvora progress file"),
                             notSavedTail()));
    }
    const QString kept = QFileInfo(opening.result.backupPath).fileName();
    if (!create())
        return fail(QStringLiteral("%1 %2 and was kept as %3, but a new one can't be created: %4")
                        .arg(shown,
                             damaged ? QStringLiteral("was damaged")
                                     : QStringLiteral("was not a Quelvora progress file"),
                             kept, notSavedTail()));
    opening.kind = state_;
    opening.message =
        QStringLiteral("%1 %2, so a new one was started; the old file was kept as %3.")
            .arg(shown,
                 damaged ? QStringLiteral("was damaged")
                         : QStringLiteral("was not a Quelvora progress file"),
                 kept)
            .toStdString();
    return opening;
}

std::vector<tStoredCard> TProgressStore::storedCards(tPracticeDirection direction) {
    std::vector<tStoredCard> cards;
    if (!connection_)
        return cards;
    QSqlQuery q = connection_->query();
    q.prepare(QStringLiteral(
        "SELECT infinitive, tense, person, stability, difficulty, last_review, due, reviews, "
        "lapses, phase, step, answered, right_count FROM cards WHERE direction = ?"));
    q.bindValue(0, int(direction));
    if (!q.exec())
        return cards;
    while (q.next()) {
        tStoredCard card;
        if (!fromUtf8Text(q.value(0), card.key.infinitive))
            continue; // no record can have it
        card.key.tense = std::int8_t(q.value(1).toInt());
        card.key.person = std::int8_t(q.value(2).toInt());
        card.key.direction = direction;
        readCardState(q, 3, card);
        cards.push_back(std::move(card));
    }
    return cards;
}

tStoreOutcome TProgressStore::saveReview(const tStoredCard& card, const tReviewRecord& review) {
    return saveReviews({tAnswerRecord{card, review}});
}

tStoreOutcome TProgressStore::saveReviews(const std::vector<tAnswerRecord>& answers) {
    // A file locked or unreadable at the opening is tried again with each
    // answer, so the answers kept meanwhile reach it once it is free.
    if (state_ == tState::Unsaved && retryOpening_)
        static_cast<void>(open(path_));
    if (state_ != tState::Saving || !connection_)
        return notStored(problem_.isEmpty() ? QCoreApplication::translate(
                                                  "TProgressStore", "no progress file is open")
                                            : problem_);
    tConnection& c = *connection_;
    QSqlError error;
    auto refuse = [&] { return notStored(writeProblem(QFileInfo(path_).fileName(), error)); };
    const QString begin = QStringLiteral("BEGIN IMMEDIATE");
    if (!c.exec(begin, &error)) {
        // A transaction left open by a rollback that failed is ended first.
        if (!c.exec(QStringLiteral("ROLLBACK")) || !c.exec(begin, &error))
            return refuse();
    }
    for (const tAnswerRecord& answer : answers)
        if (!c.write(answer.card, answer.review, scheduler_, error)) {
            c.exec(QStringLiteral("ROLLBACK"));
            return refuse();
        }
    if (c.exec(QStringLiteral("COMMIT"), &error))
        return {};
    c.exec(QStringLiteral("ROLLBACK"));
    return refuse();
}

tPracticeStatistics TProgressStore::statistics(std::int64_t now) {
    tPracticeStatistics result;
    if (!connection_)
        return result;
    // All from the cards' counts and the days table: the review log may hold
    // millions of rows.
    QSqlQuery q = connection_->query();
    if (q.exec(QStringLiteral("SELECT tense, SUM(answered), SUM(right_count) FROM cards "
                              "GROUP BY tense"))) {
        std::vector<std::pair<std::int8_t, tAccuracy>> tenses;
        while (q.next()) {
            tAccuracy accuracy{q.value(1).toInt(), q.value(2).toInt()};
            result.total.answered += accuracy.answered;
            result.total.right += accuracy.right;
            tenses.emplace_back(std::int8_t(q.value(0).toInt()), accuracy);
        }
        for (const tPracticeTense& entry : practiceTenses)
            for (const auto& [tense, accuracy] : tenses)
                if (tense == entry.tense && accuracy.answered > 0)
                    result.byTense.push_back({tense, accuracy});
    }

    // One pass over the table and a sort beats walking the key index, which
    // visits the rows in a scattered order.
    q.prepare(QStringLiteral("SELECT infinitive, SUM(answered), SUM(right_count), COUNT(*), "
                             "SUM(due <= ?) FROM cards NOT INDEXED GROUP BY infinitive "
                             "ORDER BY SUM(answered) DESC, infinitive"));
    q.bindValue(0, qint64(now));
    if (q.exec())
        while (q.next()) {
            tVerbAccuracy verb;
            verb.infinitive = shownText(q.value(0));
            verb.accuracy = {q.value(1).toInt(), q.value(2).toInt()};
            verb.cards = q.value(3).toInt();
            verb.due = q.value(4).toInt();
            result.byVerb.push_back(std::move(verb));
        }

    q.prepare(QStringLiteral("SELECT infinitive, tense, person, direction, answered, right_count, "
                             "lapses FROM cards WHERE answered >= 2 "
                             "ORDER BY CAST(right_count AS REAL) / answered, lapses DESC, "
                             "answered DESC, infinitive LIMIT ?"));
    q.bindValue(0, WEAKEST_COUNT);
    if (q.exec())
        while (q.next()) {
            tFormAccuracy form;
            form.key.infinitive = shownText(q.value(0));
            form.key.tense = std::int8_t(q.value(1).toInt());
            form.key.person = std::int8_t(q.value(2).toInt());
            form.key.direction = q.value(3).toInt() == 1 ? tPracticeDirection::Recognise
                                                         : tPracticeDirection::Produce;
            form.accuracy = {q.value(4).toInt(), q.value(5).toInt()};
            form.lapses = q.value(6).toInt();
            result.weakest.push_back(std::move(form));
        }

    if (q.exec(QStringLiteral("SELECT day, answered, right_count FROM days ORDER BY day")))
        while (q.next())
            result.days.push_back(
                {q.value(0).toLongLong(), tAccuracy{q.value(1).toInt(), q.value(2).toInt()}});
    return result;
}
