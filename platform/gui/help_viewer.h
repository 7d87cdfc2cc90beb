#pragma once
// Our own help viewer: a help file name and a topic number open an HTML page shipped
// with the program. "<folder>/name.hlp", topic N, is "<folder>/help/name/N.html";
// topic 0 is "<folder>/help/name/index.html". Links lead between pages; back and
// forward retrace them; a search finds the pages of the help file that hold words.
#include <QDialog>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace platform {

QString HelpTopicPage(const QString& helpFile, int topic);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    static HelpViewer& Instance();
    // Opens the page; over a modal window the viewer is modal too, so that it can be
    // used and read instead of being blocked behind it.
    void ShowTopic(const QString& helpFile, int topic);

    void Search(const QString& query);
    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* SearchBox() const { return searchBox_; }
    QListWidget* Results() const { return results_; }
    QToolButton* BackButton() const { return back_; }
    QToolButton* ForwardButton() const { return forward_; }

private:
    HelpViewer();
    void OpenResult(QListWidgetItem* item);
    void ShowContents();
    void Relabel(const QUrl& page);
    QString PageFolder() const;

    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QToolButton* contents_;
    QLineEdit* searchBox_;
    QListWidget* results_;
    QSplitter* splitter_;
    QString language_;
};

} // namespace platform
