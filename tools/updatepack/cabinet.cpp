// libgcab writes to a GIO stream; a memory stream keeps file handling with the caller.
#include "cabinet.h"

#include <gio/gio.h>
#include <libgcab.h>
#include <stdexcept>
#include <string>

namespace vantrel::updatepack {

namespace {

// The cabinet's own "run after extraction" attribute, for readers that keep it.
constexpr guint32 kExecutableAttribute = 0x40;

// Takes ownership of `error`: its message is copied and the error freed before the throw. A null
// error gives "unknown error".
void Check(gboolean ok, GError* error, const char* what) {
    if (ok) return;
    std::string message = std::string(what) + ": " + (error ? error->message : "unknown error");
    if (error) g_error_free(error);
    throw std::runtime_error(message);
}

}  // namespace

QByteArray WriteCabinet(const std::vector<CabinetEntry>& entries) {
    GCabCabinet* cabinet = gcab_cabinet_new();
    GCabFolder* folder = gcab_folder_new(GCAB_COMPRESSION_MSZIP);
    GError* error = nullptr;
    for (const CabinetEntry& entry : entries) {
        // g_bytes_new copies the data, so the QByteArray need not outlive the cabinet. The file
        // keeps its own reference, so the local one is dropped at once.
        GBytes* bytes = g_bytes_new(entry.data.constData(), static_cast<gsize>(entry.data.size()));
        GCabFile* file = gcab_file_new_with_bytes(entry.name.toUtf8().constData(), bytes);
        g_bytes_unref(bytes);
        if (entry.executable) {
            gcab_file_set_attributes(file, gcab_file_get_attributes(file) | kExecutableAttribute);
        }
        const gboolean ok = gcab_folder_add_file(folder, file, FALSE, nullptr, &error);
        g_object_unref(file);
        // Check throws whenever ok is false, so the folder and cabinet must be released before it
        // is called.
        if (!ok) {
            g_object_unref(folder);
            g_object_unref(cabinet);
            Check(ok, error, "cannot add a file to the cabinet");
        }
    }
    // Each later step runs only while ok holds, so the first failure skips the rest. Its error
    // reaches Check only after the stream and cabinet are released.
    gboolean ok = gcab_cabinet_add_folder(cabinet, folder, &error);
    g_object_unref(folder);
    GOutputStream* out = g_memory_output_stream_new_resizable();
    if (ok) ok = gcab_cabinet_write_simple(cabinet, out, nullptr, nullptr, nullptr, &error);
    if (ok) ok = g_output_stream_close(out, nullptr, &error);
    QByteArray result;
    if (ok) {
        auto* memory = G_MEMORY_OUTPUT_STREAM(out);
        // Copied out before the stream, which owns this buffer, is released below.
        result = QByteArray(static_cast<const char*>(g_memory_output_stream_get_data(memory)),
                            static_cast<qsizetype>(g_memory_output_stream_get_data_size(memory)));
    }
    g_object_unref(out);
    g_object_unref(cabinet);
    Check(ok, error, "cannot write the cabinet");
    return result;
}

}  // namespace vantrel::updatepack
