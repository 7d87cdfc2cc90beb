/*
 * Adds search by typing to the conversion area's combo boxes. For a unit box, a FoundUnits proxy
 * over the box's own model keeps and orders its items by UnitSearchRank against the text just
 * typed, and a UnitCompleter shows that proxy as its popup. Each textEdited signal reruns the
 * search and widens the popup to its widest entry. For a category box, CategoryTypeAhead gathers
 * printable keys typed in quick succession and chooses the first item FirstNameFound finds,
 * emitting activated so the box's own handlers run.
 */
#include "convert/main/search_by_typing.h"

#include "convert/core/unit_search.h"
#include "platform/gui/text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QSortFilterProxyModel>

namespace convert {
namespace {

// The box's own items that the typed text finds, ordered by how well; each shown with
// its long name.
class FoundUnits : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // invalidate reruns filterAcceptsRow on every item with the new text, then sort(0) orders the
    // survivors by lessThan.
    void Search(const QString& typed)
    {
        typed_ = platform::ToAnsi(typed);
        invalidate();
        sort(0);
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the display role changes, so the completer's edit role, and with it the text
        // written into the box, stays the bare symbol.
        if (role != Qt::DisplayRole)
            return QSortFilterProxyModel::data(index, role);
        const QString symbol = QSortFilterProxyModel::data(index, Qt::DisplayRole).toString();
        const QString longName = QSortFilterProxyModel::data(index, Qt::UserRole).toString();
        // A symbol "m" with long name "metre" shows as "m  —  metre"; without a long name only "m"
        // shows.
        return longName.isEmpty() ? symbol : symbol + QStringLiteral("  \u2014  ") + longName;
    }

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        // An item stays only when UnitSearchRank gives it a rank.
        return Rank(sourceModel()->index(row, 0, parent)).has_value();
    }

    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override
    {
        const int l = Rank(left).value_or(INT_MAX);
        const int r = Rank(right).value_or(INT_MAX);
        // Lower rank first; equal ranks keep the box's own order, and an item without rank would
        // sort last as INT_MAX.
        return l != r ? l < r : left.row() < right.row();
    }

private:
    std::optional<int> Rank(const QModelIndex& source) const
    {
        return UnitSearchRank(platform::ToAnsi(source.data(Qt::DisplayRole).toString()),
                              platform::ToAnsi(source.data(Qt::UserRole).toString()), typed_);
    }

    std::string typed_;
};

// Enter on the list with nothing marked takes the first unit found.
class UnitCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            auto* list = qobject_cast<QAbstractItemView*>(watched);
            // With nothing marked and at least one unit found, the first row is marked before
            // QCompleter handles Enter, so its usual Enter handling takes that unit.
            if (list && (key == Qt::Key_Return || key == Qt::Key_Enter) && !list->currentIndex().isValid()
                && list->model()->rowCount() > 0)
                list->setCurrentIndex(list->model()->index(0, 0));
        }
        return QCompleter::eventFilter(watched, event);
    }
};

// Letters typed in quick succession add up to one search, as in any list.
class CategoryTypeAhead : public QObject {
public:
    explicit CategoryTypeAhead(QComboBox* box)
        : QObject(box)
        , box_(box)
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Non-printable keys and Ctrl or Alt shortcuts reach the box unchanged.
        if (text.isEmpty() || !text.at(0).isPrint() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        // A pause longer than keyboardInputInterval starts a new search: "m" and "e" typed quickly
        // search "me", but with a pause between them only "e".
        if (!sinceLastKey_.isValid() || sinceLastKey_.elapsed() > QApplication::keyboardInputInterval())
            typed_.clear();
        sinceLastKey_.start();
        // A space starting a search is passed on; inside a search it belongs to the name.
        if (typed_.isEmpty() && text == QStringLiteral(" "))
            return false; // the space bar opens the list
        typed_ += text;
        std::vector<std::string> names;
        for (int i = 0; i < box_->count(); ++i)
            names.push_back(platform::ToAnsi(box_->itemText(i)));
        const int found = FirstNameFound(names, platform::ToAnsi(typed_));
        if (found >= 0 && found != box_->currentIndex()) {
            box_->setCurrentIndex(found);
            // setCurrentIndex alone does not emit activated, so it is emitted here for the
            // handlers that react to picking.
            emit box_->activated(found);
        }
        // Every printable key is consumed, even when nothing is found, so the box's own type-ahead
        // never runs.
        return true;
    }

private:
    QComboBox* box_;
    QString typed_;
    QElapsedTimer sinceLastKey_;
};

} // namespace

void AddSearchByTyping(QComboBox* unitBox)
{
    // The proxy and completer are parented to the box and deleted with it.
    auto* found = new FoundUnits(unitBox);
    found->setSourceModel(unitBox->model());
    auto* completer = new UnitCompleter(found, unitBox);
    // The proxy already filters, so the completer shows its rows as they come.
    completer->setCompletionMode(QCompleter::UnfilteredPopupCompletion);
    completer->setMaxVisibleItems(12);
    // Searched before the line edit asks its completer to show the list.
    QObject::connect(unitBox->lineEdit(), &QLineEdit::textEdited, found, [found, completer](const QString& typed) {
        found->Search(typed);
        QAbstractItemView* list = completer->popup();
        // Wide enough for the widest entry, a vertical scroll bar and both frame edges.
        list->setMinimumWidth(list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width()
                              + 2 * list->frameWidth());
    });
    unitBox->setCompleter(completer);
}

void AddCategorySearchByTyping(QComboBox* categoryBox) { categoryBox->installEventFilter(new CategoryTypeAhead(categoryBox)); }

} // namespace convert
