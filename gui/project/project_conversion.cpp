#include "project/project_conversion.h"

#include "project/in_out_error.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "project/word_reader.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"

namespace veska::project {

std::optional<QString> convertProjectFile(const QString& input, const QString& output) {
    tables::TableRegistry registry;
    tables::ProgramTables tables(registry);
    TProgramData data(tables);
    try {
        TWordReader reader(input);
        if (auto failure = readProjectFile(data, reader, !isOlderLayout(reader)))
            return failure;
        data.FileName = output;
        data.Save();
    } catch (const EInOutError& error) {
        return error.message();
    }
    return std::nullopt;
}

} // namespace veska::project
