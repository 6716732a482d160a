/*
 * Runs the save store on real SQLite files in a temporary folder and checks both what reaches the
 * disk and what the log says. A typical test saves a value, then harms, locks or restricts the
 * file, opens a Store or a TestEngine on it and reads the result back through a separate
 * connection. Changes reach the file when the engine steps, on Commit or when the Store is
 * destroyed, so the scopes and temporaries in these tests decide when something is saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>

#include "engine/Log.h"
#include "engine/store/Store.h"
#include "support/TempFolder.h"
#include "support/TestEngine.h"

namespace stillpoint {
namespace {

/// Another program's view of the save file.
class Outsider {
public:
    explicit Outsider(const std::string& path) { sqlite3_open(path.c_str(), &mDatabase); }
    ~Outsider() { sqlite3_close(mDatabase); }

    /// The first column of each row, joined by blanks.
    std::string Ask(const char* sql) {
        std::string answer;
        // Only a lambda without captures converts to the C callback that sqlite3_exec takes, so
        // the answer travels through the void pointer. A NULL in the first column would arrive as
        // a null pointer, which std::string cannot take. A result other than 0 would stop the
        // query.
        const auto onRow = [](void* to, int, char** values, char**) {
            auto& text = *static_cast<std::string*>(to);
            text += (text.empty() ? "" : " ") + std::string(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(mDatabase, sql, onRow, &answer, nullptr), SQLITE_OK) << sql;
        return answer;
    }

    // quote() keeps the type visible: the text 007 comes out as '007' and the number -7 as -7. A
    // quote within a text is doubled.
    std::string Rows() { return Ask("SELECT key || '=' || quote(value) FROM store ORDER BY key"); }

private:
    sqlite3* mDatabase = nullptr;
};

/// While one lives, no file can be written to.
class FullDisk {
public:
    // A write beyond the limit raises SIGXFSZ, which would end the process. With the signal
    // ignored, the write just fails with an error.
    FullDisk() {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &mBefore);
        // Only the soft limit drops to 0. Without privileges a lowered hard limit could not be
        // raised again, and the destructor could not restore it.
        const rlimit none{0, mBefore.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &mBefore); }

private:
    rlimit mBefore{};
};

class StoreTest : public testing::Test {
protected:
    // Has to match the page size of the save file, since page numbers and byte offsets are
    // converted with it.
    static constexpr std::size_t kPageSize = 4096;
    /// Where the file's head names the first page of its free list.
    static constexpr std::size_t kFirstFreePage = 32;

    // The temporary Store is destroyed at the end of the statement, and that saves the value.
    void SaveCoins() { Store(path).SetString("coins", "900"); }

    /// Overwrites the head of that page of the file, counted from 1, so that it is no page at all.
    void Break(int page) {
        // Page 3, for example, begins at byte 2 * 4096 = 8192. Twelve bytes cover the longest
        // header that a b-tree page has.
        std::string content = folder.Read("save.db");
        std::fill_n(content.begin() + static_cast<std::ptrdiff_t>((page - 1) * kPageSize), 12, '\xEE');
        folder.Write("save.db", content);
    }

    std::vector<std::string> FileNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.push_back(entry.path().filename().string());
        // A directory is listed in no particular order, so the names are sorted to be compared.
        std::ranges::sort(names);
        return names;
    }

    LogCapture log;
    TempFolder folder;
    // Built from folder, so it must be declared after it.
    std::string path = folder.PathOf("save.db");
};

TEST_F(StoreTest, AFrameSavesItsChangesWithTheirTypesInANewFolder) {
    path = folder.PathOf("new/folder/save.db");
    {
        TestEngine engine({.SaveFile = path});
        Store::Get().SetInt("level", -7);
        Store::Get().SetString("coins", "007");
        Store::Get().SetString("name", "Ёж's");
        engine.Step();
        EXPECT_EQ(Outsider(path).Rows(), "coins='007' level=-7 name='Ёж''s'");
        // WAL mode is recorded in the file itself, so another connection sees it too.
        EXPECT_EQ(Outsider(path).Ask("PRAGMA journal_mode"), "wal");
    }
    const Store store(path);
    EXPECT_EQ(store.GetInt("level"), -7);
    EXPECT_EQ(store.GetString("coins"), "007");
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(StoreTest, AValueOfTheWrongTypeReadsAsTheDefault) {
    SaveCoins();
    // 4294967297 is 2^32 + 1 and would read as 1 if it were cut to 32 bits. The blob x'35' holds
    // the character 5, which must not pass for a number.
    Outsider(path).Ask(
        "INSERT INTO store VALUES ('int', 5), ('real', 1.5), ('null', NULL), ('blob', x'35'),"
        "('huge', 4294967297)");
    const Store store(path);
    for (const char* key : {"coins", "real", "null", "blob", "huge", "missing"})
        EXPECT_EQ(store.GetInt(key, 9), 9) << key;
    for (const char* key : {"int", "real", "null", "blob"}) EXPECT_EQ(store.GetString(key, "x"), "x") << key;
    EXPECT_EQ(store.GetInt("int"), 5);
}

TEST_F(StoreTest, TheWritesOfAFrameAreSavedTogetherOrNotAtAll) {
    SaveCoins();
    Outsider outsider(path);
    // The trigger refuses item alone. That coins stays at 900 as well shows that both writes share
    // one transaction.
    outsider.Ask(
        "CREATE TRIGGER refuse BEFORE INSERT ON store WHEN NEW.key = 'item' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    TestEngine engine({.SaveFile = path});
    Store::Get().SetString("coins", "100");
    Store::Get().SetInt("item", 1);
    engine.Step();
    EXPECT_EQ(outsider.Rows(), "coins='900'");

    outsider.Ask("DROP TRIGGER refuse");
    // Nothing is set again here: the refused changes were kept and are tried once more.
    engine.Run(1);
    EXPECT_EQ(outsider.Rows(), "coins='100' item=1");
}

TEST_F(StoreTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
    SaveCoins();
    std::optional<FullDisk> fullDisk(std::in_place);
    TestEngine engine({.SaveFile = path});
    // The limit holds for the whole process, so a failed check could not write its message to a
    // file either. The value is kept here and checked once the disk has room.
    const std::string coinsAtStart = Store::Get().GetString("coins");
    Store::Get().SetString("coins", "100");
    engine.Run(3.1f);
    fullDisk.reset();

    EXPECT_EQ(coinsAtStart, "900");
    // One line only, although the disk stays full throughout the run.
    EXPECT_EQ(log.Lines.size(), 1u);
    EXPECT_EQ(log.Count("cannot be written"), 1);
    EXPECT_EQ(Store::Get().GetString("coins"), "100");
    EXPECT_EQ(Outsider(path).Rows(), "coins='900'");

    engine.Run(1);
    EXPECT_EQ(Outsider(path).Rows(), "coins='100'");
}

TEST_F(StoreTest, AReadOnlySaveIsReadAndIsWrittenOnceItMayBe) {
    using std::filesystem::perms;
    SaveCoins();
    // The superuser may write anything, so it plays as nobody.
    const bool superuser = geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (superuser) {
        // The folder changes hands too, because SQLite creates its -wal and -shm files beside the
        // database. The sum is 0 only if both calls succeed.
        ASSERT_EQ(chown(folder.Path().c_str(), kNobody, kNobody) + chown(path.c_str(), kNobody, kNobody), 0);
        ASSERT_EQ(seteuid(kNobody), 0);
    }
    std::filesystem::permissions(path, perms::owner_read);

    TestEngine engine({.SaveFile = path});
    EXPECT_EQ(Store::Get().GetString("coins"), "900");
    Store::Get().SetInt("item", 1);
    engine.Step();
    EXPECT_EQ(log.Count("cannot be written"), 1);

    std::filesystem::permissions(path, perms::owner_all);
    engine.Run(1);
    EXPECT_EQ(Outsider(path).Rows(), "coins='900' item=1");
    // seteuid left the real user id alone, so the superuser can return, as the tests that follow
    // in this process expect.
    EXPECT_TRUE(!superuser || seteuid(0) == 0);
}

TEST_F(StoreTest, ACrashLosesNothingThatAFrameHasSaved) {
    // _exit runs no destructors, so nothing is saved on closing and only what Step wrote can be
    // found. EXPECT_EXIT runs this in a child process, which leaves the test itself alive.
    const auto saveAndCrash = [&] {
        TestEngine engine({.SaveFile = path});
        Store::Get().SetString("coins", "100");
        engine.Step();
        _exit(1);
    };
    EXPECT_EXIT(saveAndCrash(), testing::ExitedWithCode(1), "");
    EXPECT_EQ(Store(path).GetString("coins"), "100");
}

TEST_F(StoreTest, DamagedFilesAreSetAsideUnchangedAndNeverOverwritten) {
    SaveCoins();
    const std::string sound = folder.Read("save.db");
    std::string scrambled = sound;
    // The first page, with the file's header, stays whole and all after it is overwritten. The
    // third sample ends at byte 5000, within the second page.
    std::fill(scrambled.begin() + 4096, scrambled.end(), '\x7F');
    const std::string damaged[] = {"not a database, only some text", scrambled, sound.substr(0, 5000)};

    for (const std::string& content : damaged) {
        folder.Write("save.db", content);
        Store store(path);
        EXPECT_FALSE(store.Has("coins"));
        store.SetInt("fresh", 1);
        store.Commit();
        EXPECT_EQ(Outsider(path).Rows(), "fresh=1");
    }
    EXPECT_EQ(log.Count("is damaged"), 3);
    // Each damaged file finds the earlier names taken and gets one more ".damaged", so the name
    // grows with each pass.
    std::string name = "save.db";
    for (const std::string& content : damaged) EXPECT_TRUE(folder.Read(name += ".damaged") == content) << name;
    EXPECT_THAT(FileNames(), testing::ElementsAre("save.db", "save.db.damaged", "save.db.damaged.damaged",
                                                  "save.db.damaged.damaged.damaged"));
}

TEST_F(StoreTest, ASaveThatReadsButCannotBeWrittenIsSetAsideWithItsValues) {
    const struct {
        const char* Fault;
        std::function<void()> Make;
    } faults[] = {
        {"a view in the table's place",
         [&] { Outsider(path).Ask("DROP TABLE store; CREATE VIEW store AS SELECT 'coins' AS key, '900' AS value"); }},
        {"a rule that refuses every write",
         [&] {
             Outsider(path).Ask("CREATE TRIGGER refuse BEFORE INSERT ON store BEGIN SELECT RAISE(ABORT, 'no'); END");
         }},
        {"a broken list of free pages, which only growth uses",
         [&] {
             // Deleting the fillers leaves free pages behind, while coins stays because it sorts
             // before 'd'. The list's first page is then set to 0x7FFFFFFF, far past the end of
             // the file.
             Outsider(path).Ask(
                 "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 50) "
                 "INSERT INTO store SELECT 'filler' || i, zeroblob(1000) FROM n; DELETE FROM store WHERE key > 'd'");
             std::string content = folder.Read("save.db");
             content.replace(kFirstFreePage, 4, "\x7F\xFF\xFF\xFF");
             folder.Write("save.db", content);
         }},
        {"a broken index, which no read uses",
         [&] {
             // SQLite gives this name to the index it makes for a table's key. Its root page is
             // counted from 1, as Break expects.
             const int page = std::stoi(
                 Outsider(path).Ask("SELECT rootpage FROM sqlite_master WHERE name = 'sqlite_autoindex_store_1'"));
             Break(page);
         }},
    };
    for (const auto& [fault, make] : faults) {
        SCOPED_TRACE(fault);
        SaveCoins();
        make();
        {
            TestEngine engine({.SaveFile = path});
            EXPECT_EQ(Store::Get().GetString("coins"), "900");
            // This write is what brings the fault to light, as coins still reads well. Within the
            // same step the old file is set aside and a new one gets both values.
            Store::Get().SetInt("item", 1);
            engine.Step();
        }
        EXPECT_EQ(Outsider(path).Rows(), "coins='900' item=1");
        EXPECT_EQ(log.Count("is damaged"), 1);
        EXPECT_EQ(log.Count("cannot be written"), 0);
        EXPECT_THAT(FileNames(), testing::ElementsAre("save.db", "save.db.damaged"));
        // The next fault must find the name free and the log empty, or its counts and file names
        // would be off.
        std::filesystem::remove(path + ".damaged");
        log.Lines.clear();
    }
}

TEST_F(StoreTest, ADamagedPageCostsOnlyTheValuesOnIt) {
    {
        Store store(path);
        for (int i = 0; i < 200; ++i)
            store.SetString(fmt::format("key{:03}", i), std::string(100, i == 100 ? '!' : '.'));
    }
    // The exclamation marks occur in key100 only, so their offset tells its page: byte 20000, say,
    // gives 4 + 1 = 5. The Store above had to close first, which moves its writes from the WAL
    // into save.db.
    Break(static_cast<int>(folder.Read("save.db").find(std::string(100, '!')) / kPageSize + 1));
    Store(path).SetInt("item", 1);

    const Store fresh(path);
    EXPECT_EQ(log.Count("is damaged"), 1);
    EXPECT_TRUE(fresh.Has("key000") && fresh.Has("key199") && fresh.Has("item"));
    EXPECT_FALSE(fresh.Has("key100"));
    // A page of 4096 bytes holds at most 40 values of 100 bytes, so at least 161 of the 201 rows
    // remain.
    EXPECT_GT(std::stoi(Outsider(path).Ask("SELECT count(*) FROM store")), 150);
}

TEST_F(StoreTest, ANamedPipeIsLeftAloneAndTheRunIsNotSaved) {
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
    {
        Store store(path);
        store.SetInt("item", 1);
    }
    EXPECT_EQ(log.Count("cannot be read (it is not a regular file)"), 1);
    EXPECT_TRUE(std::filesystem::is_fifo(path));
    // A pipe is not treated as a damaged save: it keeps its name and no new file appears beside
    // it.
    EXPECT_THAT(FileNames(), testing::ElementsAre("save.db"));
}

TEST_F(StoreTest, ASaveThatIsLockedAtTheStartIsNotOverwrittenByTheFreshRun) {
    SaveCoins();
    std::optional<Outsider> holder(path);
    // In WAL mode BEGIN EXCLUSIVE alone would still let others read. The exclusive locking mode
    // keeps them out as well.
    holder->Ask("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    {
        Store store(path);
        // The lock goes before the Store closes, so a write could succeed by then. It must still
        // not happen, because this Store never got to read the 900 it would replace.
        holder.reset();
        store.SetString("coins", "0");
    }
    EXPECT_EQ(log.Count("cannot be read"), 1);
    EXPECT_EQ(Outsider(path).Rows(), "coins='900'");
}

} // namespace
} // namespace stillpoint
