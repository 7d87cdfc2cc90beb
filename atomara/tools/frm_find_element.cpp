/*
 * A modal, always-on-top dialog with three tabs for choosing an element. On the Name and Symbol
 * tabs an edit sits over a sorted list of "name - symbol" or "symbol - name" entries. Typing
 * selects the first incremental match, and clicking or browsing the list writes that entry's first
 * word back into the edit. On the Property tab, the full list that BuildPropertyList makes for the
 * chosen property is kept in property_, and Refresh narrows it to the entries between two limits.
 * OK takes the first word of the selected entry on the active page, looks up the element by name
 * or symbol, selects it in the session and accepts.
 */
#include "atomara/tools/frm_find_element.h"

#include "atomara/controls/window_geometry.h"
#include "atomara/core/version.h"
#include "atomara/session/atomara_session.h"
#include "platform/core/decimal_separator.h"
#include "platform/gui/application.h"
#include "platform/gui/dialogs.h"
#include "platform/gui/guard.h"
#include "platform/gui/help_key.h"
#include "platform/gui/scaling.h"
#include "platform/gui/text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QPushButton>
#include <QTabWidget>

namespace atomara {

using platform::DesignRect;

namespace {

// For example, a first word of 60 characters is cut to its first 50 both in the edit and in OK's
// lookup.
constexpr std::size_t kWordLength = 50; // characters of a first word that count

// The items are copied in row order, so an index into the result is a row of the list.
std::vector<std::string> Entries(const QListWidget* list)
{
    std::vector<std::string> entries;
    for (int i = 0; i < list->count(); ++i)
        entries.push_back(platform::ToAnsi(list->item(i)->text()));
    return entries;
}

std::string SelectedEntry(const QListWidget* list)
{
    const QListWidgetItem* item = list->currentItem();
    // Returns an empty string when there is no current item or the current item is not selected,
    // for example after setCurrentRow(-1).
    return item && item->isSelected() ? platform::ToAnsi(item->text()) : std::string();
}

void Select(QListWidget* list, std::size_t row)
{
    list->setCurrentRow(static_cast<int>(row));
}

} // namespace

// The tabs must exist before PlacePagedWindow, because it may switch to the saved page through
// SetActivePage.
TfrmFindElement::TfrmFindElement(AtomaraSession& session, const QWidget& mainWindow)
    : QDialog(nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint)
    , session_(session)
{
    setWindowTitle(QStringLiteral("Find Element"));
    setFont(platform::WindowFont(13));
    setFixedSize(platform::DesignSize(425, 276));
    pageFind_ = new QTabWidget(this);
    pageFind_->setGeometry(DesignRect(8, 8, 409, 225));
    pageFind_->setFocusPolicy(Qt::NoFocus);
    pageFind_->addTab(CreateSearchPage("Type the partial name of the element you wish to search for, and/or browse "
                                       "through the list for the exact name:",
                                       txtName_, lstName_),
                      QStringLiteral("&Name"));
    pageFind_->addTab(CreateSearchPage("Type the partial symbol of the element you wish to search for, and/or browse "
                                       "through the list for the exact symbol name:",
                                       txtSymbol_, lstSymbol_),
                      QStringLiteral("&Symbol"));
    pageFind_->addTab(CreatePropertyPage(), QStringLiteral("&Property"));
    CreateButtons();
    platform::InstallHelpKey(this, [this] { return session_.HelpFile(); }, help::FindElement);

    PlacePagedWindow(*this, mainWindow, session_.Settings().findWindow, [this](int page) { SetActivePage(page); });

    FillNameLists();
    // QComboBox::activated fires only on a user's choice, not on setCurrentIndex, so the first
    // property list is built by an explicit call.
    cmbProperty_->setCurrentIndex(0);
    platform::RunGuarded([this] { cmbPropertyChange(); });
    // The lists follow the names and the elements of the table.
    connect(&session_, &AtomaraSession::namesChanged, this, platform::Guarded([this] { FillNameLists(); }));
    // A change of table also rebuilds the property list, since that list is built from the
    // session's data.
    connect(&session_, &AtomaraSession::tableChanged, this, platform::Guarded([this] {
                FillNameLists();
                cmbPropertyChange();
            }));
}

QWidget* TfrmFindElement::CreateSearchPage(const char* text, QLineEdit*& edit, QListWidget*& list)
{
    auto* page = new QWidget(pageFind_);
    auto* label = new QLabel(QString::fromLatin1(text), page);
    label->setWordWrap(true);
    label->setGeometry(DesignRect(8, 8, 373, 37));
    edit = new QLineEdit(page);
    edit->setGeometry(DesignRect(24, 48, 205, 21));
    list = new QListWidget(page);
    list->setGeometry(DesignRect(24, 76, 205, 109));
    QLineEdit* e = edit;
    QListWidget* l = list;
    // The handlers capture copies of the new pointers, so each one knows which edit or list it
    // serves.
    connect(edit, &QLineEdit::textChanged, this, platform::Guarded([this, e] { txtChange(e); }));
    connect(list, &QListWidget::itemClicked, this, platform::Guarded([this, l] { lstClick(l); }));
    // Browsing with the keys is a click too; a selection the search makes is not.
    connect(list, &QListWidget::currentRowChanged, this, platform::Guarded([this, l] {
                // While the user types, the focus is in the edit, so the selections that txtChange
                // makes do not echo back into the edit.
                if (l->hasFocus())
                    lstClick(l);
            }));
    OkOnDoubleClickOrEnter(list);
    return page;
}

void TfrmFindElement::OkOnDoubleClickOrEnter(QListWidget* list)
{
    connect(list, &QListWidget::itemDoubleClicked, this, platform::Guarded([this] { butOKClick(); }));
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
        // As a WidgetShortcut, Enter acts as OK only while this list has the focus.
        auto* enter = new QShortcut(QKeySequence(key), list, nullptr, nullptr, Qt::WidgetShortcut);
        connect(enter, &QShortcut::activated, this, platform::Guarded([this] { butOKClick(); }));
    }
}

