/*
 * Reads every .html page of a folder into plain text once and keeps it per folder, then ranks
 * pages against a query split on whitespace. A page matches only when each word occurs in its text
 * or title, case ignored. Matches are ordered by total occurrences, and ties go by locale-aware
 * title order.
 */
#include "platform/gui/help_search.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTextDocument>
#include <algorithm>

namespace platform {

const QList<HelpPage>& HelpPagesOf(const QString& folder)
{
    // The cache is keyed by the folder string as given, so two spellings of one folder are read
    // and kept separately, and a folder that reads as empty is kept too.
    static QHash<QString, QList<HelpPage>> cache;
    if (const auto found = cache.constFind(folder); found != cache.constEnd())
        return *found;
    QList<HelpPage> pages;
    const QDir dir(folder);
    for (const QString& name : dir.entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        QTextDocument document;
        document.setHtml(QString::fromUtf8(file.readAll()));
        QString title = document.metaInformation(QTextDocument::DocumentTitle);
        // A page whose html carries no title is listed under its file name.
        pages.append({dir.filePath(name), title.isEmpty() ? name : title, document.toPlainText()});
    }
    return *cache.insert(folder, pages);
}

QStringList SearchWords(const QString& query)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return query.split(blanks, Qt::SkipEmptyParts);
}

QList<HelpMatch> SearchHelpPages(const QList<HelpPage>& pages, const QString& query)
{
    const QStringList words = SearchWords(query);
    QList<HelpMatch> matches;
    if (words.isEmpty())
        return matches;
    for (const HelpPage& page : pages) {
        int hits = 0;
        bool all = true;
        for (const QString& word : words) {
            // A word found in both text and title counts in each, e.g. "ab" in the text "ab AB"
            // with no title gives 2.
            const int count = static_cast<int>(page.text.count(word, Qt::CaseInsensitive)
                                               + page.title.count(word, Qt::CaseInsensitive));
            all = all && count > 0;
            hits += count;
        }
        if (all)
            matches.append({page.path, page.title, hits});
    }
    std::stable_sort(matches.begin(), matches.end(), [](const HelpMatch& a, const HelpMatch& b) {
        return a.hits != b.hits ? a.hits > b.hits : a.title.localeAwareCompare(b.title) < 0;
    });
    return matches;
}

} // namespace platform
