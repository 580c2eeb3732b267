// Every call is resolved at loading; a library that lacks one is not used at all.
#include "update/archive_library.h"

#include <QLibrary>
#include <optional>

namespace vantrel::update {

namespace {

struct Loaded {
    std::optional<ArchiveLibrary> calls;
    QString problem;
};

template <class Call>
bool Resolve(QLibrary& library, const char* name, Call& call, QString& problem) {
    call = reinterpret_cast<Call>(library.resolve(name));
    if (call == nullptr && problem.isEmpty()) problem = library.errorString();
    return call != nullptr;
}

Loaded Load() {
    Loaded loaded;
    // libarchive.so.13: the interface number of every libarchive 3 (Debian's libarchive13).
    QLibrary library(QStringLiteral("archive"), 13);
    ArchiveLibrary calls{};
    QString& problem = loaded.problem;
    const bool all = Resolve(library, "archive_read_new", calls.read_new, problem) &&
                     Resolve(library, "archive_read_support_format_cab", calls.support_format_cab,
                             problem) &&
                     Resolve(library, "archive_read_open_memory", calls.open_memory, problem) &&
                     Resolve(library, "archive_read_next_header", calls.next_header, problem) &&
                     Resolve(library, "archive_entry_pathname_utf8", calls.entry_pathname_utf8,
                             problem) &&
                     Resolve(library, "archive_entry_pathname", calls.entry_pathname, problem) &&
                     Resolve(library, "archive_entry_filetype", calls.entry_filetype, problem) &&
                     Resolve(library, "archive_read_data", calls.read_data, problem) &&
                     Resolve(library, "archive_error_string", calls.error_string, problem) &&
                     Resolve(library, "archive_read_free", calls.read_free, problem);
    if (all) loaded.calls = calls;
    return loaded;
}

}  // namespace

const ArchiveLibrary* ArchiveLibrary::Get(QString* problem) {
    static const Loaded loaded = Load();
    if (!loaded.calls && problem) *problem = loaded.problem;
    return loaded.calls ? &*loaded.calls : nullptr;
}

}  // namespace vantrel::update