QWidget* TfrmFindElement::CreatePropertyPage()
{
    auto* page = new QWidget(pageFind_);
    auto* label = new QLabel(QStringLiteral("Choose among the different properties available from the list box below, "
                                            "and narrow your search by editing the range:"),
                             page);
    label->setWordWrap(true);
    label->setGeometry(DesignRect(8, 8, 373, 37));
    cmbProperty_ = new QComboBox(page);
    cmbProperty_->setGeometry(DesignRect(24, 48, 205, 21));
    for (const ElementProperty& property : kElementProperties)
        cmbProperty_->addItem(QString::fromLatin1(PropertyName(property)));
    connect(cmbProperty_, &QComboBox::activated, this, platform::Guarded([this] { cmbPropertyChange(); }));
    lstProperty_ = new QListWidget(page);
    lstProperty_->setGeometry(DesignRect(24, 76, 205, 109));
    OkOnDoubleClickOrEnter(lstProperty_);

    auto* lower = new QLabel(QStringLiteral("&Lower limit:"), page);
    lower->move(platform::DesignPoint(256, 48));
    txtLowerLimit_ = new QLineEdit(page);
    txtLowerLimit_->setGeometry(DesignRect(256, 68, 113, 21));
    // The buddy makes the label's Alt shortcut move the focus into the limit box.
    lower->setBuddy(txtLowerLimit_);
    auto* upper = new QLabel(QStringLiteral("&Upper limit:"), page);
    upper->move(platform::DesignPoint(256, 96));
    txtUpperLimit_ = new QLineEdit(page);
    txtUpperLimit_->setGeometry(DesignRect(256, 116, 113, 21));
    upper->setBuddy(txtUpperLimit_);
    // The labels were only moved, not sized, so adjustSize fits each one to its text.
    for (QLabel* l : {lower, upper})
        l->adjustSize();

    butRefresh_ = new QPushButton(QStringLiteral("&Refresh"), page);
    butRefresh_->setGeometry(DesignRect(236, 152, 73, 25));
    butReset_ = new QPushButton(QStringLiteral("R&eset"), page);
    butReset_->setGeometry(DesignRect(320, 152, 73, 25));
    for (QPushButton* b : {butRefresh_, butReset_})
        b->setAutoDefault(false);
    connect(butRefresh_, &QPushButton::clicked, this, platform::Guarded([this] { butRefreshClick(); }));
    connect(butReset_, &QPushButton::clicked, this, platform::Guarded([this] { butResetClick(); }));
    return page;
}

