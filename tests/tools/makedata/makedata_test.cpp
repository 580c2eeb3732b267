// makedata run into temporary folders: the new database, keeping an existing one, and the six
// help files from small stand-in PDFs.
#include <SQLiteCpp/SQLiteCpp.h>

#include <chrono>

#include "makedata_support.h"
#include "storage/new_database.h"

namespace {

using makedata_test::Quoted;
using makedata_test::RunMakedata;
using storage_test::ReadBytes;
using storage_test::TempFolder;
using storage_test::WriteBytes;

// Each password's bytes are turned into characters, and the output is searched for its first
// twelve, or for the whole password if it is shorter.
void ExpectNoPassword(const std::string& output) {
    for (const vantrel::storage::DataFile& file : vantrel::storage::DataFiles()) {
        const std::string ascii(file.password.begin(), file.password.end());
        EXPECT_TRUE(output.find(ascii.substr(0, 12)) == std::string::npos)
            << "a password shows in the output of " << file.protectedName;
    }
}

TEST(Makedata, WritesTheShippedDatabase) {
    TempFolder out;
    // Quoted wraps the path in single quotes, so a temporary folder with a space in its name still
    // reaches the shell as one argument.
    const auto run = RunMakedata("database " + Quoted(out / "levels.dll"));
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectNoPassword(run.output);
    // Only the protected file is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()),
                            std::filesystem::directory_iterator()),
              1);

    TempFolder work;
    const auto plain =
        makedata_test::Decipher(out / "levels.dll", vantrel::storage::DatabaseFile(), work);
    makedata_test::ExpectGameDatabase(plain);
    SQLite::Database db(plain.string());
    // 8000 rows are four levels of 2000 puzzles; the next check requires every one to be unsolved
    // with no time.
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM Level").getInt(), 8000);
    EXPECT_EQ(
        db.execAndGet("SELECT count(*) FROM Level WHERE Solved = 0 AND Time IS NULL").getInt(),
        8000);
    for (const char* level : {"Easy", "Medium", "Difficult", "Extreme"}) {
        // Per level, 2000 distinct numbers whose minimum is 1 and maximum is 2000 leave no room
        // for a gap or a duplicate.
        SQLite::Statement q(db,
                            "SELECT count(DISTINCT Number), min(Number), max(Number) "
                            "FROM Level WHERE Puzzle = ?");
        q.bind(1, level);
        ASSERT_TRUE(q.executeStep());
        EXPECT_EQ(q.getColumn(0).getInt(), 2000) << level;
        EXPECT_EQ(q.getColumn(1).getInt(), 1) << level;
        EXPECT_EQ(q.getColumn(2).getInt(), 2000) << level;
    }
    EXPECT_EQ(db.execAndGet("SELECT count(*) FROM Sets").getInt(), 1);

    // The same plain file opened through the game's own layer must read as a fresh start: nothing
    // solved and the first-start settings.
    vantrel::storage::GameDb game(plain);
    EXPECT_EQ(game.CountSolved(), 0);
    const auto settings = game.ReadSettings();
    ASSERT_TRUE(settings.has_value());
    const vantrel::storage::Settings first = vantrel::storage::FirstStartSettings();
    EXPECT_EQ(settings->left, 100);
    EXPECT_EQ(settings->top, 100);
    EXPECT_EQ(settings->index, 1);
    EXPECT_EQ(settings->lang, 2);
    EXPECT_EQ(settings->level, "Easy");
    EXPECT_EQ(settings->help, "English.pdf");
    EXPECT_EQ(settings->level, first.level);
}

