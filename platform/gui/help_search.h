#pragma once
// Search over all pages of one help file: the pages whose text holds every word of the
// query, most hits first.
#include <QList>
#include <QString>
#include <QStringList>

namespace platform {

struct HelpPage {
    QString path;
    QString title;
    QString text; // as read, without markup
};

struct HelpMatch {
    QString path;
    QString title;
    int hits = 0;
};

// Every .html page of `folder`, read once per folder and kept.
const QList<HelpPage>& HelpPagesOf(const QString& folder);

// The words of `query`, case ignored; pages holding all of them, most hits first, then
// by title.
QStringList SearchWords(const QString& query);
QList<HelpMatch> SearchHelpPages(const QList<HelpPage>& pages, const QString& query);

} // namespace platform