void TfrmFindElement::CreateButtons()
{
    const auto button = [this](const char* caption, int left) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setGeometry(DesignRect(left, 240, 93, 28));
        b->setAutoDefault(false);
        return b;
    };
    butHelp_ = button("&Help", 112);
    butCancel_ = button("C&ancel", 216);
    butOK_ = button("&OK", 320);
    // OK is the only default button in the dialog; every other button has auto-default turned off.
    butOK_->setDefault(true);
    connect(butHelp_, &QPushButton::clicked, this, platform::Guarded([this] {
                platform::CurrentDialogs().ShowHelp(session_.HelpFile(), help::FindElement);
            }));
    // Cancel closes the dialog without changing the session's selection.
    connect(butCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(butOK_, &QPushButton::clicked, this, platform::Guarded([this] { butOKClick(); }));
}

// Under the naming scheme in force now.
void TfrmFindElement::FillNameLists()
{
    lstName_->clear();
    lstSymbol_->clear();
    std::vector<std::string> names;
    std::vector<std::string> symbols;
    for (int n = 1; n <= session_.ElementCount(); ++n) {
        const std::string name = session_.Name(n);
        const std::string symbol = session_.Symbol(n);
        // Each entry starts with the word that OK and lstClick later recover through FirstWord:
        // "Iron - Fe" gives "Iron", and "Fe - Iron" gives "Fe".
        names.push_back(name + " - " + symbol);
        symbols.push_back(symbol + " - " + name);
    }
    SortAsListBox(names);
    SortAsListBox(symbols);
    for (const auto& [list, entries] : {std::pair{lstName_, &names}, std::pair{lstSymbol_, &symbols}})
        for (const std::string& entry : *entries)
            list->addItem(platform::FromAnsi(entry));
}

int TfrmFindElement::ActivePage() const { return pageFind_->currentIndex(); }

void TfrmFindElement::SetActivePage(int page) { pageFind_->setCurrentIndex(page); }

void TfrmFindElement::txtChange(QLineEdit* sender)
{
    QListWidget* list = sender == txtName_ ? lstName_ : lstSymbol_;
    const std::string text = platform::ToAnsi(sender->text());
    if (text == SelectedEntry(list))
        return;
    // When nothing matches, the list keeps its current selection.
    if (const auto match = IncrementalMatch(Entries(list), text))
        Select(list, *match);
}

void TfrmFindElement::lstClick(QListWidget* sender)
{
    QLineEdit* edit = sender == lstName_ ? txtName_ : txtSymbol_;
    // setText fires textChanged, so txtChange runs next with the new word.
    edit->setText(platform::FromAnsi(FirstWord(SelectedEntry(sender)).substr(0, kWordLength)));
}

void TfrmFindElement::SetBusy(bool busy)
{
    // Every control, including the tab widget, is disabled while the property list is built.
    for (QWidget* control : std::initializer_list<QWidget*>{pageFind_, butRefresh_, butReset_, butHelp_, butCancel_,
                                                             butOK_, cmbProperty_, lstProperty_, txtLowerLimit_,
                                                             txtUpperLimit_})
        control->setEnabled(!busy);
}

void TfrmFindElement::ShowEntries(const std::vector<std::string>& entries)
{
    lstProperty_->clear();
    for (const std::string& entry : entries)
        lstProperty_->addItem(platform::FromAnsi(entry));
    // Whenever the list has entries, its first entry is selected.
    if (lstProperty_->count() > 0)
        Select(lstProperty_, 0);
}

