#include "dialogs/title_text.h"

#include <algorithm>

namespace veska::dialogs {

namespace {

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

} // namespace

TitleEdit limitedTitleEdit(const QString& before, const QString& after) {
    // The changed part is what lies between the common beginning and end.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    for (QChar& c : inserted)
        if (isLineBreak(c))
            c = u' ';
    // A title longer than the limit may be edited, but it does not grow.
    const qsizetype longest = std::max<qsizetype>(titleMaxLength, before.size());
    inserted.truncate(std::max<qsizetype>(0, longest - prefix - suffix));
    TitleEdit edit;
    edit.text = after.left(prefix) + inserted + after.right(suffix);
    edit.caret = int(prefix + inserted.size());
    return edit;
}

} // namespace veska::dialogs
