/*
 * Shows the program's html help pages in one shared dialog with back, forward and contents buttons
 * and a search box. ShowTopic maps a help file and topic number to a page, shows it and brings the
 * window up over any modal window. A search covers the shown page's folder, the last help file's
 * folder and every folder registered through SearchHelpAlso. The shown page's lang attribute picks
 * the language of the viewer's tool tips. The window's place is read from the settings file given
 * to KeepHelpViewerPlaceIn at first showing, and written back on hiding or when the application
 * quits.
 */
#include "platform/gui/help_viewer.h"

#include "platform/core/errors.h"
#include "platform/core/help_search.h"
#include "platform/core/ini_file.h"
#include "platform/gui/application.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>

namespace platform {
namespace {

// The viewer's own words, in the language the shown page declares.
struct ViewerTexts {
    const char* language;
    const char* back;
    const char* forward;
    const char* contents;
    const char* search;
    const char* nothingFound;
};
// The first entry is the fallback for any language not listed, and nothingFound takes the query as
// %1.
constexpr ViewerTexts kViewerTexts[] = {
    {"en", "Back (Alt+Left)", "Forward (Alt+Right)", "Contents", "Search all pages (Ctrl+F)", "No page holds all of: %1"},
    {"de", "Zurück (Alt+Links)", "Vorwärts (Alt+Rechts)", "Inhalt", "Alle Seiten durchsuchen (Strg+F)",
     "Keine Seite enthält alle Wörter: %1"},
    {"fr", "Précédent (Alt+Gauche)", "Suivant (Alt+Droite)", "Sommaire", "Chercher dans toutes les pages (Ctrl+F)",
     "Aucune page ne contient tous les mots : %1"},
};

// This is an exact match on the lowercase code PageLanguage returns. For lang="de-AT" the pattern
// stops at the hyphen and yields "de", which matches, while an empty language falls back to the
// first entry.
const ViewerTexts& TextsFor(const QString& language)
{
    for (const ViewerTexts& texts : kViewerTexts)
        if (language == QLatin1String(texts.language))
            return texts;
    return kViewerTexts[0];
}

// The lang attribute of a page's html element; empty when it has none.
QString PageLanguage(const QString& page)
{
    QFile file(page);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression lang(QStringLiteral("<html[^>]*\\blang=\"([a-zA-Z]+)"));
    // Only the first 400 bytes are read, so the html element and its lang attribute must lie
    // within them.
    const auto match = lang.match(QString::fromUtf8(file.read(400)));
    return match.hasMatch() ? match.captured(1).toLower() : QString();
}

// The help files whose folders every search covers, whatever page is shown.
QStringList& SharedHelpFiles()
{
    static QStringList files;
    return files;
}

// This stays empty until KeepHelpViewerPlaceIn is called, and while it is empty the viewer neither
// reads nor writes its place.
std::filesystem::path& PlaceFile()
{
    static std::filesystem::path file;
    return file;
}

constexpr std::string_view kPlaceSection = "Help Window";

// Topic 0 names the index page, so this is the folder holding all of the help file's pages.
QString FolderOf(const QString& helpFile) { return QFileInfo(HelpTopicPage(helpFile, 0)).absolutePath(); }

// The search index of the pages of `folders`, built once for each set of folders.
const HelpIndex& IndexOf(const QStringList& folders)
{
    // The cache is keyed by the sorted folder list SearchedFolders builds, so each distinct set is
    // read once and its index is kept until the program ends. Pages added to those folders later
    // are not seen.
    static std::map<QStringList, std::unique_ptr<HelpIndex>> cache;
    // For a new key, operator[] inserts an empty pointer, which the test below then fills.
    std::unique_ptr<HelpIndex>& index = cache[folders];
    if (!index) {
        std::vector<HelpPage> pages;
        for (const QString& folder : folders)
            for (HelpPage& page : ReadHelpFolder(folder.toStdString()))
                pages.push_back(std::move(page));
        index = std::make_unique<HelpIndex>(pages);
    }
    return *index;
}

// The place kept in `file`, when it lies on a screen; its size fitted to that screen.
std::optional<QRect> SavedPlace(const std::filesystem::path& file)
{
    if (file.empty())
        return std::nullopt;
    const IniSnapshot saved(file);
    const auto left = saved.ReadOptionalInteger(kPlaceSection, "Left");
    const auto top = saved.ReadOptionalInteger(kPlaceSection, "Top");
    const auto width = saved.ReadOptionalInteger(kPlaceSection, "Width");
    const auto height = saved.ReadOptionalInteger(kPlaceSection, "Height");
    // A missing value, or a width or height under 100 pixels, discards the whole place, e.g. a
    // window kept at 80 wide.
    if (!left || !top || !width || !height || *width < 100 || *height < 100)
        return std::nullopt;
    const QRect place(*left, *top, *width, *height);
    // The centre decides the screen, so a place on a screen no longer present is not restored.
    const QScreen* screen = QGuiApplication::screenAt(place.center());
    if (!screen)
        return std::nullopt;
    const QRect available = screen->availableGeometry();
    // Only the size is bounded, and the top-left corner is kept: a 2000×1500 place on a 1920×1040
    // available area becomes 1920×1040.
    return QRect(place.topLeft(), place.size().boundedTo(available.size()));
}

QToolButton* NavigationButton(QWidget* parent, QStyle::StandardPixmap icon)
{
    auto* button = new QToolButton(parent);
    // The icon comes from the parent's style, so the buttons follow the platform's look.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setAutoRaise(true);
    return button;
}

} // namespace

QString HelpTopicPage(const QString& helpFile, int topic)
{
    const QFileInfo info(helpFile);
    const QString page = topic == 0 ? QStringLiteral("index.html") : QStringLiteral("%1.html").arg(topic);
    return info.absolutePath() + "/help/" + info.completeBaseName().toLower() + "/" + page;
}

void SearchHelpAlso(const QString& helpFile)
{
    if (!SharedHelpFiles().contains(helpFile))
        SharedHelpFiles().append(helpFile);
}

void KeepHelpViewerPlaceIn(const std::filesystem::path& settingsFile) { PlaceFile() = settingsFile; }

HelpViewer& HelpViewer::Instance()
{
    static auto* viewer = new HelpViewer; // lives until the application ends
    return *viewer;
}

HelpViewer::HelpViewer()
    : browser_(new QTextBrowser(this))
    , back_(NavigationButton(this, QStyle::SP_ArrowBack))
    , forward_(NavigationButton(this, QStyle::SP_ArrowForward))
    , contents_(NavigationButton(this, QStyle::SP_DirHomeIcon))
    , searchBox_(new QLineEdit(this))
    , results_(new QListWidget(this))
    , splitter_(new QSplitter(Qt::Vertical, this))
{
    // The title bar gets minimise and maximise buttons and no context help button.
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // Links inside pages open in the browser itself and add to its back and forward history.
    browser_->setOpenLinks(true);
    // Pages read in the desktop's text font, whatever font the program's windows use.
    browser_->setFont(QFontDatabase::systemFont(QFontDatabase::GeneralFont));
    searchBox_->setClearButtonEnabled(true);
    // These stay disabled until the browser reports history through the signals connected below.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    // The results list shows only after a search that fills it.
    results_->hide();

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(4, 4, 4, 0);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addWidget(contents_);
    // The search box takes all the width the three buttons leave.
    bar->addWidget(searchBox_, 1);
    splitter_->addWidget(results_);
    splitter_->addWidget(browser_);
    // When the window grows, the page gets the extra height, not the results list.
    splitter_->setStretchFactor(1, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(bar);
    layout->addWidget(splitter_, 1);

    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // The new page, as source() still answers the old one while this is sent.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& page) { Relabel(page); });
    connect(contents_, &QToolButton::clicked, this, [this] { ShowContents(); });
    connect(searchBox_, &QLineEdit::returnPressed, this, [this] { Search(searchBox_->text()); });
    // Both activation and a single click open a result, so the keyboard and the mouse both work.
    connect(results_, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { OpenResult(item); });
    connect(results_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) { OpenResult(item); });
    // The platform's Find key puts the cursor in the search box with its text selected, so typing
    // replaces the last query.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        searchBox_->setFocus();
        searchBox_->selectAll();
    });
    // The program may end with the viewer open.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
        if (isVisible())
            SavePlace();
    });
    // Sets the fallback texts before any page is shown, as an empty URL has no language.
    Relabel(QUrl());
}

