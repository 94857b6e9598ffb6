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

// True when both names lead to one existing file, also through links.
bool sameFile(const QString& a, const QString& b) {
    std::error_code error;
    const bool same = std::filesystem::equivalent(QFile::encodeName(a).toStdString(),
                                                  QFile::encodeName(b).toStdString(), error);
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
        data.Save();
    } catch (const EInOutError& error) {
        return unwritable(output, error.message());
    }
    return std::nullopt;
}

} // namespace veska::project
