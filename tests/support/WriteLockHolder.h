/*
 * Holds a SQLite write lock on a background thread until release() or destruction. The constructor
 * blocks until hold() reports success or failure, so held() is settled once it returns and a test
 * should check it first. The flags are shared under mutex_, and changed_ signals in both
 * directions.
 */
#pragma once
// Another program holding a progress file's write lock, played by a thread
// of the test with a connection of its own. Shared by the progress-file and
// practice-window tests.

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

class tWriteLock {
  public:
    // exclusive: the holder keeps readers out as well.
    tWriteLock(const QString& path, bool exclusive)
        : thread_([this, path, exclusive] { hold(path, exclusive); }) {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [this] { return held_ || failed_; });
    }
    ~tWriteLock() { release(); }
    tWriteLock(const tWriteLock&) = delete;
    tWriteLock& operator=(const tWriteLock&) = delete;

    bool held() {
        std::lock_guard<std::mutex> lock(mutex_);
        return held_;
    }
    void release() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            release_ = true;
        }
        changed_.notify_all();
        // After the first join the thread is no longer joinable, so the destructor may follow an
        // explicit release().
        if (thread_.joinable())
            thread_.join();
    }

  private:
    void hold(const QString& path, bool exclusive) {
        const QString name = QStringLiteral("lock-holder");
        {
            // Opened on this thread because a Qt SQL connection may be used only by the thread
            // that created it.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(path);
            bool ok = db.open();
            {
                QSqlQuery q(db);
                // In WAL mode BEGIN EXCLUSIVE alone still admits readers, hence the locking mode
                // as well.
                if (ok && exclusive)
                    ok = q.exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE")) &&
                         q.exec(QStringLiteral("BEGIN EXCLUSIVE"));
                else if (ok)
                    ok = q.exec(QStringLiteral("BEGIN IMMEDIATE"));
                // Needs an existing days table, or held() stays false; the row is never committed.
                ok = ok && q.exec(QStringLiteral("INSERT INTO days (day) VALUES (-1)"));
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    held_ = ok;
                    failed_ = !ok;
                }
                changed_.notify_all();
                std::unique_lock<std::mutex> lock(mutex_);
                changed_.wait(lock, [this] { return release_; });
                q.exec(QStringLiteral("ROLLBACK"));
            }
            db.close();
        }
        // The inner scopes have destroyed the query and the database handle by now, as
        // removeDatabase requires.
        QSqlDatabase::removeDatabase(name);
    }

    std::mutex mutex_;
    std::condition_variable changed_;
    bool held_ = false;
    bool failed_ = false;
    bool release_ = false;
    // Declared last so that the mutex, condition and flags exist before the thread starts using
    // them.
    std::thread thread_;
};