// At its first showing (for each settings file) the viewer takes its kept place, or a
// size for reading: about 110 characters of the pages' font across, so that the tables
// of constants keep every number on one line, and 45 lines down, within the screen.
void HelpViewer::PlaceOnFirstShow()
{
    // Placing happens only when the settings file has changed since the last placing; later
    // showings keep the window wherever it was left.
    if (placedFrom_ == PlaceFile())
        return;
    placedFrom_ = PlaceFile();
    if (const auto saved = SavedPlace(PlaceFile())) {
        setGeometry(*saved);
        return;
    }
    // The screen of the window that asked for help is used, else the primary screen.
    const QWidget* active = QApplication::activeWindow();
    const QScreen* screen = active ? active->screen() : QGuiApplication::primaryScreen();
    const QFontMetrics metrics(browser_->font());
    // E.g. an average character width of 7 pixels and a line spacing of 17 give 770 by 765.
    const QSize reading(metrics.averageCharWidth() * 110, metrics.lineSpacing() * 45);
    // The size is bounded to 90% of the available area on each axis, so a 1280×720 area caps it at
    // 1152×648.
    resize(screen ? reading.boundedTo(screen->availableGeometry().size() * 0.9) : reading);
}

void HelpViewer::SavePlace() const
{
    // The place is written only to the file it was read from, so a place from one settings file
    // never lands in another.
    if (PlaceFile().empty() || placedFrom_ != PlaceFile())
        return;
    const QRect place = geometry();
    try {
        IniUpdate update(PlaceFile());
        update.WriteInteger(kPlaceSection, "Left", place.left());
        update.WriteInteger(kPlaceSection, "Top", place.top());
        update.WriteInteger(kPlaceSection, "Width", place.width());
        update.WriteInteger(kPlaceSection, "Height", place.height());
        update.Commit();
    } catch (const Exception&) {
        // Only the place is lost: the viewer opens at its reading size next time.
    }
}

