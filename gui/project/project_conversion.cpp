#include "project/project_conversion.h"

#include "project/in_out_error.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "project/word_reader.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"

#include <QFile>
#include <filesystem>

namespace veska::project {

namespace {

namespace fs = std::filesystem;

// A name with its folder resolved and its last part as it stands: the entry
// a rename over that name replaces.
fs::path entryOf(const fs::path& name) {
    std::error_code error;
    const fs::path absolute = fs::absolute(name, error);
    const fs::path folder = fs::weakly_canonical(absolute.parent_path(), error);
    return error ? absolute.lexically_normal() : folder / absolute.filename();
}

// True when writing `output` would replace the file `input` reads. The
// output replaces a link at its name rather than writing through it, so a
// link there to the input is no clash; the input read through that very
// link is.
bool sameFile(const QString& input, const QString& output) {
    const fs::path in = QFile::encodeName(input).toStdString();
    const fs::path out = QFile::encodeName(output).toStdString();
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(out, error)))
        return entryOf(in) == entryOf(out);
    const bool same = fs::equivalent(in, out, error);
    return same && !error;
}

QString unreadable(const QString& input, const QString& reason) {
    return QStringLiteral("Cannot read \"%1\": %2").arg(input, reason);
}

QString unwritable(const QString& output, const QString& reason) {
    return QStringLiteral("Cannot write \"%1\": %2").arg(output, reason);
}

} // namespace

std::optional<QString> convertProjectFile(const QString& input, const QString& output) {
    if (sameFile(input, output))
        return unwritable(output, QStringLiteral("It is the file being converted."));
    tables::TableRegistry registry;
    tables::ProgramTables tables(registry);
    TProgramData data(tables);
    try {
        TWordReader reader(input);
        if (auto failure = readProjectFile(data, reader, !isOlderLayout(reader)))
            return unreadable(input, *failure);
    } catch (const EInOutError& error) {
        return unreadable(input, error.message());
    }
    try {
        data.FileName = output;
        // A link planted at the output's name is replaced, never written
        // through, as the runner's outputs are.
        data.Save(LinkAtName::Replace);
    } catch (const EInOutError& error) {
        return unwritable(output, error.message());
    }
    return std::nullopt;
}

} // namespace veska::project
