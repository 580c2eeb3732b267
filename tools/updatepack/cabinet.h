// Writing cabinet (.cab) archives with libgcab: each entry keeps exactly the name it is given.
#pragma once

#include <QByteArray>
#include <QString>
#include <utility>
#include <vector>

namespace vantrel::updatepack {

struct CabinetEntry {
    QString name;
    QByteArray data;
    bool executable = false;  // a program: the release's control file names it (Executable=)
};

// The archive's bytes, MSZIP-compressed; throws std::runtime_error on failure.
QByteArray WriteCabinet(const std::vector<CabinetEntry>& entries);

}  // namespace vantrel::updatepack
