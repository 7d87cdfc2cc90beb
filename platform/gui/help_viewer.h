#pragma once
// Our own help viewer: a help file name and a topic number open an HTML page shipped
// with the program. "<folder>/name.hlp", topic N, is "<folder>/help/name/N.html";
// topic 0 is "<folder>/help/name/index.html". Links lead between pages; back and
// forward retrace them; a search finds the pages that hold words. The viewer opens at
// a size made for reading and keeps its size and place in the program's settings.
#include <QDialog>
#include <QStringList>
#include <filesystem>
#include <optional>

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QSplitter;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace platform {

QString HelpTopicPage(const QString& helpFile, int topic);

// Every search also covers the pages of `helpFile`: tables and formulas that belong to
// no one language's help.
void SearchHelpAlso(const QString& helpFile);

// The file, private-profile format, in which the viewer keeps its size and place; none
// (the start) keeps nothing.
void KeepHelpViewerPlaceIn(const std::filesystem::path& settingsFile);

class HelpViewer : public QDialog {
    Q_OBJECT
public:
    static HelpViewer& Instance();
    // Opens the page; over a modal window the viewer is modal too, so that it can be
    // used and read instead of being blocked behind it.
    void ShowTopic(const QString& helpFile, int topic);

    void Search(const QString& query);
    // The folders of the pages a search covers now.
    QStringList SearchedFolders() const;
    QTextBrowser* Browser() const { return browser_; }
    QLineEdit* SearchBox() const { return searchBox_; }
    QListWidget* Results() const { return results_; }
    QToolButton* BackButton() const { return back_; }
    QToolButton* ForwardButton() const { return forward_; }

protected:
    void hideEvent(QHideEvent* event) override;

private:
    HelpViewer();
    void PlaceOnFirstShow();
    void SavePlace() const;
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
    QString helpFolder_; // of the last help file shown that is not shared
    QString marker_; // the word the last search marks on the pages it opens
    std::optional<std::filesystem::path> placedFrom_; // the settings file of the place taken
};

} // namespace platform
