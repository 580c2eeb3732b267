// A release as the update server serves it: OUT/wuVantrel/<package>.cab with the given files and
// OUT/wuVantrel/Vantrel.INF, the control file signed with the release key.
#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "update/signing.h"
#include "update/version_number.h"

namespace vantrel::updatepack {

struct ReleaseRequest {
    update::KeyPair key;
    update::VersionNumber version;
    QString outFolder;
    QStringList files;   // paths; each goes into the package under its file name
    QDateTime stamp;     // the date and time the control file announces
};

// Returns the path of the control file; throws std::runtime_error on any fault, naming it.
QString MakeRelease(const ReleaseRequest& request);

}  // namespace vantrel::updatepack