void HelpViewer::hideEvent(QHideEvent* event)
{
    // Every hide records the place, so the next run restores it from the same settings file.
    SavePlace();
    QDialog::hideEvent(event);
}

QString HelpViewer::PageFolder() const { return QFileInfo(browser_->source().toLocalFile()).absolutePath(); }

void HelpViewer::Relabel(const QUrl& page)
{
    // Non-local pages and pages without a lang attribute get an empty language, which TextsFor
    // answers with the first entry.
    language_ = page.isLocalFile() ? PageLanguage(page.toLocalFile()) : QString();
    const ViewerTexts& texts = TextsFor(language_);
    back_->setToolTip(QString::fromUtf8(texts.back));
    forward_->setToolTip(QString::fromUtf8(texts.forward));
    contents_->setToolTip(QString::fromUtf8(texts.contents));
    searchBox_->setPlaceholderText(QString::fromUtf8(texts.search));
}

void HelpViewer::ShowContents()
{
    // This is the index of whichever help folder the shown page lies in, so Contents stays within
    // that help file. When no index exists, nothing changes.
    const QString index = PageFolder() + QStringLiteral("/index.html");
    if (QFileInfo::exists(index))
        browser_->setSource(QUrl::fromLocalFile(index));
}

QStringList HelpViewer::SearchedFolders() const
{
    // Empty entries, such as the kept folder before any help file was shown, are removed below.
    QStringList folders{PageFolder(), helpFolder_};
    for (const QString& file : SharedHelpFiles())
        folders.append(FolderOf(file));
    folders.removeAll(QString());
    folders.removeDuplicates();
    folders.sort(); // one index for the same pages, whichever of them is shown
    return folders;
}

