/*
 * Finds a desktop entry file in the XDG application folders and turns its Exec line into a program
 * and arguments for one file. desktopCommand reads the [Desktop Entry] group and unescapes the
 * Exec value. It then splits the value into words with quotes honoured and expands field codes in
 * the unquoted words; the first non-empty word becomes the program.
 */
#include "platform/desktop_entry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace veska::platform {

namespace {

QStringList applicationFolders() {
    // The user's folder comes first, so a user entry wins over a system one with the same id.
    QString home = qEnvironmentVariable("XDG_DATA_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.local/share");
    QString system = qEnvironmentVariable("XDG_DATA_DIRS");
    if (system.isEmpty())
        system = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders{home};
    // Empty parts are skipped, so "/a::/b" gives /a and /b; each then gets /applications.
    folders += system.split(u':', Qt::SkipEmptyParts);
    for (QString& folder : folders)
        folder += QStringLiteral("/applications");
    return folders;
}

// The escapes of a value string: \s, \n, \t, \r and \\.
QString unescapedValue(const QString& value) {
    QString text;
    for (qsizetype i = 0; i < value.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
        if (value[i] != u'\\' || i + 1 == value.size()) {
            text += value[i];
            continue;
        }
        const QChar next = value[++i];
        if (next == u's')
            text += u' ';
        else if (next == u'n')
            text += u'\n';
        else if (next == u't')
            text += u'\t';
        else if (next == u'r')
            text += u'\r';
        else if (next == u'\\')
            text += u'\\';
        else
            text += QStringLiteral("\\") + next; // kept for the quoting rules of Exec
    }
    return text;
}

// One word of an Exec line; `quoted` is set when any part of it was inside double quotes, and
// desktopCommand then leaves its field codes unexpanded.
struct Word {
    QString text;
    bool quoted = false;
};

// Splits an Exec line: blanks separate words; within double quotes a
// backslash takes the next character literally.
std::optional<QList<Word>> execWords(const QString& exec) {
    QList<Word> words;
    Word word;
    bool inWord = false;
    bool inQuotes = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (inQuotes) {
            if (c == u'"')
                inQuotes = false;
            else if (c == u'\\' && i + 1 < exec.size())
                word.text += exec[++i];
            else
                word.text += c;
        } else if (c == u' ' || c == u'\t') {
            if (inWord)
                words.append(word);
            word = {};
            inWord = false;
        } else if (c == u'"') {
            // A quote may open mid-word: --x="a b" is the single word --x=a b, and "" alone makes
            // an empty but quoted word.
            inQuotes = inWord = word.quoted = true;
        } else {
            word.text += c;
            inWord = true;
        }
    }
    // An unclosed quote makes the whole line unusable.
    if (inQuotes)
        return std::nullopt;
    if (inWord)
        words.append(word);
    return words;
}

// The word with its field codes expanded; `fileUsed` tells whether it took the file.
QString expandedWord(const QString& word, const QString& file, bool& fileUsed) {
    QString text;
    for (qsizetype i = 0; i < word.size(); ++i) {
        if (word[i] != u'%' || i + 1 == word.size()) {
            text += word[i];
            continue;
        }
        const QChar code = word[++i];
        if (code == u'%') {
            text += u'%';
        } else if (QStringLiteral("fFuU").contains(code)) {
            text += file;
            // Several file codes each insert the file; fileUsed only reports that at least one
            // did.
            fileUsed = true;
        } // other codes (icon, name, entry, deprecated ones) give nothing
    }
    return text;
}

} // namespace

std::optional<QString> desktopEntryFile(const QString& id) {
    if (id.isEmpty() || id.contains(u'/'))
        return std::nullopt;
    for (const QString& folder : applicationFolders()) {
        // An id with dashes may name a file in a subfolder ("kde-kate.desktop").
        QString relative = id;
        for (;;) {
            const QString candidate = folder + u'/' + relative;
            if (QFileInfo(candidate).isFile())
                return candidate;
            // Dashes turn into slashes one at a time from the left, keeping earlier ones:
            // a-b-c.desktop, then a/b-c.desktop, then a/b/c.desktop.
            const qsizetype dash = relative.indexOf(u'-');
            if (dash < 0)
                break;
            relative[dash] = u'/';
        }
    }
    return std::nullopt;
}

std::optional<DesktopCommand> desktopCommand(const QString& entry, const QString& file) {
    QString exec;
    bool terminal = false;
    bool inEntryGroup = false;
    for (QString line : entry.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[')) {
            // Keys count only inside [Desktop Entry]; any other group header ends it.
            inEntryGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!inEntryGroup)
            continue;
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        // Whole keys are compared, so localized keys such as Exec[de] are ignored; a later Exec
        // replaces an earlier one, and Terminal is on only for the exact value true.
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed();
        if (key == QLatin1String("Exec"))
            exec = unescapedValue(value);
        else if (key == QLatin1String("Terminal"))
            terminal = value == QLatin1String("true");
    }
    const auto words = execWords(exec);
    if (!words || words->isEmpty())
        return std::nullopt;
    DesktopCommand command;
    command.terminal = terminal;
    bool fileUsed = false;
    for (const Word& word : *words) {
        // Quoted words keep field codes literally.
        QString text = word.quoted ? word.text : expandedWord(word.text, file, fileUsed);
        // Leading words that expand to nothing, such as a lone %i, are skipped until one gives the
        // program; later empty unquoted words are dropped, empty quoted ones kept.
        if (command.program.isEmpty())
            command.program = text;
        else if (!text.isEmpty() || word.quoted)
            command.arguments.append(text);
    }
    if (command.program.isEmpty())
        return std::nullopt;
    // Example: Exec=gedit %U with /tmp/a.txt gives gedit [/tmp/a.txt]; Exec=vim gives vim with the
    // file appended as its only argument.
    if (!fileUsed)
        command.arguments.append(file);
    return command;
}

} // namespace veska::platform