TEST(Makedata, NeverOverwritesAnExistingDatabase) {
    TempFolder out;
    const auto target = out / "levels.dll";
    ASSERT_EQ(RunMakedata("database " + Quoted(target)).status, 0);

    // The player's progress goes into the protected file, as at a normal exit.
    TempFolder work;
    const auto plain = makedata_test::Decipher(target, vantrel::storage::DatabaseFile(), work);
    {
        vantrel::storage::GameDb db(plain);
        // Easy puzzle 12 is solved in 61 s. The inner scope ends the GameDb before the plain file
        // is enciphered back over the target.
        db.RecordSolution("Easy", 12, std::chrono::milliseconds(61'000));
    }
    vantrel::storage::CipherFile(plain, target, vantrel::storage::DatabaseFile().password, true);
    const std::string progress = ReadBytes(target);

    const auto run = RunMakedata("database " + Quoted(target));
    EXPECT_EQ(run.status, 0) << run.output;
    // The second run exits with zero, yet the target keeps the progress byte for byte.
    EXPECT_EQ(ReadBytes(target), progress);
}

TEST(Makedata, EnciphersTheSixHelpDocuments) {
    TempFolder pdfs;
    TempFolder out;
    const auto& files = vantrel::storage::DataFiles();
    for (std::size_t i = 1; i < files.size(); ++i) {
        WriteBytes(pdfs.path() / vantrel::storage::Utf8Path(files[i].plainName),
                   "%PDF-1.4\n% stand-in " + std::string(files[i].plainName) +
                       std::string(600 * i, 'x') + "\n%%EOF\n");
    }
    auto run = RunMakedata("help " + Quoted(pdfs.path()) + " " + Quoted(out.path()));
    ASSERT_EQ(run.status, 0) << run.output;
    ExpectNoPassword(run.output);

    const auto checkAll = [&] {
        for (std::size_t i = 1; i < files.size(); ++i) {
            SCOPED_TRACE(std::string(files[i].protectedName));
            const auto protectedFile = out.path() / std::string(files[i].protectedName);
            const auto original = pdfs.path() / vantrel::storage::Utf8Path(files[i].plainName);
            ASSERT_TRUE(std::filesystem::exists(protectedFile));
            // The protected file must differ from the plain PDF and decipher back to it exactly.
            EXPECT_NE(ReadBytes(protectedFile), ReadBytes(original));
            TempFolder work;
            const auto plain = makedata_test::Decipher(protectedFile, files[i], work);
            EXPECT_EQ(ReadBytes(plain), ReadBytes(original));
        }
    };
    checkAll();
    // Six files and nothing else: one per document, with no working copies left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.path()),
                            std::filesystem::directory_iterator()),
              6);

    // A changed document is enciphered anew.
    WriteBytes(pdfs.path() / vantrel::storage::Utf8Path(files[4].plainName),
               "%PDF-1.4\nchanged\n%%EOF\n");
    // files[4] now has new content; checkAll compares against the current originals, so a stale
    // enciphered copy of that entry would fail.
    run = RunMakedata("help " + Quoted(pdfs.path()) + " " + Quoted(out.path()));
    ASSERT_EQ(run.status, 0) << run.output;
    checkAll();
}

TEST(Makedata, ReportsAMissingDocumentByName) {
    TempFolder pdfs;
    TempFolder out;
    // The PDF folder is empty, so every document is missing; the output must name English.pdf, and
    // no Eng.dll may be written.
    const auto run = RunMakedata("help " + Quoted(pdfs.path()) + " " + Quoted(out.path()));
    EXPECT_NE(run.status, 0);
    EXPECT_NE(run.output.find("English.pdf"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(out.path() / "Eng.dll"));
}

TEST(Makedata, RefusesUnknownCommands) {
    // No command, database without a target, help with one folder only, and an unknown command
    // must each exit nonzero and print usage.
    for (const char* arguments : {"", "database", "help one", "levels x"}) {
        SCOPED_TRACE(arguments);
        const auto run = RunMakedata(arguments);
        EXPECT_NE(run.status, 0);
        EXPECT_NE(run.output.find("usage"), std::string::npos) << run.output;
    }
}

}  // namespace
