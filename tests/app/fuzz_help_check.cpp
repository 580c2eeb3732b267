// libFuzzer entry for the help document check at start: the first byte picks one of the six
// documents, the rest is its plain text, enciphered into its protected file as a release would.
// The check must find exactly that document sound when, and only when, it is a PDF, and report
// the five others missing, in their order.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/work_folder.h"
#include "storage/data_files.h"

using namespace vantrel;
namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const app::WorkPaths paths = [] {
        std::string name = (fs::temp_directory_path() / "fuzz_help_check.XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        return app::WorkPaths::At(name);
    }();
    if (size == 0) return 0;
    const std::size_t document = 1 + data[0] % 6;
    const storage::DataFile& file = storage::DataFiles()[document];
    const fs::path plain = paths.current / "plain";
    const fs::path source = paths.current / storage::Utf8Path(file.protectedName);
    std::ofstream(plain, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    storage::CipherFile(plain, source, file.password, true);

    std::vector<std::string_view> missing;
    const std::vector<std::size_t> sound = app::CheckHelpDocuments(paths, [&](std::string_view n) {
        missing.push_back(n);
        return true;
    });
    const bool pdf = size - 1 >= 5 && std::memcmp(data + 1, "%PDF-", 5) == 0;
    if (sound != (pdf ? std::vector<std::size_t>{document} : std::vector<std::size_t>{})) {
        std::abort();
    }
    if (missing.size() != (pdf ? 5u : 6u)) std::abort();
    for (std::size_t i = 1; i < missing.size(); ++i) {
        if (missing[i - 1] == missing[i]) std::abort();
    }
    fs::remove(source);
    return 0;
}
