// A distribution folder in a temporary place: the protected game database and six protected
// help documents, made with the game's own passwords.
#pragma once

#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "app/work_folder.h"
#include "storage/cipher_file.h"
#include "storage/data_files.h"
#include "storage/new_database.h"

namespace vantrel::testing {

class DistFolder {
public:
    DistFolder() : paths(app::WorkPaths::At(folder.path().toStdString())) {
        const std::filesystem::path plain = paths.current / "plain.db";
        storage::WriteNewGameDatabase(plain);
        storage::CipherFile(plain, paths.protectedDb, storage::DatabaseFile().password, true);
        std::filesystem::remove(plain);
        for (std::size_t i = 1; i < storage::DataFiles().size(); ++i) {
            const storage::DataFile& file = storage::DataFiles()[i];
            const std::filesystem::path pdf = paths.current / "doc.pdf";
            std::ofstream(pdf) << "%PDF-1.4 " << file.plainName;
            storage::CipherFile(pdf, paths.current / storage::Utf8Path(file.protectedName),
                                file.password, true);
            std::filesystem::remove(pdf);
        }
    }

    // The game database inside levels.dll, deciphered into a file of its own.
    std::filesystem::path DecipheredDatabase() const {
        const std::filesystem::path plain = paths.current / "check.db";
        storage::CipherFile(paths.protectedDb, plain, storage::DatabaseFile().password, false);
        return plain;
    }

    QTemporaryDir folder;
    app::WorkPaths paths;
};

}  // namespace vantrel::testing
