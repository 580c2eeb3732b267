// libarchive, opened when the first package is unpacked. The game needs it only while it installs
// an update; linked at start, it and the libraries it pulls in would take half a megabyte of
// memory for the whole game.
#pragma once

#include <archive.h>
#include <archive_entry.h>

#include <QString>

namespace vantrel::update {

struct ArchiveLibrary {
    decltype(&archive_read_new) read_new;
    decltype(&archive_read_support_format_cab) support_format_cab;
    decltype(&archive_read_open_memory) open_memory;
    decltype(&archive_read_next_header) next_header;
    decltype(&archive_entry_pathname_utf8) entry_pathname_utf8;
    decltype(&archive_entry_pathname) entry_pathname;
    decltype(&archive_entry_filetype) entry_filetype;
    decltype(&archive_read_data) read_data;
    decltype(&archive_error_string) error_string;
    decltype(&archive_read_free) read_free;

    // The library, loaded once and kept; null when it cannot be loaded, and `problem` says why.
    static const ArchiveLibrary* Get(QString* problem);
};

}  // namespace vantrel::update