void HelpViewer::Search(const QString& query)
{
    results_->clear();
    // The index for this set of folders is read and built on the first search over that set, and
    // later searches reuse it.
    const std::vector<HelpMatch> matches = IndexOf(SearchedFolders()).Search(query.toStdString());
    for (const HelpMatch& match : matches) {
        auto* item = new QListWidgetItem(QString::fromStdString(match.title), results_);
        item->setData(Qt::UserRole, QString::fromStdString(match.path.string()));
    }
    // Only the best match's marker is kept, and it marks each result opened until the next search.
    marker_ = matches.empty() ? QString() : QString::fromStdString(matches.front().marker);
    // The "nothing found" line appears only when the query had words, so a blank query just
    // empties and hides the list.
    if (matches.empty() && !SearchWords(query.toStdString()).empty()) {
        auto* none = new QListWidgetItem(QString::fromUtf8(TextsFor(language_).nothingFound).arg(query), results_);
        // With no flags the line can be neither selected nor clicked, and its missing user data
        // keeps OpenResult from acting on it.
        none->setFlags(Qt::NoItemFlags);
    }
    // As high as the matches need, at most a third of the window.
    const int rows = std::max(1, results_->count());
    // E.g. three rows of 20 pixels and a 1-pixel frame want 62 pixels. In a 150-pixel splitter the
    // third, 50, is used instead.
    const int wanted = rows * results_->sizeHintForRow(0) + 2 * results_->frameWidth();
    const int high = std::min(wanted, splitter_->height() / 3);
    splitter_->setSizes({high, splitter_->height() - high});
    results_->setVisible(results_->count() > 0);
    if (!matches.empty()) {
        // The best match opens at once, so Enter in the search box goes straight to a page.
        results_->setCurrentRow(0);
        OpenResult(results_->item(0));
    }
}

// Opens the page and marks the first place of the query's first word, as the page
// spells it.
void HelpViewer::OpenResult(QListWidgetItem* item)
{
    const QString path = item ? item->data(Qt::UserRole).toString() : QString();
    if (path.isEmpty())
        return;
    browser_->setSource(QUrl::fromLocalFile(path));
    if (!marker_.isEmpty()) {
        // find searches forward from the cursor, so starting at the top reaches the first
        // occurrence.
        browser_->moveCursor(QTextCursor::Start);
        browser_->find(marker_);
    }
}

void HelpViewer::ShowTopic(const QString& helpFile, int topic)
{
    const QString page = HelpTopicPage(helpFile, topic);
    setWindowTitle(ApplicationTitle() + QStringLiteral(" Help"));
    // A registered help file's folder is already searched through the shared list, so only other
    // files replace the kept folder.
    if (!SharedHelpFiles().contains(helpFile))
        helpFolder_ = FolderOf(helpFile);
    // PageFolder still answers the page shown before, as the new one is set below.
    if (QFileInfo(page).absolutePath() != PageFolder()) { // another help file: its own search
        searchBox_->clear();
        results_->clear();
        results_->hide();
    }
    if (QFileInfo::exists(page)) {
        browser_->setSource(QUrl::fromLocalFile(page));
    } else {
        // The file name and path are escaped as they go into the html.
        browser_->setHtml(QStringLiteral("<h3>No help page</h3><p>Topic %1 of %2 is not installed (%3).</p>")
                              .arg(topic)
                              .arg(QFileInfo(helpFile).fileName().toHtmlEscaped(), page.toHtmlEscaped()));
    }
    // A window opened over a modal one would be blocked behind it.
    QWidget* modal = QApplication::activeModalWidget();
    // The viewer itself being the modal window must not count, or it would stay modal over
    // nothing.
    if (modal == this)
        modal = nullptr;
    const Qt::WindowModality modality = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != modality) {
        hide(); // modality changes only while hidden
        setWindowModality(modality);
    }
    // This creates the native window, so windowHandle() below is not null before the first show.
    winId();
    // Tying the viewer to the modal window keeps it above that window. With no modal window, a tie
    // from an earlier call is removed.
    windowHandle()->setTransientParent(modal ? modal->windowHandle() : nullptr);
    // The window is placed before show, so it first appears at its final size.
    PlaceOnFirstShow();
    show();
    raise();
    activateWindow();
    browser_->setFocus(Qt::OtherFocusReason); // the keys scroll and follow links at once
}

} // namespace platform