void TfrmFindElement::cmbPropertyChange()
{
    const int index = cmbProperty_->currentIndex();
    // Any index outside 0 to 13, such as -1 when there is no current item, falls back to the first
    // property.
    const ElementProperty& property = kElementProperties[index >= 0 && index < 14 ? static_cast<std::size_t>(index) : 0];
    lstProperty_->clear();
    // property_ is emptied first, so Reset and Refresh find nothing while the new list is being
    // built.
    property_ = {};
    txtLowerLimit_->setText(QStringLiteral("Processing"));
    txtUpperLimit_->setText(QStringLiteral("Processing"));
    SetBusy(true);
    // The destructor enables the controls again, whether the build returns normally or throws.
    struct Enable {
        TfrmFindElement* window;
        ~Enable() { window->SetBusy(false); }
    } enableAgain{this};

    // The symbols are indexed by element number: with 118 elements there are 119 slots, and slot 0
    // stays empty.
    std::vector<std::string> symbols(static_cast<std::size_t>(session_.ElementCount()) + 1);
    for (int n = 1; n <= session_.ElementCount(); ++n)
        symbols[static_cast<std::size_t>(n)] = session_.Symbol(n);
    property_ = BuildPropertyList(session_.Data(), symbols, property, platform::DecimalSeparator(),
                                  [] { platform::ProcessMessages(); }); // shows "Processing" once
    // Reset puts the first and last values into the limit boxes in place of "Processing".
    butResetClick();
    ShowEntries(property_.entries);
}

void TfrmFindElement::butResetClick()
{
    // With no values, the limit boxes keep whatever text they had before.
    if (property_.values.empty())
        return;
    txtLowerLimit_->setText(platform::FromAnsi(property_.values.front()));
    txtUpperLimit_->setText(platform::FromAnsi(property_.values.back()));
}

// A limit that is not a number brings back the whole list and its range, silently.
void TfrmFindElement::butRefreshClick()
{
    // On success, EntriesInRange gives indices into property_.entries; these are mapped back to
    // entries in the order given.
    const auto shown = EntriesInRange(property_, platform::ToAnsi(txtLowerLimit_->text()),
                                      platform::ToAnsi(txtUpperLimit_->text()), platform::DecimalSeparator());
    if (!shown) {
        butResetClick();
        ShowEntries(property_.entries);
        return;
    }
    std::vector<std::string> entries;
    for (const std::size_t i : *shown)
        entries.push_back(property_.entries[i]);
    ShowEntries(entries);
}

// Selects the chosen element, and closes even when no element matches.
void TfrmFindElement::butOKClick()
{
    const int page = ActivePage();
    // Any page other than Name or Symbol reads the property list.
    const QListWidget* list = page == tabName ? lstName_ : page == tabSymbol ? lstSymbol_ : lstProperty_;
    const std::string word = FirstWord(SelectedEntry(list)).substr(0, kWordLength);
    int target = 0;
    if (!word.empty()) {
        // The loop stops at the first element that matches. On both the Symbol and Property pages,
        // the word is compared with symbols.
        for (int n = 1; n <= session_.ElementCount() && target == 0; ++n)
            if ((page == tabName ? session_.Name(n) : session_.Symbol(n)) == word)
                target = n;
    }
    if (target != 0)
        session_.Select(target);
    // accept runs whether or not an element was found; ProcessMessages then handles pending events
    // before the call returns.
    accept();
    platform::ProcessMessages();
}

// Every opening moves both lists to the selected element.
void TfrmFindElement::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // When the session reports no selection (0), element 1 is used instead.
    const int selected = std::max(1, session_.SelectedElement());
    PlaceOnShow(txtName_, lstName_, session_.Name(selected));
    PlaceOnShow(txtSymbol_, lstSymbol_, session_.Symbol(selected));
    // Typing replaces the name or symbol shown, as in an edit that selects all on entry.
    QLineEdit* edit = ActivePage() == tabName ? txtName_ : ActivePage() == tabSymbol ? txtSymbol_ : nullptr;
    if (edit) {
        edit->setFocus();
        edit->selectAll();
    }
}

void TfrmFindElement::PlaceOnShow(QLineEdit* edit, QListWidget* list, const std::string& word)
{
    // Row 0 is selected first, and setText can then move the selection through txtChange.
    // EntryOfWord places the list on the entry for the word; if there is none, the list is left
    // with no current item, so SelectedEntry returns empty.
    Select(list, 0);
    edit->setText(platform::FromAnsi(word));
    if (SelectedEntry(list) == word)
        return;
    if (const auto entry = EntryOfWord(Entries(list), word))
        Select(list, *entry);
    else
        list->setCurrentRow(-1);
}

void TfrmFindElement::StoreSettings(AtomaraSettings& settings) const
{
    // The active page and the position are stored together, for PlacePagedWindow to restore next
    // time.
    settings.findWindow = {ActivePage(), x(), y()};
}

} // namespace atomara
